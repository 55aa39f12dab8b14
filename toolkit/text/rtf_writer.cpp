#include "rtf_document.h"

#include "rtf_escape.h"

#include <QtGlobal>

namespace toolkit {
namespace {

// Every control word is closed by a space, which the reader takes as its delimiter, so the
// character after it is never read as part of it.
void appendControlWord(QByteArray& out, const char* word)
{
    out += '\\';
    out += word;
    out += ' ';
}

void appendControlWord(QByteArray& out, const char* word, int parameter)
{
    out += '\\';
    out += word;
    out += QByteArray::number(parameter);
    out += ' ';
}

void appendRun(QByteArray& out, const RtfRun& run)
{
    const bool styled = run.italic || run.underline || run.bold || run.smallCaps || run.superscript
                        || run.subscript;
    if (styled) {
        out += '{';
        if (run.italic)
            appendControlWord(out, "i");
        if (run.underline)
            appendControlWord(out, "ul");
        if (run.bold)
            appendControlWord(out, "b");
        if (run.smallCaps)
            appendControlWord(out, "scaps");
        if (run.superscript)
            appendControlWord(out, "super");
        if (run.subscript)
            appendControlWord(out, "sub");
    }
    appendRtfText(out, run.text);
    if (styled)
        out += '}';
}

void appendParagraph(QByteArray& out, const RtfParagraph& paragraph, int halfPoints)
{
    appendControlWord(out, "pard");
    if (paragraph.leftIndentTwips != 0)
        appendControlWord(out, "li", paragraph.leftIndentTwips);
    if (paragraph.firstLineIndentTwips != 0)
        appendControlWord(out, "fi", paragraph.firstLineIndentTwips);
    if (paragraph.spaceAfterTwips != 0)
        appendControlWord(out, "sa", paragraph.spaceAfterTwips);
    if (paragraph.lineSpacingPercent != 100) {
        // A multiple of single spacing, which RTF counts as 240 to the line.
        appendControlWord(out, "sl", paragraph.lineSpacingPercent * 240 / 100);
        appendControlWord(out, "slmult", 1);
    }
    appendControlWord(out, "plain");
    appendControlWord(out, "f", 0);
    appendControlWord(out, "fs", halfPoints);
    for (const RtfRun& run : paragraph.runs)
        appendRun(out, run);
    appendControlWord(out, "par");
}

}  // namespace

QByteArray writeRtf(const RtfDocument& document)
{
    // RTF sizes fonts in half points; 9.75 pt, halfway, goes up to 10.
    const int halfPoints = qRound(document.pointSize * 2);
    QByteArray out;
    out += '{';
    appendControlWord(out, "rtf", 1);
    appendControlWord(out, "ansi");
    appendControlWord(out, "ansicpg", 1252);
    appendControlWord(out, "deff", 0);
    appendControlWord(out, "uc", 1);
    out += "{";
    appendControlWord(out, "fonttbl");
    out += "{";
    appendControlWord(out, "f", 0);
    appendControlWord(out, "fnil");
    appendControlWord(out, "fcharset", 0);
    appendRtfText(out, document.fontFamily);
    out += ";}}";
    for (const RtfParagraph& paragraph : document.paragraphs)
        appendParagraph(out, paragraph, halfPoints);
    out += '}';
    return out;
}

}  // namespace toolkit
