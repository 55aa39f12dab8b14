#include "structure_writer.h"

#include "structure_extension.h"
#include "structure_layout.h"

#include "quillmere/document/bibliography_document.h"

#include "toolkit/text/file_save.h"
#include "toolkit/text/windows1252.h"

#include <QSaveFile>

#include <algorithm>

namespace quillmere {
namespace {

void noteOnce(UnstorableTexts& list, UnstorableText entry)
{
    if (!list.contains(entry))
        list.append(entry);
}

// Writes records into a file image whose bytes are all zero, so that each record's filler is
// in place before its value is written.
class RecordEncoder {
public:
    RecordEncoder(char* image, OverLongTexts overLong)
        : m_image(image)
        , m_overLong(overLong)
    {
    }

    // An element as it stands in the staging array.
    void carry(int index, const StructureValue& value)
    {
        if (value.isText())
            text(index, value.textView(), fieldAtRecord(index));
        else
            putStructureRecord(recordAt(index), value, {});
    }

    void integer(int index, qint16 value) { putIntegerRecord(recordAt(index), value); }

    // The bytes go straight into their place, as many as the record holds; with one byte a
    // character, a text too long is cut at a character boundary.
    void text(int index, QStringView value, std::optional<FieldRecordPlace> place)
    {
        char* record = recordAt(index);
        const toolkit::Windows1252Written written =
            toolkit::writeWindows1252(value, record + kTextOffset, kMaxTextBytes);
        const bool tooLong = written.length > kMaxTextBytes;
        if (place && (tooLong || !written.exact)) {
            using Reason = UnstorableText::Reason;
            if (tooLong)
                noteOnce(m_unstorable, {place->field, place->slot, Reason::TooLong});
            if (!written.exact)
                noteOnce(m_unstorable, {place->field, place->slot, Reason::Replaced});
        }
        if (tooLong)
            m_refused = m_refused || m_overLong == OverLongTexts::Refuse;
        putTextRecordHeader(record, int(std::min<qsizetype>(written.length, kMaxTextBytes)));
    }

    // Whether a text too long for its record refused the whole image.
    bool refused() const { return m_refused; }
    // The texts that did not fit or went in with '?'.
    UnstorableTexts takeUnstorable() { return std::move(m_unstorable); }

private:
    char* recordAt(int index) const { return m_image + qsizetype(index) * kRecordSize; }

    char* m_image;
    OverLongTexts m_overLong;
    UnstorableTexts m_unstorable;
    bool m_refused = false;
};

}  // namespace

EncodedStructure encodeDocument(const BibliographyDocument& document, StagingArray& staging,
                                OverLongTexts overLong)
{
    // Decided before anything is written: the walk below replaces element 1764.
    const bool extension = spareRecordsAreOurs(staging);
    QByteArray image(kFileSize, '\0');
    RecordEncoder encoder(image.data(), overLong);
    // One pass: each element is set from the document and its record written while the text
    // is at hand, with the field it belongs to known instead of looked up.
    auto integer = [&](int record, qint16 value) {
        staging[record].setInteger(value);
        encoder.integer(record, value);
    };
    auto text = [&](int record, FieldRef field, int slot, const QString& value) {
        staging[record].setText(value);
        encoder.text(record, value, FieldRecordPlace{field, slot});
    };
    integer(kCurrentRecord, qint16(document.currentPosition()));
    integer(kCountRecord, qint16(document.count()));
    for (const KindDef& kind : allKinds())
        integer(usedSlotsRecord(kind.kind), qint16(document.usedSlots(kind.kind)));
    for (int p = 0; p < kStoredPositions; ++p) {
        integer(positionKindRecord(p), qint16(document.positionKind(p)));
        integer(positionSlotRecord(p), qint16(document.positionSlot(p)));
    }
    const auto blocks = fieldBlocks();
    for (int b = 0; b < int(blocks.size()); ++b) {
        const FieldRef field = blocks[std::size_t(b)].field;
        const std::optional<KnownTextField> textField = KnownTextField::of(field);
        for (int s = 0; s < kSlotsPerKind; ++s) {
            const SourceSlot& slot = *document.slot(field.kind, s);
            if (textField)
                text(fieldRecord(b, s), field, s, slot.text(*textField));
            else
                integer(fieldRecord(b, s), qint16(slot.checkState(field)));
        }
    }
    int carried = kFirstSpareRecord;
    if (extension) {
        // The marker's record is written by sealExtension once records 0..1763 are final.
        claimSpareRecords(staging);
        forEachExtensionRecord([&](FieldRef field, int slot, int record) {
            text(record, field, slot, document.slot(field.kind, slot)->text(field));
        });
        carried = kExtensionEnd;
    }
    for (int i = carried; i < kRecordCount; ++i)
        encoder.carry(i, staging[i]);

    EncodedStructure encoded{std::move(image), encoder.takeUnstorable(), !extension};
    if (encoder.refused())
        encoded.image = {};
    else if (extension)
        sealExtension(encoded.image, staging);
    return encoded;
}

FileWriteResult writeStructureFile(QSaveFile& file, QByteArrayView image)
{
    const toolkit::SaveResult saved = toolkit::saveWholeFile(file, image);
    return {saved.saved, saved.error};
}

FileWriteResult writeStructureFile(const QString& path, QByteArrayView image)
{
    QSaveFile file(path);
    return writeStructureFile(file, image);
}

}  // namespace quillmere
