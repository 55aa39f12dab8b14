#include "styled_list.h"

#include "quillmere/document/csl_items.h"

#include "quillmere/document/bibliography_document.h"
#include "quillmere/styles/locale_loader.h"

#include <QFileInfo>
#include <QLocale>

#include <algorithm>

namespace quillmere {
namespace {

QString itemId(int position) { return QString::number(position + 1); }

std::optional<styles::Item> itemAt(const BibliographyDocument& document, int position)
{
    const std::optional<SlotRef> source = document.sourceAt(position);
    if (!source)
        return std::nullopt;
    return styles::readItem(cslItem(document.slot(*source), itemId(position)));
}

// One citation of one source, nothing around it.
styles::Citation citationOf(const QString& id, int noteIndex)
{
    styles::CitationItem item;
    item.id = id;
    return {{}, noteIndex, {item}};
}

// Words typed before a source are set off from it by a space, as are words after it that do
// not begin with punctuation of their own: "see" cites "see Miller, 1998".
QString prefixOf(const QString& typed)
{
    const QString words = typed.trimmed();
    const bool opens = words.endsWith(u'(') || words.endsWith(u'[');
    return words.isEmpty() || opens ? words : words + u' ';
}

QString suffixOf(const QString& typed)
{
    const QString words = typed.trimmed();
    return words.isEmpty() || !words.front().isLetterOrNumber() ? words : u' ' + words;
}

std::vector<styles::Item> allItems(const BibliographyDocument& document)
{
    std::vector<styles::Item> items;
    for (int position = 0; position < document.count(); ++position) {
        if (auto item = itemAt(document, position))
            items.push_back(std::move(*item));
    }
    return items;
}

}  // namespace

StyledList::StyledList(styles::Style style, const styles::Locale& locale,
                       styles::Locale languageTerms)
    : m_style(std::move(style))
    , m_single(m_style, locale)
    , m_whole(m_style, locale)
    , m_languageTerms(std::move(languageTerms))
{
}

std::optional<QString> StyledList::currentEntry(const BibliographyDocument& document)
{
    std::optional<styles::Item> item = itemAt(document, document.currentPosition());
    if (!item)
        return std::nullopt;
    const QString id = item->id;
    m_single.setItems({std::move(*item)});
    const QStringList entries = hasBibliography() ? m_single.renderBibliography()
                                                  : m_single.renderCitations({citationOf(id, 0)});
    return entries.value(0);
}

QStringList StyledList::wholeList(const BibliographyDocument& document)
{
    m_whole.setItems(allItems(document));
    if (hasBibliography())
        return m_whole.renderBibliography();
    // A style without a reference list cites each source on a line of its own.
    std::vector<styles::Citation> citations;
    for (const QString& id : m_whole.ids())
        citations.push_back(citationOf(id, 0));
    return m_whole.renderCitations(citations);
}

std::optional<QString> StyledList::inTextCitation(const BibliographyDocument& document)
{
    const int current = document.currentPosition();
    if (!document.sourceAt(current))
        return std::nullopt;
    m_whole.setItems(allItems(document));
    // Every source cited once in list order, each in a note of its own: numbers then follow the
    // list and a note style gives each its first, full note.
    std::vector<styles::Citation> citations;
    qsizetype wanted = -1;
    for (const QString& id : m_whole.ids()) {
        if (id == itemId(current))
            wanted = qsizetype(citations.size());
        const int note = m_style.isNote ? int(citations.size()) + 1 : 0;
        citations.push_back(citationOf(id, note));
    }
    return m_whole.renderCitationAmong(citations, size_t(wanted));
}

std::optional<QString> StyledList::citationOfSeveral(const BibliographyDocument& document,
                                                     std::span<const CitedSource> cited)
{
    styles::Citation several;
    for (const CitedSource& source : cited) {
        if (!document.sourceAt(source.position))
            return std::nullopt;
        const Locator locator = readLocator(source.locator);
        several.items.push_back({.id = itemId(source.position),
                                 .locator = locator.value,
                                 .label = locator.label,
                                 .prefix = prefixOf(source.prefix),
                                 .suffix = suffixOf(source.suffix)});
    }
    if (several.items.empty())
        return std::nullopt;
    m_whole.setItems(allItems(document));
    std::vector<styles::Citation> citations;
    if (m_style.isNote) {
        // A note style numbers nothing: the citation is the first note, so that each of its
        // sources gets its first, full note, and every other source follows in a note of its
        // own, so that what sets sources apart is found over the whole list.
        several.noteIndex = 1;
        citations.push_back(several);
        for (const QString& id : m_whole.ids()) {
            const bool inCitation =
                std::any_of(several.items.begin(), several.items.end(),
                            [&](const styles::CitationItem& item) { return item.id == id; });
            if (!inCitation)
                citations.push_back(citationOf(id, int(citations.size()) + 1));
        }
        return m_whole.renderCitationAmong(citations, 0);
    }
    // In running text every source is cited once in list order first, so that numbers and year
    // suffixes are the ones the whole list shows.
    for (const QString& id : m_whole.ids())
        citations.push_back(citationOf(id, 0));
    citations.push_back(several);
    return m_whole.renderCitationAmong(citations, citations.size() - 1);
}

Locator StyledList::readLocator(QStringView typed) const
{
    return quillmere::readLocator(typed, {&m_whole.locale(), &m_languageTerms});
}

QString defaultLanguage(const styles::Style& style, const QString& localeFolder)
{
    if (!style.defaultLocale.isEmpty())
        return style.defaultLocale;
    const QString system = QLocale::system().name().replace(u'_', u'-');
    if (QFileInfo::exists(localeFolder + QStringLiteral("/locales-%1.xml").arg(system)))
        return system;
    return QStringLiteral("en-US");
}

StyledListResult loadStyledList(const QString& path, const QString& language,
                                const QString& localeFolder)
{
    styles::StyleResult loaded = styles::Style::fromFile(path);
    if (!loaded.style)
        return {nullptr, loaded.error};
    const QString chosen =
        language.isEmpty() ? defaultLanguage(*loaded.style, localeFolder) : language;
    const styles::Locale locale = styles::loadLocale(*loaded.style, chosen, localeFolder);
    styles::Locale languageTerms = styles::loadLocale(styles::Style(), chosen, localeFolder);
    return {std::make_unique<StyledList>(std::move(*loaded.style), locale,
                                         std::move(languageTerms)),
            {}};
}

}  // namespace quillmere
