/*
 * Formats the citation line of the source at a position and finds its styled run, or returns
 * nothing where sourceAt does.
 */
#include "source_content.h"

#include "quillmere/document/bibliography_document.h"

namespace quillmere {

std::optional<PreviewContent> contentAt(const BibliographyDocument& document, int position)
{
    const std::optional<SlotRef> source = document.sourceAt(position);
    if (!source)
        return std::nullopt;
    const CitationLine line = formatCitation(document.slot(*source));
    return PreviewContent{line.text, findStyledRun(line)};
}

}  // namespace quillmere
