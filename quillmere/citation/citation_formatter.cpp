/*
 * Brings the preview into line with the document's current position whenever the two differ; both
 * are held by reference and must outlive the formatter.
 */
#include "citation_formatter.h"

#include "quillmere/document/bibliography_document.h"

namespace quillmere {

CitationFormatter::CitationFormatter(const BibliographyDocument& document, CitationPreview& preview)
    : m_document(document)
    , m_preview(preview)
{
}

void CitationFormatter::tick()
{
    const std::optional<PreviewContent> content =
        contentAt(m_document, m_document.currentPosition());
    if (content && !m_preview.holds(*content))
        m_preview.replaceContent(*content);
}

}  // namespace quillmere
