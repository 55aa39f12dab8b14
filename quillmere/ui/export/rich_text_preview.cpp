#include "rich_text_preview.h"

#include "quillmere/citation/preview_rtf.h"
#include "toolkit/rich_text_box.h"
#include "toolkit/twips.h"

#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>

namespace quillmere {
namespace {

QTextCharFormat runFormat(RunStyle style)
{
    QTextCharFormat format;
    format.setFontItalic(style == RunStyle::Italic);
    format.setFontUnderline(style == RunStyle::Underline);
    return format;
}

}  // namespace

RichTextPreview::RichTextPreview(toolkit::RichTextBox& box)
    : m_box(box)
{
    QFont font(kPreviewFontFamily.toString());
    font.setPointSizeF(kPreviewPointSize);
    m_box.setFont(font);
    // The box is rewritten whenever the source changes; an undo history of old lines would
    // only grow.
    m_box.setUndoRedoEnabled(false);
}

bool RichTextPreview::holds(const PreviewContent& content) const
{
    return m_box.rtfDocument().paragraphs == QList<toolkit::RtfParagraph>{previewParagraph(content)};
}

void RichTextPreview::replaceContent(const PreviewContent& content)
{
    QTextCursor cursor(m_box.document());
    cursor.beginEditBlock();
    cursor.select(QTextCursor::Document);
    cursor.insertText(content.text, QTextCharFormat());
    cursor.setBlockCharFormat(QTextCharFormat());
    if (content.run) {
        // The document makes a CR LF pair one paragraph break, so each pair before a place
        // in the line moves that place one back in the box.
        const auto boxPosition = [&](qsizetype index) {
            return int(index - content.text.first(index).count(QStringLiteral("\r\n")));
        };
        cursor.setPosition(boxPosition(content.run->start));
        cursor.setPosition(boxPosition(content.run->start + content.run->length),
                           QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(runFormat(content.run->style));
    }
    // From the second character to the end: the one paragraph that holds the line.
    QTextBlockFormat hanging;
    hanging.setLeftMargin(content.hangingIndentTwips / double(toolkit::kTwipsPerPixel));
    hanging.setTextIndent(-content.hangingIndentTwips / double(toolkit::kTwipsPerPixel));
    cursor.setPosition(qMin(1, int(content.text.size())));
    cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    cursor.setBlockFormat(hanging);
    cursor.endEditBlock();
}

}  // namespace quillmere
