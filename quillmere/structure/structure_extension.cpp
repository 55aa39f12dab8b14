#include "structure_extension.h"

#include "element_conversion.h"
#include "structure_reader.h"

#include "quillmere/document/bibliography_document.h"

#include <zlib.h>

#include <algorithm>
#include <optional>

namespace quillmere {
namespace {

// "Quillmere extension 1 crc32=" and eight hexadecimal digits: ASCII, so one byte a
// character, and far inside a record.
constexpr QStringView kMarkerPrefix = u"Quillmere extension 1 crc32=";
constexpr int kChecksumDigits = 8;
static_assert(kMarkerPrefix.size() + kChecksumDigits <= kMaxTextBytes);

constexpr qsizetype kCheckedBytes = qsizetype(kFirstSpareRecord) * kRecordSize;

// CRC-32 as zip and PNG compute it, so that another program can check the marker: of records
// 0..1763, or of as much of them as an image that ends early holds.
quint32 checksumOfCheckedRecords(QByteArrayView image)
{
    const QByteArrayView checked = image.first(std::min(image.size(), kCheckedBytes));
    return quint32(crc32(0, reinterpret_cast<const Bytef*>(checked.data()), uInt(checked.size())));
}

StructureValue marker(quint32 checksum)
{
    return StructureValue::text(
        kMarkerPrefix.toString()
        + QStringLiteral("%1").arg(checksum, kChecksumDigits, 16, QLatin1Char('0')));
}

std::optional<quint32> markerChecksum(const StructureValue& value)
{
    const QString& text = value.textValue();
    if (!value.isText() || text.size() != kMarkerPrefix.size() + kChecksumDigits
        || !text.startsWith(kMarkerPrefix))
        return std::nullopt;
    bool ok = false;
    const quint32 checksum = text.sliced(kMarkerPrefix.size()).toUInt(&ok, 16);
    return ok ? std::optional(checksum) : std::nullopt;
}

}  // namespace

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

void claimSpareRecords(StagingArray& staging) { staging[kExtensionMarkerRecord] = marker(0); }

void sealExtension(QByteArray& image, StagingArray& staging)
{
    const StructureValue sealed = marker(checksumOfCheckedRecords(image));
    staging[kExtensionMarkerRecord] = sealed;
    char* record = image.data() + kCheckedBytes;
    std::fill_n(record, kRecordSize, '\0');
    putStructureRecord(record, sealed, sealed.textValue().toLatin1());
}

ExtensionState judgeExtension(QByteArrayView image)
{
    const std::optional<quint32> checksum = markerChecksum(
        decodeStructureRecord(structureRecordAt(image, kExtensionMarkerRecord)).value);
    if (!checksum)
        return ExtensionState::Absent;
    return *checksum == checksumOfCheckedRecords(image) ? ExtensionState::Kept
                                                        : ExtensionState::Outdated;
}

void applyExtensionRecords(ExtensionState state, std::span<const StructureValue> records,
                           BibliographyDocument& document)
{
    forEachExtensionRecord([&](FieldRef field, int slot, int record) {
        SourceSlot& target = *document.slot(field.kind, slot);
        const QStringView initial = fieldDef(field).initial;
        if (state == ExtensionState::Kept)
            setFieldText(target, field, records[std::size_t(record)]);
        else if (target.text(field) != initial)
            target.setText(field, initial.toString());
    });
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
