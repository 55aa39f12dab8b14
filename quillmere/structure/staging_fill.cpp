#include "staging_fill.h"

#include "structure_layout.h"

#include "quillmere/document/bibliography_document.h"

namespace quillmere {

void fillStagingArray(const BibliographyDocument& document, StagingArray& staging)
{
    staging[kCurrentRecord] = StructureValue::integer(document.currentPosition());
    staging[kCountRecord] = StructureValue::integer(document.count());
    for (int kind = 1; kind <= kKindCount; ++kind)
        staging[usedSlotsRecord(kind)] = StructureValue::integer(document.usedSlots(kind));
    for (int p = 0; p < kStoredPositions; ++p) {
        staging[positionKindRecord(p)] = StructureValue::integer(document.positionKind(p));
        staging[positionSlotRecord(p)] = StructureValue::integer(document.positionSlot(p));
    }
    const auto blocks = fieldBlocks();
    for (int b = 0; b < int(blocks.size()); ++b) {
        const FieldBlock& block = blocks[b];
        const bool isCheck = fieldSpec(block.kind, block.controlName)->isCheckBox();
        for (int s = 0; s < kSlotsPerKind; ++s) {
            const SourceSlot& slot = *document.slot(block.kind, s);
            staging[fieldRecord(b, s)] =
                isCheck ? StructureValue::integer(qint16(slot.checkState(block.controlName)))
                        : StructureValue::text(slot.text(block.controlName));
        }
    }
}

}  // namespace quillmere
