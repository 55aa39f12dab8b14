/*
 * Turns one marked entry into an RTF paragraph, with the format's options as indents and spacing.
 */
#include "entry_layout.h"

#include <algorithm>

namespace quillmere::styles {
namespace {

constexpr int kLineTwips = 240;

}  // namespace

toolkit::RtfParagraph entryParagraph(QStringView marked, const Quotes& quotes,
                                     const BibliographyFormat& format)
{
    toolkit::RtfParagraph paragraph;
    if (format.hangs()) {
        paragraph.leftIndentTwips = kListHangingIndentTwips;
        // Cancels the left indent, so the first line starts at the margin.
        paragraph.firstLineIndentTwips = -kListHangingIndentTwips;
    }
    // An entrySpacing of 1 or less adds no gap; 2 adds 240 twips.
    paragraph.spaceAfterTwips = std::max(0, format.entrySpacing - 1) * kLineTwips;
    paragraph.lineSpacingPercent = std::max(1, format.lineSpacing) * 100;
    for (Run& run : toRuns(marked, quotes))
        paragraph.runs << std::move(run);
    return paragraph;
}

}  // namespace quillmere::styles
