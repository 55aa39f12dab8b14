#pragma once

#include "structure_record.h"
#include "structure_value.h"

#include "quillmere/document/source_catalogue.h"

#include <QStringView>

#include <optional>
#include <span>
#include <vector>

// Which record of a structure file holds what. Saving, loading and checking all walk these
// numbers and the one table of field blocks.
namespace quillmere {

inline constexpr int kRecordCount = 2000;
inline constexpr int kFileSize = kRecordCount * kRecordSize;  // 256,000 bytes
inline constexpr int kStagingSize = kRecordCount + 1;  // element 2000 is never stored

inline constexpr int kCurrentRecord = 0;
inline constexpr int kCountRecord = 1;
inline constexpr int kStoredPositions = 201;  // positions 0..200
inline constexpr int kFirstFieldRecord = 414;
inline constexpr int kFieldBlockCount = 90;
// 1764..1999 carry nothing of the document's bookkeeping or blocks, and every reader of the
// layout ignores them; our own extension lives in the first of them.
inline constexpr int kFirstSpareRecord = 1764;
inline constexpr int kExtensionMarkerRecord = kFirstSpareRecord;
inline constexpr int kFirstExtensionFieldRecord = kExtensionMarkerRecord + 1;
inline constexpr int kExtensionBlockCount = 3;

constexpr int usedSlotsRecord(SourceKind kind) { return 1 + kindCode(kind); }
constexpr int positionKindRecord(int position) { return 12 + position; }
constexpr int positionSlotRecord(int position) { return 213 + position; }
constexpr int fieldRecord(int block, int slot)
{
    return kFirstFieldRecord + kSlotsPerKind * block + slot;
}

// Slot `slot` of extension block `block`: 1765..1809.
constexpr int extensionFieldRecord(int block, int slot)
{
    return kFirstExtensionFieldRecord + kSlotsPerKind * block + slot;
}
inline constexpr int kExtensionEnd = extensionFieldRecord(kExtensionBlockCount, 0);  // 1810

// One field block: 15 records, slots 0..14 of one field of one kind.
struct FieldBlock {
    FieldRef field;
};

// The 90 blocks in file order. The electronic periodical's publication day has two; its page
// numbers and periodical title and the CD-ROM's page numbers have none.
std::span<const FieldBlock> fieldBlocks();

// The three fields without a block, in the order their blocks follow the marker record.
std::span<const FieldBlock> extensionBlocks();

struct FieldRecordPlace {
    FieldRef field;
    int slot;
};

// The field and slot a record of 414..1763 or of the extension's 1765..1809 holds; nothing
// for any other record.
std::optional<FieldRecordPlace> fieldAtRecord(int record);

// The window's 2001 values, all Empty at first. Saving sets elements 0..1763, and 1764..1809
// for the extension unless another writer's values are there, and writes 0..1999; loading
// replaces 0..1999. Nothing clears it, so whatever else a loaded file held in 1764..1999 is
// written back by the next save.
class StagingArray {
public:
    StagingArray()
        : m_values(kStagingSize)
    {
    }

    StructureValue& operator[](int index) { return m_values[std::size_t(index)]; }
    const StructureValue& operator[](int index) const { return m_values[std::size_t(index)]; }

    // Elements 0..1999: what a file holds.
    std::span<const StructureValue> records() const
    {
        return std::span(m_values).first(kRecordCount);
    }

private:
    std::vector<StructureValue> m_values;
};

}  // namespace quillmere
