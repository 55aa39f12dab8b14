/*
 * Builds the locale for a style by laying blocks over each other, from general to specific.
 * loadLocale works out a chain of languages, fetches each one's file through readLocaleFile and
 * then adds the style's own blocks. Parsed files sit in a process-wide cache behind a mutex and
 * are shared as constant blocks, while each call fills a Locale of its own.
 */
#include "locale_loader.h"

#include "style_file.h"
#include "xml_reader.h"

#include <QHash>
#include <QMutex>

#include <memory>

namespace quillmere::styles {
namespace {

constexpr qint64 kMaxLocaleBytes = 2 * 1024 * 1024;

// clang-format off
constexpr std::pair<const char16_t*, const char16_t*> kPrimaryDialects[] = {
    {u"af", u"af-ZA"}, {u"ar", u"ar"}, {u"bg", u"bg-BG"}, {u"ca", u"ca-AD"}, {u"cs", u"cs-CZ"},
    {u"cy", u"cy-GB"}, {u"da", u"da-DK"}, {u"de", u"de-DE"}, {u"el", u"el-GR"}, {u"en", u"en-US"},
    {u"es", u"es-ES"}, {u"et", u"et-EE"}, {u"eu", u"eu"}, {u"fa", u"fa-IR"}, {u"fi", u"fi-FI"},
    {u"fr", u"fr-FR"}, {u"he", u"he-IL"}, {u"hr", u"hr-HR"}, {u"hu", u"hu-HU"}, {u"id", u"id-ID"},
    {u"is", u"is-IS"}, {u"it", u"it-IT"}, {u"ja", u"ja-JP"}, {u"km", u"km-KH"}, {u"ko", u"ko-KR"},
    {u"la", u"la"}, {u"lt", u"lt-LT"}, {u"lv", u"lv-LV"}, {u"mn", u"mn-MN"}, {u"nb", u"nb-NO"},
    {u"nl", u"nl-NL"}, {u"nn", u"nn-NO"}, {u"pl", u"pl-PL"}, {u"pt", u"pt-PT"}, {u"ro", u"ro-RO"},
    {u"ru", u"ru-RU"}, {u"sk", u"sk-SK"}, {u"sl", u"sl-SI"}, {u"sr", u"sr-RS"}, {u"sv", u"sv-SE"},
    {u"th", u"th-TH"}, {u"tr", u"tr-TR"}, {u"uk", u"uk-UA"}, {u"vi", u"vi-VN"}, {u"zh", u"zh-CN"},
};
// clang-format on

QString primaryDialect(const QString& language)
{
    // Only the part before the first hyphen counts, so pt-BR gives pt-PT. A language outside the
    // table gives an empty string, which callers must check.
    const QString base = language.section(u'-', 0, 0);
    for (const auto& [lang, dialect] : kPrimaryDialects)
        if (base == QStringView(lang))
            return QString::fromUtf16(dialect);
    return {};
}

// Locale files are read once a process: the suite and the window load the same few often.
QMutex localeMutex;
// Keyed by full path and guarded by localeMutex. A null pointer records a file that could not be
// read or parsed.
QHash<QString, std::shared_ptr<const LocaleBlock>> localeFiles;

std::shared_ptr<const LocaleBlock> readLocaleFile(const QString& path)
{
    // The lock is held through reading and parsing, so threads asking for the same file at once
    // parse it only once.
    QMutexLocker lock(&localeMutex);
    auto& cache = localeFiles;
    if (const auto it = cache.constFind(path); it != cache.constEnd())
        return *it;
    std::shared_ptr<const LocaleBlock> result;
    QString error;
    if (const std::optional<QByteArray> data = readStyleFile(path, kMaxLocaleBytes, &error)) {
        XmlReader xml(*data);
        auto block = std::make_shared<LocaleBlock>();
        // The document must be one locale element with the end right after it. Otherwise `result`
        // stays null, and a partly filled block is never handed out.
        if (xml.next() == XmlReader::StartElement && xml.name() == u"locale"
            && readLocaleBlock(xml, *block) && xml.next() == XmlReader::EndDocument)
            result = std::move(block);
    }
    // Failures are stored as well, so a missing file is not tried again until forgetLocaleFiles.
    cache.insert(path, result);
    return result;
}

}  // namespace

void forgetLocaleFiles()
{
    QMutexLocker lock(&localeMutex);
    // Blocks still held by a caller live on through their shared pointers.
    localeFiles.clear();
}

QString defaultLocaleFolder()
{
    return QStringLiteral("/usr/share/citation-style-language/locales");
}

Locale loadLocale(const Style& style, const QString& language, const QString& folder,
                  QStringList* warnings)
{
    QString lang = language.isEmpty() ? style.defaultLocale : language;
    if (lang.isEmpty())
        lang = QStringLiteral("en-US");
    Locale locale;
    // The language asked for is kept even when its terms come from a fallback, as overlay does not
    // change it.
    locale.language = lang;
    auto fileFor = [&](const QString& l) {
        return readLocaleFile(folder + QStringLiteral("/locales-") + l + QStringLiteral(".xml"));
    };
    const QString dialect = primaryDialect(lang);
    // Later entries win. For de-AT the chain is en-US, de-DE, de-AT; for de it is en-US, de-DE;
    // for en-GB, whose dialect is en-US, it is en-US, en-GB.
    QStringList chain{QStringLiteral("en-US")};
    if (!dialect.isEmpty() && dialect != u"en-US")
        chain << dialect;
    if (lang != dialect && lang != u"en-US" && lang.contains(u'-'))
        chain << lang;
    // en-US counts as found from the start because the loop has a warning of its own for it.
    bool found = lang == u"en-US" || (!dialect.isEmpty() && !lang.contains(u'-'));
    for (const QString& l : chain) {
        const auto file = fileFor(l);
        if (!file) {
            if (l == u"en-US" && warnings)
                *warnings << QStringLiteral("the en-US locale cannot be read from %1").arg(folder);
            continue;
        }
        if (l == lang || (l == dialect && !lang.contains(u'-')))
            found = true;
        locale.overlay(*file);
    }
    if (!found && warnings)
        *warnings << QStringLiteral("no locale for \"%1\": falling back to %2")
                         .arg(lang, dialect.isEmpty() ? QStringLiteral("en-US") : dialect);
    // The style's own blocks: those for no language, then the language, then the dialect.
    const QString base = lang.section(u'-', 0, 0);
    // For de-AT the passes take blocks with no language, then de, then de-AT; a de-DE block is not
    // used. For plain de the second pass takes nothing, which keeps its block from being laid on
    // twice.
    for (int pass = 0; pass < 3; ++pass) {
        for (const LocaleBlock& block : style.locales) {
            const QString& l = block.language;
            const bool wanted = pass == 0   ? l.isEmpty()
                                : pass == 1 ? l == base && l != lang
                                            : l == lang;
            if (wanted)
                locale.overlay(block);
        }
    }
    return locale;
}

}  // namespace quillmere::styles
