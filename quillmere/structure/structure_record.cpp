#include "structure_record.h"

#include "toolkit/text/windows1252.h"

#include <QtEndian>

namespace quillmere {
namespace {

quint16 uint16At(QByteArrayView record, int offset)
{
    return qFromLittleEndian<quint16>(record.data() + offset);
}

DecodedRecord fault(StructureFault what) { return {{}, what}; }

}  // namespace

void putStructureRecord(char* record, const StructureValue& value, QByteArrayView textBytes)
{
    switch (value.type()) {
    case StructureValue::Type::Empty:
        qToLittleEndian(quint16(RecordTag::Empty), record);
        break;
    case StructureValue::Type::Integer:
        putIntegerRecord(record, value.integerValue());
        break;
    case StructureValue::Type::Text:
        putTextRecordHeader(record, int(textBytes.size()));
        std::copy(textBytes.begin(), textBytes.end(), record + kTextOffset);
        break;
    }
}

std::optional<QByteArray> encodeStructureRecord(const StructureValue& value)
{
    QByteArray record(kRecordSize, '\0');
    const QByteArray bytes =
        value.isText() ? toolkit::toWindows1252(value.textValue()).bytes : QByteArray();
    if (bytes.size() > kMaxTextBytes)
        return std::nullopt;
    putStructureRecord(record.data(), value, bytes);
    return record;
}

std::optional<StructureFault> structureRecordFault(QByteArrayView record)
{
    if (record.size() < 2)
        return StructureFault::FileEndsEarly;
    const RecordTag tag = RecordTag(uint16At(record, 0));
    if (tag == RecordTag::Empty)
        return std::nullopt;
    if (tag != RecordTag::Integer && tag != RecordTag::Text)
        return StructureFault::UnknownTag;
    if (record.size() < 4)
        return StructureFault::FileEndsEarly;
    if (tag == RecordTag::Integer)
        return std::nullopt;
    const int length = uint16At(record, 2);
    if (length > kMaxTextBytes)
        return StructureFault::TextTooLong;
    if (record.size() < kTextOffset + length)
        return StructureFault::FileEndsEarly;
    return std::nullopt;
}

DecodedRecord decodeStructureRecord(QByteArrayView record)
{
    if (const std::optional<StructureFault> what = structureRecordFault(record))
        return fault(*what);
    DecodedRecord decoded;
    readStructureRecordInto(record, decoded.value);
    return decoded;
}

void readStructureRecordInto(QByteArrayView record, StructureValue& element)
{
    switch (RecordTag(uint16At(record, 0))) {
    case RecordTag::Integer:
        element.setInteger(qint16(uint16At(record, 2)));
        return;
    case RecordTag::Text: {
        const QByteArrayView bytes = record.sliced(kTextOffset, uint16At(record, 2));
        if (!element.isText() || !toolkit::equalsWindows1252(element.textView(), bytes))
            element.setText(toolkit::fromWindows1252(bytes));
        return;
    }
    default:
        element = {};
        return;
    }
}

}  // namespace quillmere
