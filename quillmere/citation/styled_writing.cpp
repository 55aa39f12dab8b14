/*
 * Turns sources into RTF, HTML and plain text, along with the document the RTF is written from.
 * Entries rendered by a StyledList are converted from their marked text, while the built-in forms
 * start from the preview's paragraphs or from the name and year of a CSL item. Each path gathers
 * its paragraphs first and calls writeRtf once at the end.
 */
#include "styled_writing.h"

#include "preview_rtf.h"
#include "quillmere/document/csl_items.h"
#include "reference_list.h"
#include "styled_list.h"

#include "quillmere/document/bibliography_document.h"
#include "toolkit/text/rtf_document.h"

#include <QJsonArray>

namespace quillmere {
namespace {

using namespace styles;

constexpr double kListPointSize = 12.0;

// The paragraphs go in unescaped, so they must be HTML already. A line spacing of 1 or less writes
// no line-height.
QString htmlBody(const QStringList& paragraphs, bool hanging, int lineSpacing)
{
    QString body = lineSpacing > 1
                       ? QStringLiteral("<div class=\"csl-bib-body\" style=\"line-height: %1\">\n")
                             .arg(lineSpacing)
                       : QStringLiteral("<div class=\"csl-bib-body\">\n");
    const QString entryOpen =
        hanging ? QStringLiteral("  <div class=\"csl-entry\" style=\"padding-left: 0.5in; "
                                 "text-indent: -0.5in\">")
                : QStringLiteral("  <div class=\"csl-entry\">");
    for (const QString& paragraph : paragraphs)
        body += entryOpen + paragraph + QStringLiteral("</div>\n");
    return body + QStringLiteral("</div>\n");
}

// Text is escaped before the tags go round it, so an ampersand in a title stays text. A run marked
// both italic and underlined comes out italic.
QString htmlOf(const toolkit::RtfParagraph& paragraph)
{
    QString html;
    for (const toolkit::RtfRun& run : paragraph.runs) {
        const QString text = run.text.toHtmlEscaped();
        html += run.italic      ? QStringLiteral("<i>%1</i>").arg(text)
                : run.underline ? QStringLiteral("<u>%1</u>").arg(text)
                                : text;
    }
    return html;
}

QString firstFamilyName(const QJsonObject& item)
{
    // A missing author, an empty array or an absent name falls through Qt's defaults to an empty
    // string, which the citation then leaves out.
    return item.value(QStringLiteral("author"))
        .toArray()
        .at(0)
        .toObject()
        .value(QStringLiteral("family"))
        .toString();
}

QString year(const QJsonObject& item)
{
    const QJsonObject issued = item.value(QStringLiteral("issued")).toObject();
    // The arrays are nested: [[1998, 5]] gives 1998. toVariant makes text of a number as well as
    // of a string; the literal date serves when there is no first part at all.
    const QJsonValue first =
        issued.value(QStringLiteral("date-parts")).toArray().at(0).toArray().at(0);
    return first.isUndefined() ? issued.value(QStringLiteral("literal")).toString()
                               : first.toVariant().toString();
}

}  // namespace

HandedOutText styledText(const QStringList& entries, const StyledList& list, bool asReferenceList)
{
    const Quotes quotes = list.quotes();
    // Citations take a default format, so the style's reference list layout does not reach them.
    const BibliographyFormat format = asReferenceList ? list.format() : BibliographyFormat{};
    const MarginParts margins =
        format.secondFieldAlign.isEmpty() ? MarginParts::Blocks : MarginParts::Inline;
    toolkit::RtfDocument rtf{QStringLiteral("Times New Roman"), kListPointSize, {}};
    QStringList html, plain;
    for (const QString& entry : entries) {
        rtf.paragraphs << entryParagraph(entry, quotes, format);
        html << toHtml(entry, quotes, margins);
        plain << toPlainText(entry, quotes);
    }
    return {toolkit::writeRtf(rtf), htmlBody(html, format.hangs(), std::max(1, format.lineSpacing)),
            plain.join(u'\n'), rtf};
}

HandedOutText builtInWholeList(const BibliographyDocument& document)
{
    toolkit::RtfDocument rtf{kPreviewFontFamily.toString(), kPreviewPointSize, {}};
    QStringList html, plain;
    for (const ReferenceEntry& entry : referenceList(document, ListOrder::Author)) {
        const QList<toolkit::RtfParagraph> paragraphs = previewParagraphs(entry.content);
        rtf.paragraphs << paragraphs;
        // An entry with a line break gives several HTML paragraphs, while its plain text keeps the
        // break as it was typed.
        for (const toolkit::RtfParagraph& paragraph : paragraphs)
            html << htmlOf(paragraph);
        plain << entry.content.text;
    }
    return {toolkit::writeRtf(rtf), htmlBody(html, true, 1), plain.join(u'\n'), rtf};
}

HandedOutText builtInInTextCitation(const BibliographyDocument& document)
{
    const std::optional<SlotRef> source = document.sourceAt(document.currentPosition());
    if (!source)
        return {};
    const QJsonObject item = cslItem(document.slot(*source), QStringLiteral("current"));
    QStringList parts{firstFamilyName(item), year(item)};
    // Qt holds a null string equal to an empty one, so both go: a source without a name gives
    // "(1998)", with no stray comma.
    parts.removeAll(QString());
    if (parts.isEmpty())
        return {};  // neither name nor year: nothing that would point to this source
    const QString citation = u'(' + parts.join(QStringLiteral(", ")) + u')';
    toolkit::RtfDocument rtf{kPreviewFontFamily.toString(),
                             kPreviewPointSize,
                             {toolkit::RtfParagraph{0, 0, {{.text = citation}}}}};
    // The HTML is the bare escaped citation, without the div blocks of htmlBody.
    return {toolkit::writeRtf(rtf), citation.toHtmlEscaped(), citation, rtf};
}

}  // namespace quillmere
