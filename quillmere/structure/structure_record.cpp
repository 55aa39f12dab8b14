#include "structure_record.h"

#include "toolkit/windows1252.h"

#include <QtEndian>

namespace quillmere {
namespace {

void putUint16(QByteArray& record, int offset, quint16 value)
{
    qToLittleEndian(value, record.data() + offset);
}

quint16 uint16At(QByteArrayView record, int offset)
{
    return qFromLittleEndian<quint16>(record.data() + offset);
}

DecodedRecord fault(StructureFault what) { return {{}, what}; }

}  // namespace

std::optional<QByteArray> EncodeStructureRecord(const StructureValue& value)
{
    QByteArray record(kRecordSize, '\0');
    switch (value.type()) {
    case StructureValue::Type::Empty:
        putUint16(record, 0, quint16(RecordTag::Empty));
        break;
    case StructureValue::Type::Integer:
        putUint16(record, 0, quint16(RecordTag::Integer));
        putUint16(record, 2, quint16(value.integerValue()));
        break;
    case StructureValue::Type::Text: {
        const QByteArray bytes = toolkit::toWindows1252(value.textValue()).bytes;
        if (bytes.size() > kMaxTextBytes)
            return std::nullopt;
        putUint16(record, 0, quint16(RecordTag::Text));
        putUint16(record, 2, quint16(bytes.size()));
        record.replace(4, bytes.size(), bytes);
        break;
    }
    }
    return record;
}

DecodedRecord DecodeStructureRecord(QByteArrayView record)
{
    if (record.size() < 2)
        return fault(StructureFault::FileEndsEarly);
    switch (RecordTag(uint16At(record, 0))) {
    case RecordTag::Empty:
        return {};
    case RecordTag::Integer:
        if (record.size() < 4)
            return fault(StructureFault::FileEndsEarly);
        return {StructureValue::integer(qint16(uint16At(record, 2))), std::nullopt};
    case RecordTag::Text: {
        if (record.size() < 4)
            return fault(StructureFault::FileEndsEarly);
        const int length = uint16At(record, 2);
        if (length > kMaxTextBytes)
            return fault(StructureFault::TextTooLong);
        if (record.size() < 4 + length)
            return fault(StructureFault::FileEndsEarly);
        return {StructureValue::text(toolkit::fromWindows1252(record.sliced(4, length))), std::nullopt};
    }
    }
    return fault(StructureFault::UnknownTag);
}

}  // namespace quillmere
