/*
 * Gathers the preview paragraphs of each entry, in list order, into one RTF document with the
 * preview's font and size. An empty list still yields a document, one without paragraphs.
 */
#include "list_formats.h"

#include "quillmere/citation/preview_rtf.h"
#include "toolkit/text/rtf_document.h"

namespace qmf {

QByteArray writeRtfList(const QList<ReferenceEntry>& entries,
                        const quillmere::BibliographyDocument&)
{
    toolkit::RtfDocument document{quillmere::kPreviewFontFamily.toString(),
                                  quillmere::kPreviewPointSize,
                                  {}};
    for (const ReferenceEntry& entry : entries)
        document.paragraphs << quillmere::previewParagraphs(entry.content);
    return toolkit::writeRtf(document);
}

}  // namespace qmf
