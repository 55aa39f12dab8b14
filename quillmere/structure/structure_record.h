#pragma once

#include "structure_problem.h"
#include "structure_value.h"

#include "toolkit/text/windows1252.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QtEndian>

#include <optional>

namespace quillmere {

inline constexpr int kRecordSize = 128;
inline constexpr int kMaxTextBytes = kRecordSize - 4;

enum class RecordTag : quint16 { Empty = 0, Integer = 2, Text = 8 };

// Writes a value at the start of a record whose bytes are zero; a text goes in as
// `textBytes`, already in the file's code page and at most 124 bytes long.
void putStructureRecord(char* record, const StructureValue& value, QByteArrayView textBytes);

// Where a text record's bytes go, so that they can be written there directly; the record is
// then completed by its header, which gives their number (at most 124).
inline constexpr int kTextOffset = 4;
inline void putTextRecordHeader(char* record, int length)
{
    qToLittleEndian(quint16(RecordTag::Text), record);
    qToLittleEndian(quint16(length), record + 2);
}

// An integer's record header, at the start of a record whose bytes are zero.
inline void putIntegerRecord(char* record, qint16 value)
{
    qToLittleEndian(quint16(RecordTag::Integer), record);
    qToLittleEndian(quint16(value), record + 2);
}

// The 128 bytes of a value's record, zero filler after the value; nothing for a text longer
// than 124 bytes in the file's code page.
std::optional<QByteArray> encodeStructureRecord(const StructureValue& value);

struct DecodedRecord {
    StructureValue value;
    std::optional<StructureFault> fault;  // set when the record holds no value we can read
};

// The little-endian 16-bit word at `offset` of a record: its tag at 0, its integer or its
// text's length at 2.
inline quint16 recordWord(QByteArrayView record, int offset)
{
    return qFromLittleEndian<quint16>(record.data() + offset);
}

// Why the value at the start of `record` cannot be read, without decoding a text; nothing
// when decodeStructureRecord would read it. Inline: a load asks it of every record.
inline std::optional<StructureFault> structureRecordFault(QByteArrayView record)
{
    if (record.size() < 2)
        return StructureFault::FileEndsEarly;
    const RecordTag tag = RecordTag(recordWord(record, 0));
    if (tag == RecordTag::Empty)
        return std::nullopt;
    if (tag != RecordTag::Integer && tag != RecordTag::Text)
        return StructureFault::UnknownTag;
    if (record.size() < 4)
        return StructureFault::FileEndsEarly;
    if (tag == RecordTag::Integer)
        return std::nullopt;
    const int length = recordWord(record, 2);
    if (length > kMaxTextBytes)
        return StructureFault::TextTooLong;
    if (record.size() < kTextOffset + length)
        return StructureFault::FileEndsEarly;
    return std::nullopt;
}

// The value at the start of `record`. The bytes after the value are not looked at, so a
// record may be shorter than 128 bytes as long as its value is whole.
DecodedRecord decodeStructureRecord(QByteArrayView record);

// The same value put into `element`, for a record that structureRecordFault finds sound.
// Inline: a load reads every record so.
inline void readStructureRecordInto(QByteArrayView record, StructureValue& element)
{
    switch (RecordTag(recordWord(record, 0))) {
    case RecordTag::Integer:
        element.setInteger(qint16(recordWord(record, 2)));
        return;
    case RecordTag::Text:
        element.setText(
            toolkit::fromWindows1252(record.sliced(kTextOffset, recordWord(record, 2))));
        return;
    default:
        element = {};
        return;
    }
}

}  // namespace quillmere
