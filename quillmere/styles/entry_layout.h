#pragma once

#include "rich_text.h"

#include "toolkit/text/rtf_document.h"

#include <QString>
#include <QStringView>

namespace quillmere::styles {

// The bibliography's layout options, for writers that lay out paragraphs.
struct BibliographyFormat {
    bool hangingIndent = false;
    QString secondFieldAlign;  // "", "flush" or "margin"
    int lineSpacing = 1;
    int entrySpacing = 1;

    // Whether wrapped lines start under the second field: a hanging indent, or a number in
    // the margin with the entry aligned after it.
    bool hangs() const { return hangingIndent || !secondFieldAlign.isEmpty(); }
};

// How far wrapped lines of an entry handed out (copied, exported, rendered by qmf) are
// indented: half an inch, as style guides ask. The window's preview keeps its own indent.
inline constexpr int kListHangingIndentTwips = 720;

// One rendered entry as a paragraph of the RTF writer, laid out as `format` says. A number
// in the margin ("[1]") hangs before the tab that the indent's stop ends, so that the
// entry's lines align after it.
toolkit::RtfParagraph entryParagraph(QStringView marked, const Quotes& quotes,
                                     const BibliographyFormat& format);

}  // namespace quillmere::styles
