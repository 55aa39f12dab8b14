#pragma once

#include "quillmere/document/source_slot.h"

#include <QJsonArray>
#include <QString>
#include <QStringList>

#include <vector>

namespace quillmere {

class BibliographyDocument;

// One item that will become a source: its kind, its filled slot and what of it is lost.
struct PlannedSource {
    int number = 0;  // the item's place in the file, from 1
    QString title;  // as the item gives it
    SourceSlot slot{SourceKind::Book};  // the values the new source will hold
    QStringList notes;  // what the slot keeps only in part, or not at all
};

// One item that will not be added, and why.
struct RefusedItem {
    int number = 0;
    QString title;
    QString reason;
};

// What adding a file's items to a document would do, worked out before anything changes, so
// that the user sees all of it and can still say no.
struct SourceImport {
    std::vector<PlannedSource> added;  // in the order of the file
    std::vector<RefusedItem> refused;
};

// A structure file's document takes what its kinds' frames hold, fifteen a kind, as the frames
// show it; a CSL-JSON bibliography takes every item whole.
SourceImport planSourceImport(const QJsonArray& items, const BibliographyDocument& document);

// Adds the planned sources in their order; the last one added becomes current.
void applySourceImport(const SourceImport& import, BibliographyDocument& document);

// The summary the user answers before anything is added: each source with its kind and title,
// then everything that cannot come along.
QString describeSourceImport(const SourceImport& import);

}  // namespace quillmere
