/*
 * Turns a StructureValue into the bytes of a record and back. Encoding converts a text to the code
 * page first and then writes into zeroed bytes; decoding asks structureRecordFault before it reads
 * anything, and a refused record comes back as an Empty value with its fault.
 */
#include "structure_record.h"

#include "toolkit/text/windows1252.h"

#include <QtEndian>

namespace quillmere {
namespace {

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
    // Measured after conversion, because the limit counts bytes in the file's code page.
    if (bytes.size() > kMaxTextBytes)
        return std::nullopt;
    putStructureRecord(record.data(), value, bytes);
    return record;
}

DecodedRecord decodeStructureRecord(QByteArrayView record)
{
    // This must come first: readStructureRecordInto does not check sizes itself.
    if (const std::optional<StructureFault> what = structureRecordFault(record))
        return fault(*what);
    DecodedRecord decoded;
    readStructureRecordInto(record, decoded.value);
    return decoded;
}

}  // namespace quillmere
