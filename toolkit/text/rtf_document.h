#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// A small RTF writer: Qt reads and writes HTML and Markdown but no RTF, and word processors
// take RTF from the clipboard. It knows runs and paragraphs, nothing of what they say, and
// needs Qt Core only.
namespace toolkit {

struct RtfRun {
    QString text;
    bool italic = false;
    bool underline = false;
    bool bold = false;
    bool smallCaps = false;
    bool superscript = false;
    bool subscript = false;

    bool operator==(const RtfRun&) const = default;
};

struct RtfParagraph {
    int leftIndentTwips = 0;
    int firstLineIndentTwips = 0;  // relative to the left indent; negative for a hanging one
    QList<RtfRun> runs;
    int spaceAfterTwips = 0;
    int lineSpacingPercent = 100;  // of single spacing

    bool operator==(const RtfParagraph&) const = default;
};

// One document in one font, the one entry of its font table.
struct RtfDocument {
    QString fontFamily;
    double pointSize = 12.0;
    QList<RtfParagraph> paragraphs;
};

// The document as RTF in the Windows-1252 code page. Text is escaped character by
// character, so nothing a user typed can become a control word or a group.
QByteArray writeRtf(const RtfDocument& document);

}  // namespace toolkit
