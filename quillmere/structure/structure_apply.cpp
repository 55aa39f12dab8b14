#include "structure_reader.h"

#include "element_conversion.h"
#include "structure_layout.h"

#include "quillmere/document/bibliography_document.h"

#include <array>

namespace quillmere {
namespace {

// Record `record`'s value taken as an integer; a value that is none is noted as a problem.
std::optional<qint16> integerOf(const StructureValue& value, int record,
                                StructureProblems& problems)
{
    if (value.isInteger())
        return value.integerValue();  // nearly every number: nothing to convert
    const IntegerConversion converted = toStructureInteger(value);
    if (converted.fault) {
        problems.append({record, *converted.fault});
        return std::nullopt;
    }
    return converted.value;
}

bool outside(int value, int low, int high) { return value < low || value > high; }

// Records 0..413 of a file that is judged before it loads, read as the document would hold
// them.
struct RecordNumbers {
    std::array<qint16, kFirstFieldRecord> values{};

    qint16 count() const { return values[kCountRecord]; }
    qint16 currentPosition() const { return values[kCurrentRecord]; }
    qint16 usedSlots(SourceKind kind) const { return values[std::size_t(usedSlotsRecord(kind))]; }
    qint16 positionKind(int p) const { return values[std::size_t(positionKindRecord(p))]; }
    qint16 positionSlot(int p) const { return values[std::size_t(positionSlotRecord(p))]; }
};

// The same judgement for a document and for numbers not yet in one.
template <typename Numbers>
StructureProblems checkNumbers(const Numbers& numbers)
{
    StructureProblems problems;
    const int count = numbers.count();
    const int current = numbers.currentPosition();
    const bool countSound = !outside(count, 0, kMaxSources);
    if (!countSound)
        problems.append({kCountRecord, StructureFault::CountOutOfRange});
    // -1 is shown as position 0; an empty document stands at 0. Against a count that is
    // itself wrong only -1 and above can be judged.
    const bool currentSound =
        current == -1 || (current >= 0 && (!countSound || current < count || current == 0));
    if (!currentSound)
        problems.append({kCurrentRecord, StructureFault::CurrentOutOfRange});
    for (const KindDef& kind : allKinds()) {
        if (outside(numbers.usedSlots(kind.kind), 0, kSlotsPerKind))
            problems.append({usedSlotsRecord(kind.kind), StructureFault::UsedSlotsOutOfRange});
    }
    for (int p = 0; p < kStoredPositions; ++p) {
        const int kind = numbers.positionKind(p);
        if (outside(kind, 0, kKindCount))
            problems.append({positionKindRecord(p), StructureFault::KindOutOfRange});
        else if (kind != 0 && outside(numbers.positionSlot(p), 0, kSlotsPerKind - 1))
            problems.append({positionSlotRecord(p), StructureFault::SlotOutOfRange});
    }
    return problems;
}

// Hands records 0..1763 out to the document, each value as `valueOf(record)` gives it and
// asked for once, in the order the document takes them.
template <typename ValueOf>
StructureProblems handOutRecords(ValueOf valueOf, BibliographyDocument& document)
{
    StructureProblems problems;
    auto integer = [&](int record) { return integerOf(valueOf(record), record, problems); };
    if (const auto current = integer(kCurrentRecord))
        document.setCurrentPosition(*current);
    if (const auto count = integer(kCountRecord))
        document.setCount(*count);
    for (const KindDef& kind : allKinds()) {
        if (const auto used = integer(usedSlotsRecord(kind.kind)))
            document.setUsedSlots(kind.kind, *used);
    }
    for (int p = 0; p < kStoredPositions; ++p) {
        if (const auto kind = integer(positionKindRecord(p)))
            document.setPositionKind(p, *kind);
    }
    for (int p = 0; p < kStoredPositions; ++p) {
        if (const auto slot = integer(positionSlotRecord(p)))
            document.setPositionSlot(p, *slot);
    }

    const auto blocks = fieldBlocks();
    for (int b = 0; b < int(blocks.size()); ++b) {
        const FieldRef field = blocks[b].field;
        // Looked up once a block rather than once a slot.
        const std::optional<KnownTextField> text = KnownTextField::of(field);
        for (int s = 0; s < kSlotsPerKind; ++s) {
            SourceSlot& slot = *document.slot(field.kind, s);
            const int record = fieldRecord(b, s);
            if (text) {
                setFieldText(slot, *text, valueOf(record));
            } else if (const auto state = integer(record)) {
                // The box refuses anything but 0, 1 and 2 (2 shows greyed).
                if (!slot.setCheckState(field, *state))
                    problems.append({record, StructureFault::CheckBoxOutOfRange});
            }
        }
    }
    return problems;
}

}  // namespace

StructureProblems applyStructureRecords(std::span<const StructureValue> records,
                                        BibliographyDocument& document)
{
    return handOutRecords([records](int record)
                              -> const StructureValue& { return records[std::size_t(record)]; },
                          document);
}

void takeStructureImage(QByteArrayView image, StagingArray& staging, BibliographyDocument& document)
{
    // Each record is read into its element just before the element is handed out, so that
    // the element's string is still at hand when its slot takes it.
    auto take = [image, &staging](int record) -> const StructureValue& {
        StructureValue& element = staging[record];
        readStructureRecordInto(structureRecordAt(image, record), element);
        return element;
    };
    handOutRecords(take, document);
    for (int r = kFirstSpareRecord; r < kRecordCount; ++r)
        take(r);
}

StructureProblems checkDocumentNumbers(const BibliographyDocument& document)
{
    return checkNumbers(document);
}

bool everyRecordReads(QByteArrayView image)
{
    for (int r = 0; r < kRecordCount; ++r) {
        if (structureRecordFault(structureRecordAt(image, r)))
            return false;
    }
    return true;
}

bool structureImageLoads(QByteArrayView image)
{
    if (!everyRecordReads(image))
        return false;
    // Texts are only decoded where a number is made of one: the text boxes and the spare
    // records take any value that reads. Nearly every number is stored as one and read
    // straight from its record; the value goes back as a plain return, since a conversion
    // result passed through memory costs a stalled load a record.
    auto integer = [image](int record, qint16& value) {
        const QByteArrayView bytes = structureRecordAt(image, record);
        if (RecordTag(recordWord(bytes, 0)) == RecordTag::Integer) {
            value = qint16(recordWord(bytes, 2));
            return true;
        }
        const IntegerConversion converted = toStructureInteger(decodeStructureRecord(bytes).value);
        value = converted.value;
        return !converted.fault;
    };
    RecordNumbers numbers;
    for (int r = 0; r < kFirstFieldRecord; ++r) {
        if (!integer(r, numbers.values[std::size_t(r)]))
            return false;
    }
    const auto blocks = fieldBlocks();
    for (int b = 0; b < int(blocks.size()); ++b) {
        if (!fieldDef(blocks[b].field).isCheckBox())
            continue;
        for (int s = 0; s < kSlotsPerKind; ++s) {
            // A check box is clear, ticked or greyed.
            qint16 state = 0;
            if (!integer(fieldRecord(b, s), state) || outside(state, 0, 2))
                return false;
        }
    }
    return checkNumbers(numbers).isEmpty();
}

}  // namespace quillmere
