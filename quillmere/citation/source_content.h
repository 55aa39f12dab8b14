#pragma once

#include "citation_line.h"

#include <QString>
#include <QStringView>

#include <optional>

namespace quillmere {

class BibliographyDocument;

// A reference list sets its entries with a hanging indent: every line but the first of an
// entry stands this far in, so each entry's author is easy to find.
inline constexpr int kHangingIndentTwips = 500;

// The preview's base font, which its rich text carries too.
inline constexpr QStringView kPreviewFontFamily = u"Times New Roman";
inline constexpr double kPreviewPointSize = 9.75;

// What the preview shows when a source is current: one paragraph holding its line in the base
// font, the styled run on top of it, and the paragraph's hanging indent. The preview, the
// export of a source and qmf's reference lists are all made from this.
struct PreviewContent {
    QString text;
    std::optional<StyledRun> run;
    int hangingIndentTwips = kHangingIndentTwips;

    bool operator==(const PreviewContent&) const = default;
};

// The content of the source at `position`; nothing when the position lies outside 0..250 or
// holds no kind code 1..10 with a slot number 0..14 (an empty document included).
std::optional<PreviewContent> contentAt(const BibliographyDocument& document, int position);

}  // namespace quillmere
