#include "rich_text_preview.h"

#include "quillmere/citation/preview_rtf.h"
#include "toolkit/rich_text_box.h"
#include "toolkit/twips.h"

#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>

namespace quillmere {
namespace {

// Italic or underline on top of the box's base font, nothing else.
QTextCharFormat charFormat(const toolkit::RtfRun& run)
{
    QTextCharFormat format;
    if (run.italic)
        format.setFontItalic(true);
    if (run.underline)
        format.setFontUnderline(true);
    return format;
}

// The hanging indent, the one paragraph format the preview sets.
QTextBlockFormat blockFormat(const toolkit::RtfParagraph& paragraph)
{
    QTextBlockFormat format;
    format.setLeftMargin(paragraph.leftIndentTwips / double(toolkit::kTwipsPerPixel));
    format.setTextIndent(paragraph.firstLineIndentTwips / double(toolkit::kTwipsPerPixel));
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
    return m_box.rtfDocument().paragraphs == previewParagraphs(content);
}

void RichTextPreview::replaceContent(const PreviewContent& content)
{
    QTextCursor cursor(m_box.document());
    cursor.beginEditBlock();
    cursor.select(QTextCursor::Document);
    cursor.removeSelectedText();
    cursor.setBlockCharFormat(QTextCharFormat());
    const QList<toolkit::RtfParagraph> paragraphs = previewParagraphs(content);
    for (qsizetype i = 0; i < paragraphs.size(); ++i) {
        if (i > 0)
            cursor.insertBlock();
        cursor.setBlockFormat(blockFormat(paragraphs[i]));
        for (const toolkit::RtfRun& run : paragraphs[i].runs)
            cursor.insertText(run.text, charFormat(run));
    }
    cursor.endEditBlock();
}

}  // namespace quillmere
