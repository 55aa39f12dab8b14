#include "rich_text_preview.h"

#include "quillmere/citation/preview_rtf.h"
#include "toolkit/rich_text_box.h"
#include "toolkit/twips.h"

#include <QEvent>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>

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

// Hands the box its face once its first paint has been delivered.
class FontAfterFirstPaint final : public QObject {
public:
    explicit FontAfterFirstPaint(toolkit::RichTextBox& box)
        : QObject(&box)
        , m_box(box)
    {
        box.viewport()->installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            QTimer::singleShot(0, &m_box, [box = &m_box] { usePreviewFont(*box); });
            deleteLater();
        }
        return false;
    }

private:
    toolkit::RichTextBox& m_box;
};

}  // namespace

void usePreviewFont(toolkit::RichTextBox& box)
{
    QFont font(kPreviewFontFamily.toString());
    font.setPointSizeF(kPreviewPointSize);
    // Setting the same font again changes nothing and lays nothing out.
    box.setFont(font);
}

RichTextPreview::RichTextPreview(toolkit::RichTextBox& box)
    : m_box(box)
{
    if (box.isWindow() || box.window()->isVisible())
        usePreviewFont(box);
    else
        new FontAfterFirstPaint(box);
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
    usePreviewFont(m_box);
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
