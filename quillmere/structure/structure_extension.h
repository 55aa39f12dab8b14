#pragma once

#include "structure_layout.h"

#include <QByteArray>
#include <QByteArrayView>

#include <span>

// The electronic periodical's title and pages and the CD-ROM's pages have no block in the
// layout. They ride in the spare records that every reader ignores: record 1764 holds a marker
// with a checksum of records 0..1763, records 1765..1809 the fields' texts. A file is only
// trusted for them while the checksum still matches, so a file that another program changed
// never brings back texts of a bibliography it no longer holds.
namespace quillmere {

class BibliographyDocument;

// What a loaded file's spare records said about the three fields.
enum class ExtensionState {
    Absent,  // no marker of ours: another writer's file, or one written before the extension
    Kept,  // our marker, and records 0..1763 are those it was written with: fields taken
    Outdated,  // our marker, but records 0..1763 have changed since: fields reset
};

// Records 1764..1809 are free for the extension when they are all Empty or already ours.
// Another writer's values there are written back as they are, and the three fields are not.
bool spareRecordsAreOurs(const StagingArray& staging);

// Puts a marker into element 1764, so that the spare records stay ours while the fields'
// texts go into 1765..1809. Its checksum is only a placeholder until sealExtension has the
// encoded records.
void claimSpareRecords(StagingArray& staging);

// Calls `visit(field, slot, record)` for every slot of the three fields, in record order.
template <typename Visit>
void forEachExtensionRecord(Visit visit)
{
    const auto blocks = extensionBlocks();
    for (int b = 0; b < int(blocks.size()); ++b) {
        for (int s = 0; s < kSlotsPerKind; ++s)
            visit(blocks[std::size_t(b)].field, s, extensionFieldRecord(b, s));
    }
}

// Gives the marker the checksum of records 0..1763 as encoded in `image`, in element 1764 and
// in the image's record 1764.
void sealExtension(QByteArray& image, StagingArray& staging);

// What the spare records of a file image say about the three fields: judged from the marker
// in its record 1764 and the checksum of its records 0..1763.
ExtensionState judgeExtension(QByteArrayView image);

// After a load: the three fields from records 1765..1809 when `state` is Kept, else their
// initial texts in every slot.
void applyExtensionRecords(ExtensionState state, std::span<const StructureValue> records,
                           BibliographyDocument& document);

// Whether any slot holds something other than the initial text in one of the three fields:
// what a save loses when another writer's values keep the extension out.
bool extensionFieldsHoldText(const BibliographyDocument& document);

}  // namespace quillmere
