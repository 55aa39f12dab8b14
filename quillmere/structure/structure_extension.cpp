#include "structure_extension.h"

#include "element_conversion.h"

#include "quillmere/document/bibliography_document.h"

#include <QtEndian>

#include <algorithm>
#include <array>
#include <optional>

namespace quillmere {
namespace {

// Eight tables, so that the checksum takes eight bytes a step (slicing by eight): the
// checked records are 225,792 bytes, and one table lookup a byte made the checksum the
// largest cost of both save and load.
using CrcTables = std::array<std::array<quint32, 256>, 8>;
constexpr CrcTables crcTables()
{
    CrcTables tables{};
    for (quint32 n = 0; n < 256; ++n) {
        quint32 c = n;
        for (int k = 0; k < 8; ++k)
            c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        tables[0][n] = c;
    }
    for (quint32 n = 0; n < 256; ++n) {
        for (std::size_t t = 1; t < tables.size(); ++t)
            tables[t][n] = (tables[t - 1][n] >> 8) ^ tables[0][tables[t - 1][n] & 0xFFu];
    }
    return tables;
}
constexpr CrcTables kCrcTables = crcTables();
static_assert(kCrcTables[0][1] == 0x77073096u && kCrcTables[0][255] == 0x2D02EF8Du);

// "Quillmere extension 1 crc32=" and eight hexadecimal digits: ASCII, so one byte a
// character, and far inside a record.
constexpr QStringView kMarkerPrefix = u"Quillmere extension 1 crc32=";
constexpr int kChecksumDigits = 8;
static_assert(kMarkerPrefix.size() + kChecksumDigits <= kMaxTextBytes);

constexpr qsizetype kCheckedBytes = qsizetype(kFirstSpareRecord) * kRecordSize;

StructureValue marker(quint32 checksum)
{
    return StructureValue::text(kMarkerPrefix.toString()
                                + QStringLiteral("%1").arg(checksum, kChecksumDigits, 16,
                                                           QLatin1Char('0')));
}

std::optional<quint32> markerChecksum(const StructureValue& value)
{
    const QString text = value.textValue();
    if (!value.isText() || text.size() != kMarkerPrefix.size() + kChecksumDigits
        || !text.startsWith(kMarkerPrefix))
        return std::nullopt;
    bool ok = false;
    const quint32 checksum = text.sliced(kMarkerPrefix.size()).toUInt(&ok, 16);
    return ok ? std::optional(checksum) : std::nullopt;
}

template <typename Visit>
void forEachExtensionRecord(Visit visit)
{
    const auto blocks = extensionBlocks();
    for (int b = 0; b < int(blocks.size()); ++b) {
        for (int s = 0; s < kSlotsPerKind; ++s)
            visit(blocks[std::size_t(b)].field, s, extensionFieldRecord(b, s));
    }
}

}  // namespace

quint32 crc32(QByteArrayView bytes)
{
    const auto& t = kCrcTables;
    quint32 crc = 0xFFFFFFFFu;
    const char* p = bytes.data();
    qsizetype left = bytes.size();
    for (; left >= 8; left -= 8, p += 8) {
        const quint32 low = qFromLittleEndian<quint32>(p) ^ crc;
        const quint32 high = qFromLittleEndian<quint32>(p + 4);
        crc = t[7][low & 0xFFu] ^ t[6][(low >> 8) & 0xFFu] ^ t[5][(low >> 16) & 0xFFu]
              ^ t[4][low >> 24] ^ t[3][high & 0xFFu] ^ t[2][(high >> 8) & 0xFFu]
              ^ t[1][(high >> 16) & 0xFFu] ^ t[0][high >> 24];
    }
    for (; left > 0; --left, ++p)
        crc = t[0][(crc ^ quint8(*p)) & 0xFFu] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

bool spareRecordsAreOurs(const StagingArray& staging)
{
    if (markerChecksum(staging[kExtensionMarkerRecord]))
        return true;
    for (int r = kExtensionMarkerRecord; r < kExtensionEnd; ++r) {
        if (!staging[r].isEmpty())
            return false;
    }
    return true;
}

bool fillExtensionRecords(const BibliographyDocument& document, StagingArray& staging)
{
    if (!spareRecordsAreOurs(staging))
        return false;
    staging[kExtensionMarkerRecord] = marker(0);
    forEachExtensionRecord([&](FieldRef field, int slot, int record) {
        staging[record] = StructureValue::text(document.slot(field.kind, slot)->text(field));
    });
    return true;
}

void sealExtension(QByteArray& image, StagingArray& staging)
{
    const StructureValue sealed = marker(crc32(QByteArrayView(image).first(kCheckedBytes)));
    staging[kExtensionMarkerRecord] = sealed;
    char* record = image.data() + kCheckedBytes;
    std::fill_n(record, kRecordSize, '\0');
    putStructureRecord(record, sealed, sealed.textValue().toLatin1());
}

ExtensionState applyExtensionRecords(QByteArrayView image,
                                     std::span<const StructureValue> records,
                                     BibliographyDocument& document)
{
    const std::optional<quint32> checksum = markerChecksum(records[kExtensionMarkerRecord]);
    ExtensionState state = ExtensionState::Absent;
    if (checksum)
        state = *checksum == crc32(image.first(kCheckedBytes)) ? ExtensionState::Kept
                                                                : ExtensionState::Outdated;
    forEachExtensionRecord([&](FieldRef field, int slot, int record) {
        const QString text = state == ExtensionState::Kept
                                 ? toStructureText(records[std::size_t(record)])
                                 : fieldDef(field).initial.toString();
        document.slot(field.kind, slot)->setText(field, text);
    });
    return state;
}

bool extensionFieldsHoldText(const BibliographyDocument& document)
{
    bool holds = false;
    forEachExtensionRecord([&](FieldRef field, int slot, int) {
        holds = holds || document.slot(field.kind, slot)->text(field) != fieldDef(field).initial;
    });
    return holds;
}

}  // namespace quillmere
