#include "commands.h"
#include "process_end.h"
#include "structure_input.h"

#include "quillmere/styles/engine.h"
#include "quillmere/styles/locale_loader.h"
#include "toolkit/text/rtf_document.h"

#include <QCommandLineParser>
#include <QJsonArray>

#include <memory>
#include <optional>
#include <utility>

namespace qmf {
namespace {

using namespace quillmere::styles;

const QString kStyle = QStringLiteral("style");
const QString kLocale = QStringLiteral("locale");
const QString kFormat = QStringLiteral("format");
const QString kCite = QStringLiteral("cite");

constexpr qint64 kMaxItemsFileBytes = 64 * 1024 * 1024;

QByteArray rtfOf(const QStringList& entries, const Engine& engine, bool bibliography)
{
    const BibliographyFormat format =
        bibliography ? engine.bibliographyFormat() : BibliographyFormat{};
    toolkit::RtfDocument document{QStringLiteral("Times New Roman"), 12.0, {}};
    for (const QString& entry : entries)
        document.paragraphs << entryParagraph(entry, engine.quotes(), format);
    return toolkit::writeRtf(document);
}

QByteArray written(const QStringList& entries, const Engine& engine, const QString& format,
                   bool bibliography)
{
    const Quotes quotes = engine.quotes();
    if (format == u"rtf")
        return rtfOf(entries, engine, bibliography);
    QString out;
    if (format == u"html" && bibliography) {
        out = bibliographyToHtml(entries, quotes) + u'\n';
    } else {
        for (const QString& entry : entries)
            out += (format == u"html" ? toHtml(entry, quotes) : toPlainText(entry, quotes)) + u'\n';
    }
    return out.toUtf8();
}

// What a render builds. The engine refers to the style: declared after it, it goes first.
struct Rendering {
    StyleResult loaded;
    std::optional<Engine> engine;
};

// The style, the items and the engine's caches are tens of thousands of small blocks: a
// process that ends now leaves them to the system rather than free each one.
void finish(std::unique_ptr<Rendering> rendering)
{
    // Itself never destroyed, so that what it holds is never freed, yet still reachable.
    static auto* const leftToTheSystem = new std::unique_ptr<Rendering>;
    if (processEndsAfterCommand)
        *leftToTheSystem = std::move(rendering);
}

}  // namespace

void addRenderOptions(QCommandLineParser& parser)
{
    parser.addPositionalArgument(QStringLiteral("ITEMS.json"),
                                 QStringLiteral("CSL-JSON items, as Zotero or pandoc write them."));
    parser.addOption({kStyle,
                      QStringLiteral("An installed style's id (see qmf styles) or a .csl file."),
                      QStringLiteral("STYLE")});
    parser.addOption({kLocale,
                      QStringLiteral("The language, such as de-DE (default: the style's)."),
                      QStringLiteral("xx-XX")});
    parser.addOption({kFormat, QStringLiteral("text, rtf or html (default text)."),
                      QStringLiteral("F"), QStringLiteral("text")});
    parser.addOption({kCite,
                      QStringLiteral("One in-text citation of these items instead of the "
                                     "bibliography."),
                      QStringLiteral("ID[,ID...]")});
    addOutputOption(parser);
}

ExitStatus runRender(const QCommandLineParser& parser, Console& console)
{
    const auto path = singleFileArgument(parser, console);
    if (!path)
        return WrongUsage;
    const QString format = parser.value(kFormat);
    if (format != u"text" && format != u"rtf" && format != u"html")
        return console.usageError(
            QStringLiteral("unknown format '%1', expected text|rtf|html").arg(format));
    if (!parser.isSet(kStyle))
        return console.usageError(QStringLiteral("no --style given"));
    const auto stylePath = styleFileArgument(parser.value(kStyle), console);
    if (!stylePath)
        return WrongUsage;
    auto rendering = std::make_unique<Rendering>();
    const StyleResult& loaded = rendering->loaded = Style::fromFile(*stylePath);
    if (!loaded.style) {
        console.message({}, loaded.error);
        return FileUnusable;
    }

    // The file's bytes and its document go once the engine holds the items: each item's
    // JSON then goes as the item is read.
    QJsonArray items;
    {
        const auto bytes = readWholeFile(*path, kMaxItemsFileBytes, console);
        if (!bytes)
            return FileUnusable;
        CslItems parsed = parseCslItems(*bytes);
        if (!parsed.error.isEmpty()) {
            console.message(*path, parsed.error);
            return FileUnusable;
        }
        for (const QString& warning : parsed.warnings)
            console.message(*path, warning);
        items = std::move(parsed.items);
    }

    QStringList warnings;
    Engine& engine =
        rendering->engine.emplace(*loaded.style, loadLocale(*loaded.style, parser.value(kLocale),
                                                            defaultLocaleFolder(), &warnings));
    for (const QString& warning : warnings)
        console.message({}, warning);
    engine.setCslItems(std::exchange(items, {}));

    QStringList entries;
    const bool citing = parser.isSet(kCite) || !loaded.style->bibliography.present;
    if (citing) {
        Citation citation;
        QStringList ids = parser.value(kCite).split(u',', Qt::SkipEmptyParts);
        if (!parser.isSet(kCite))
            ids = engine.ids();
        for (const QString& given : ids) {
            const QString id = given.trimmed();
            if (!engine.hasItem(id)) {
                console.message(*path, QStringLiteral("no item with id '%1'").arg(id));
                return FileUnusable;
            }
            CitationItem item;
            item.id = id;
            citation.items.push_back(item);
        }
        // Without a bibliography in the style, each item is cited on a line of its own.
        if (parser.isSet(kCite)) {
            entries = engine.renderCitations({citation});
        } else {
            std::vector<Citation> one;
            for (const CitationItem& item : citation.items)
                one.push_back(Citation{{}, 0, {item}});
            entries = engine.renderCitations(one);
        }
    } else {
        entries = engine.renderBibliography();
    }
    const ExitStatus status =
        console.deliver(outputPath(parser), written(entries, engine, format, !citing));
    finish(std::move(rendering));
    return status;
}

}  // namespace qmf
