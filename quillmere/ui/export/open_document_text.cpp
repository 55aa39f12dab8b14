#include "open_document_text.h"

#include "toolkit/twips.h"

#include <QBuffer>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentWriter>

namespace quillmere {
namespace {

// Qt's document writer takes lengths in pixels at 96 per inch.
constexpr qreal pixels(int twips) { return twips / qreal(toolkit::kTwipsPerPixel); }
constexpr qreal kPixelsPerPoint = 96.0 / 72.0;
// A single-spaced line of a serif face, as word processors lay it out: 1.15 times its size.
constexpr qreal kSingleLineFactor = 1.15;

QTextBlockFormat blockFormat(const toolkit::RtfParagraph& paragraph, double pointSize)
{
    QTextBlockFormat format;
    format.setLeftMargin(pixels(paragraph.leftIndentTwips));
    format.setTextIndent(pixels(paragraph.firstLineIndentTwips));
    format.setBottomMargin(pixels(paragraph.spaceAfterTwips));
    // Qt writes a proportional line height under a name word processors do not read; a line
    // at least as high as that many single lines is what they read.
    if (paragraph.lineSpacingPercent != 100) {
        format.setLineHeight(pointSize * kSingleLineFactor * paragraph.lineSpacingPercent / 100.0
                                 * kPixelsPerPoint,
                             QTextBlockFormat::MinimumHeight);
    }
    return format;
}

QTextCharFormat charFormat(const toolkit::RtfRun& run, const toolkit::RtfDocument& document)
{
    QTextCharFormat format;
    format.setFontFamilies({document.fontFamily});
    // Qt 6.4's writer reads the face from the property that held it before Qt 6.1, and
    // otherwise names "Sans".
    format.setProperty(QTextFormat::FontFamily, document.fontFamily);
    format.setFontPointSize(document.pointSize);
    if (run.italic)
        format.setFontItalic(true);
    if (run.underline)
        format.setFontUnderline(true);
    if (run.bold)
        format.setFontWeight(QFont::Bold);
    if (run.smallCaps)
        format.setFontCapitalization(QFont::SmallCaps);
    if (run.superscript)
        format.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    else if (run.subscript)
        format.setVerticalAlignment(QTextCharFormat::AlignSubScript);
    return format;
}

}  // namespace

QByteArray openDocumentText(const toolkit::RtfDocument& document)
{
    QTextDocument text;
    QTextCursor cursor(&text);
    const toolkit::RtfRun plain;
    for (qsizetype i = 0; i < document.paragraphs.size(); ++i) {
        const toolkit::RtfParagraph& paragraph = document.paragraphs[i];
        const QTextBlockFormat format = blockFormat(paragraph, document.pointSize);
        // The document comes with one empty paragraph, which becomes the first.
        if (i == 0) {
            cursor.setBlockFormat(format);
            cursor.setBlockCharFormat(charFormat(plain, document));
        } else {
            cursor.insertBlock(format, charFormat(plain, document));
        }
        for (const toolkit::RtfRun& run : paragraph.runs)
            cursor.insertText(run.text, charFormat(run, document));
    }
    QBuffer bytes;
    bytes.open(QIODevice::WriteOnly);
    QTextDocumentWriter writer(&bytes, QByteArrayLiteral("ODF"));
    return writer.write(&text) ? bytes.data() : QByteArray();
}

}  // namespace quillmere
