#pragma once

#include "citation_line.h"

#include <QString>

#include <optional>

namespace quillmere {

class BibliographyDocument;

// A reference list sets its entries with a hanging indent: every line but the first of an
// entry stands this far in, so each entry's author is easy to find.
inline constexpr int kHangingIndentTwips = 500;

// The preview's base font, which its rich text carries too.
inline constexpr QStringView kPreviewFontFamily = u"Times New Roman";
inline constexpr double kPreviewPointSize = 9.75;

// Everything the preview shows after a tick that found a source: one paragraph holding the
// line in the base font, the run on top of it, and the paragraph's hanging indent.
struct PreviewContent {
    QString text;
    std::optional<StyledRun> run;
    int hangingIndentTwips = kHangingIndentTwips;

    bool operator==(const PreviewContent&) const = default;
};

// What the formatter needs of the rich-text box it writes.
class CitationPreview {
public:
    virtual ~CitationPreview() = default;
    // Whether the box holds exactly this already: text, styling and indent.
    virtual bool holds(const PreviewContent& content) const = 0;
    // Replaces the whole content in one step, no styling of the old content surviving.
    virtual void replaceContent(const PreviewContent& content) = 0;
};

// The preview's content for the document's current source; nothing when the current
// position, its kind code or its slot number is out of range (an empty document included).
std::optional<PreviewContent> previewContentFor(const BibliographyDocument& document);

// CitationFormatter: the Preview timer's tick. It keeps nothing between ticks: each one reads
// the document afresh and rewrites the box, which is left alone when it already holds
// exactly that content, so an idle window neither repaints nor spends time four times a
// second. A tick that finds no source leaves the box as it is; no tick reports anything.
class CitationFormatter {
public:
    CitationFormatter(const BibliographyDocument& document, CitationPreview& preview);

    void tick();

private:
    const BibliographyDocument& m_document;
    CitationPreview& m_preview;
};

}  // namespace quillmere
