#include "styled_list.h"

#include "csl_export.h"

#include "quillmere/document/bibliography_document.h"
#include "quillmere/styles/locale_loader.h"

#include <QFileInfo>
#include <QLocale>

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

StyledList::StyledList(styles::Style style, const styles::Locale& locale)
    : m_style(std::move(style))
    , m_single(m_style, locale)
    , m_whole(m_style, locale)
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
    int wanted = -1;
    for (const QString& id : m_whole.ids()) {
        if (id == itemId(current))
            wanted = int(citations.size());
        const int note = m_style.isNote ? int(citations.size()) + 1 : 0;
        citations.push_back(citationOf(id, note));
    }
    return m_whole.renderCitations(citations).value(wanted);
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
    return {std::make_unique<StyledList>(std::move(*loaded.style), locale), {}};
}

}  // namespace quillmere
