#pragma once

#include "source_content.h"

namespace quillmere {

class BibliographyDocument;

// What the formatter needs of the rich-text box it writes.
class CitationPreview {
public:
    virtual ~CitationPreview() = default;
    // Whether the box holds exactly this already: text, styling and indent.
    virtual bool holds(const PreviewContent& content) const = 0;
    // Replaces the whole content in one step, no styling of the old content surviving.
    virtual void replaceContent(const PreviewContent& content) = 0;
};

// The Preview timer's tick. It keeps nothing between ticks: each one reads the document
// afresh and rewrites the box, which is left alone when it already holds exactly that content,
// so an idle window neither repaints nor spends time four times a second. A tick that finds
// no source leaves the box as it is; no tick reports anything.
class CitationFormatter {
public:
    CitationFormatter(const BibliographyDocument& document, CitationPreview& preview);

    void tick();

private:
    const BibliographyDocument& m_document;
    CitationPreview& m_preview;
};

}  // namespace quillmere
