#include "staging_fill.h"

#include "structure_layout.h"

#include "quillmere/document/bibliography_document.h"

namespace quillmere {

void fillStagingArray(const BibliographyDocument& document, StagingArray& staging)
{
    staging[kCurrentRecord] = StructureValue::integer(document.currentPosition());
    staging[kCountRecord] = StructureValue::integer(document.count());
    for (const KindDef& kind : allKinds())
        staging[usedSlotsRecord(kind.kind)] =
            StructureValue::integer(document.usedSlots(kind.kind));
    for (int p = 0; p < kStoredPositions; ++p) {
        staging[positionKindRecord(p)] = StructureValue::integer(document.positionKind(p));
        staging[positionSlotRecord(p)] = StructureValue::integer(document.positionSlot(p));
    }
    const auto blocks = fieldBlocks();
    for (int b = 0; b < int(blocks.size()); ++b) {
        const FieldRef field = blocks[b].field;
        const bool isCheck = fieldDef(field).isCheckBox();
        for (int s = 0; s < kSlotsPerKind; ++s) {
            const SourceSlot& slot = *document.slot(field.kind, s);
            staging[fieldRecord(b, s)] =
                isCheck ? StructureValue::integer(qint16(slot.checkState(field)))
                        : StructureValue::text(slot.text(field));
        }
    }
}

}  // namespace quillmere
