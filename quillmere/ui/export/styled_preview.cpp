#include "styled_preview.h"

#include "rich_text_preview.h"

#include "quillmere/citation/source_content.h"
#include "quillmere/citation/styled_list.h"
#include "toolkit/rich_text_box.h"
#include "toolkit/twips.h"

#include <QTextBlockFormat>
#include <QTextCursor>

namespace quillmere {
namespace {

QTextCharFormat charFormat(const styles::Run& run)
{
    QTextCharFormat format;
    format.setFontItalic(run.italic);
    format.setFontWeight(run.bold ? QFont::Bold : QFont::Normal);
    format.setFontUnderline(run.underline);
    format.setFontCapitalization(run.smallCaps ? QFont::SmallCaps : QFont::MixedCase);
    format.setVerticalAlignment(run.superscript ? QTextCharFormat::AlignSuperScript
                                : run.subscript ? QTextCharFormat::AlignSubScript
                                                : QTextCharFormat::AlignNormal);
    return format;
}

}  // namespace

void showStyledEntry(toolkit::RichTextBox& box, const QString& marked, const StyledList& list)
{
    const styles::BibliographyFormat format = list.format();
    QTextBlockFormat block;
    if (list.hasBibliography() && format.hangs()) {
        const double indent = kHangingIndentTwips / double(toolkit::kTwipsPerPixel);
        block.setLeftMargin(indent);
        block.setTextIndent(-indent);
        // A number in the margin ("[1]") ends at the tab that the indent's stop ends, so
        // that the entry's lines align after it, as they do pasted.
        if (!format.secondFieldAlign.isEmpty())
            block.setTabPositions({QTextOption::Tab(indent, QTextOption::LeftTab)});
    }
    if (list.hasBibliography() && format.lineSpacing > 1)
        block.setLineHeight(format.lineSpacing * 100.0, QTextBlockFormat::ProportionalHeight);

    usePreviewFont(box);
    QTextCursor cursor(box.document());
    cursor.beginEditBlock();
    cursor.select(QTextCursor::Document);
    cursor.removeSelectedText();
    cursor.setBlockFormat(block);
    cursor.setBlockCharFormat(QTextCharFormat());
    for (const styles::Run& run : styles::toRuns(marked, list.quotes()))
        cursor.insertText(run.text, charFormat(run));
    cursor.endEditBlock();
}

}  // namespace quillmere
