#pragma once

#include "quillmere/document/bibliography_document.h"
#include "source_content.h"

#include <QList>

namespace quillmere {

// One source of a bibliography as the preview shows it when that source is current.
struct ReferenceEntry {
    int position = 0;  // 0-based place in the position list
    SlotRef source;
    PreviewContent content;
};

enum class ListOrder {
    File,  // position order
    Author,  // by citation text, ignoring case and accents; equal texts keep position order
};

// Every source at positions 0..count-1.
QList<ReferenceEntry> referenceList(const BibliographyDocument& document, ListOrder order);

// The source the window shows after loading the document (a stored current position of -1
// shows the first); nothing when the document holds no source.
std::optional<ReferenceEntry> currentReference(const BibliographyDocument& document);

}  // namespace quillmere
