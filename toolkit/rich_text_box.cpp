#include "rich_text_box.h"

#include "twips.h"

#include <QTextBlock>
#include <QTextDocument>

namespace toolkit {
namespace {

int toTwips(qreal pixels) { return qRound(pixels * kTwipsPerPixel); }

RtfParagraph paragraphOf(const QTextBlock& block)
{
    RtfParagraph paragraph;
    const QTextBlockFormat format = block.blockFormat();
    paragraph.leftIndentTwips = toTwips(format.leftMargin());
    paragraph.firstLineIndentTwips = toTwips(format.textIndent());
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        if (!fragment.isValid())
            continue;
        const QTextCharFormat charFormat = fragment.charFormat();
        RtfRun run{fragment.text(), charFormat.fontItalic(), charFormat.fontUnderline()};
        // Neighbouring fragments can differ in formats that RTF does not carry here; one
        // run per style keeps the output, and comparisons of it, independent of that.
        if (!paragraph.runs.isEmpty() && paragraph.runs.last().italic == run.italic
            && paragraph.runs.last().underline == run.underline)
            paragraph.runs.last().text += run.text;
        else
            paragraph.runs << run;
    }
    return paragraph;
}

}  // namespace

RichTextBox::RichTextBox(QWidget* parent)
    : QTextEdit(parent)
{
    // Pastes and drops then bring their plain text alone.
    setAcceptRichText(false);
}

RtfDocument RichTextBox::rtfDocument() const
{
    const QFont font = document()->defaultFont();
    RtfDocument result{font.family(), font.pointSizeF(), {}};
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next())
        result.paragraphs << paragraphOf(block);
    return result;
}

QByteArray RichTextBox::textRtf() const { return writeRtf(rtfDocument()); }

SaveResult RichTextBox::saveFile(const QString& path) const
{
    return saveWholeFile(path, textRtf());
}

}  // namespace toolkit
