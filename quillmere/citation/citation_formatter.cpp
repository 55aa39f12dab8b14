#include "citation_formatter.h"

#include "quillmere/document/bibliography_document.h"

namespace quillmere {

std::optional<PreviewContent> previewContentFor(const BibliographyDocument& document)
{
    const int position = document.currentPosition();
    if (position < 0 || position >= kPositionCount)
        return std::nullopt;
    const int kind = document.positionKind(position);
    const int slotNumber = document.positionSlot(position);
    const SourceSlot* slot = document.slot(kind, slotNumber);   // null outside 1..10, 0..14
    if (!slot)
        return std::nullopt;
    const std::optional<CitationLine> line = formatCitation(kind, *slot);
    if (!line)
        return std::nullopt;
    return PreviewContent{line->text, findStyledRun(*line)};
}

CitationFormatter::CitationFormatter(const BibliographyDocument& document,
                                     CitationPreview& preview)
    : m_document(document)
    , m_preview(preview)
{
}

void CitationFormatter::tick()
{
    const std::optional<PreviewContent> content = previewContentFor(m_document);
    if (content && !m_preview.holds(*content))
        m_preview.replaceContent(*content);
}

}  // namespace quillmere
