#include "structure_writer.h"

#include "crc32.h"
#include "structure_extension.h"
#include "structure_layout.h"

#include "quillmere/document/bibliography_document.h"

#include "toolkit/text/file_save.h"
#include "toolkit/text/windows1252.h"

#include <QSaveFile>

#include <algorithm>
#include <bitset>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace quillmere {
namespace {

static_assert(LastSave::kBlocks * LastSave::kRecordsPerBlock == kFirstSpareRecord);
constexpr qsizetype kBlockBytes = qsizetype(LastSave::kRecordsPerBlock) * kRecordSize;
using ChangedBlocks = std::bitset<LastSave::kBlocks>;

void noteOnce(UnstorableTexts& list, UnstorableText entry)
{
    if (!list.contains(entry))
        list.append(entry);
}

#if defined(__SSE2__)
// Plain 16-byte stores and loads: for so short a run, the string instruction a compiler picks
// for memset, memcpy or memcmp takes longer to start than these take to finish.
void zeroRecord(char* record)
{
    const __m128i zero = _mm_setzero_si128();
    for (int offset = 0; offset < kRecordSize; offset += 16)
        _mm_storeu_si128(reinterpret_cast<__m128i*>(record + offset), zero);
}

void copyRecord(char* to, const char* from)
{
    for (int offset = 0; offset < kRecordSize; offset += 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + offset));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to + offset), bytes);
    }
}

bool sameRecord(const char* a, const char* b)
{
    __m128i difference = _mm_setzero_si128();
    for (int offset = 0; offset < kRecordSize; offset += 16) {
        const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + offset));
        const __m128i y = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + offset));
        difference = _mm_or_si128(difference, _mm_xor_si128(x, y));
    }
    return _mm_movemask_epi8(_mm_cmpeq_epi8(difference, _mm_setzero_si128())) == 0xFFFF;
}
#else
void zeroRecord(char* record) { std::memset(record, 0, kRecordSize); }
void copyRecord(char* to, const char* from) { std::memcpy(to, from, kRecordSize); }
bool sameRecord(const char* a, const char* b) { return std::memcmp(a, b, kRecordSize) == 0; }
#endif

// Writes records into a file image, one record at a time while it is in the cache. Over the
// image of the last save it can also tell which blocks of records 0..1763 came out as they
// were, so that their checksums need not be computed again.
class RecordEncoder {
public:
    RecordEncoder(char* image, OverLongTexts overLong, bool overLastImage)
        : m_image(image)
        , m_overLong(overLong)
        , m_comparing(overLastImage)
    {
    }

    // An element as it stands in the staging array.
    void carry(int index, const StructureValue& value)
    {
        if (value.isText()) {
            text(index, value.textView(), fieldAtRecord(index));
            return;
        }
        char* record = startRecord(index);
        putStructureRecord(record, value, {});
        finishRecord(index, record);
    }

    void integer(int index, qint16 value)
    {
        char* record = startRecord(index);
        putIntegerRecord(record, value);
        finishRecord(index, record);
    }

    // The bytes go straight into their place, as many as the record holds; with one byte a
    // character, a text too long is cut at a character boundary.
    void text(int index, QStringView value, std::optional<FieldRecordPlace> place)
    {
        char* record = startRecord(index);
        const toolkit::Windows1252Written written =
            toolkit::writeWindows1252(value, record + kTextOffset, kMaxTextBytes);
        const bool tooLong = written.length > kMaxTextBytes;
        if (place && (tooLong || !written.exact)) {
            using Reason = UnstorableText::Reason;
            if (tooLong)
                noteOnce(m_unstorable, {place->field, place->slot, Reason::TooLong});
            if (!written.exact)
                noteOnce(m_unstorable, {place->field, place->slot, Reason::Replaced});
            m_noted.set(std::size_t(index));
        }
        if (tooLong)
            m_refused = m_refused || m_overLong == OverLongTexts::Refuse;
        const int length = int(std::min<qsizetype>(written.length, kMaxTextBytes));
        putTextRecordHeader(record, length);
        finishRecord(index, record);
    }

    // Over the last image: the blocks of records 0..1763 that came out otherwise.
    const ChangedBlocks& changedBlocks() const { return m_changed; }
    // The records whose texts were listed as unstorable.
    const std::bitset<kRecordCount>& noted() const { return m_noted; }

    // The texts that did not fit or went in with '?'; `file` is left empty when one was
    // refused, its buffer kept for the next save.
    UnstorableTexts finish(QByteArray& file)
    {
        if (m_refused)
            file.resize(0);
        return std::move(m_unstorable);
    }

private:
    char* recordAt(int index) const { return m_image + qsizetype(index) * kRecordSize; }

    // Zeroed bytes for the record, the value then put over the start of them: its place in
    // the image, or a scratch record while the last image's is still to be compared.
    char* startRecord(int index)
    {
        char* record = m_comparing && index < kFirstSpareRecord ? m_scratch : recordAt(index);
        zeroRecord(record);
        return record;
    }

    void finishRecord(int index, const char* record)
    {
        if (record != m_scratch)
            return;
        if (!sameRecord(record, recordAt(index))) {
            copyRecord(recordAt(index), record);
            m_changed.set(std::size_t(index / LastSave::kRecordsPerBlock));
        }
    }

    char* m_image;
    OverLongTexts m_overLong;
    bool m_comparing;
    ChangedBlocks m_changed;
    std::bitset<kRecordCount> m_noted;
    alignas(16) char m_scratch[kRecordSize];
    UnstorableTexts m_unstorable;
    bool m_refused = false;
};

// What the next save builds on: the checksums of records 0..1763 of `image`, those of the
// blocks the encoder found as they were taken from `last` (when it encoded over the image
// `last` describes), the others computed again.
LastSave lastSaveOf(QByteArrayView image, const RecordEncoder& encoder, const LastSave* last)
{
    const bool reuse = last != nullptr;
    LastSave next = reuse ? *last : LastSave{};
    next.noted = encoder.noted();
    if (reuse && encoder.changedBlocks().none())
        return next;
    static const Crc32Joiner joiner(kBlockBytes);
    for (int b = 0; b < LastSave::kBlocks; ++b) {
        if (!reuse || encoder.changedBlocks().test(std::size_t(b)))
            next.blocks[std::size_t(b)] = crc32(image.sliced(b * kBlockBytes, kBlockBytes));
        next.whole = b == 0 ? next.blocks[0] : joiner.join(next.whole, next.blocks[std::size_t(b)]);
    }
    return next;
}

}  // namespace

EncodedStructure encodeDocument(const BibliographyDocument& document, StagingArray& staging,
                                OverLongTexts overLong, QByteArray buffer,
                                const std::optional<LastSave>& lastSave)
{
    // Decided before anything is written: the walk below replaces element 1764.
    const bool extension = spareRecordsAreOurs(staging);
    EncodedStructure encoded;
    // The last image, and the staging array as that save left it: an element that holds what
    // the document holds now has its record in the image already, unless its text was listed.
    const LastSave* last = lastSave && buffer.size() == kFileSize ? &*lastSave : nullptr;
    auto standsAsItWas = [last](int record) {
        return last && !last->noted.test(std::size_t(record));
    };
    encoded.image = std::move(buffer);
    encoded.image.resize(kFileSize);
    RecordEncoder encoder(encoded.image.data(), overLong, last != nullptr);
    // One pass: each element is set from the document and its record written while the text
    // is at hand, with the field it belongs to known instead of looked up.
    auto integer = [&](int record, qint16 value) {
        StructureValue& element = staging[record];
        if (standsAsItWas(record) && element.isInteger() && element.integerValue() == value)
            return;
        element.setInteger(value);
        encoder.integer(record, value);
    };
    auto text = [&](int record, FieldRef field, int slot, const QString& value) {
        StructureValue& element = staging[record];
        if (standsAsItWas(record) && element.holdsString(value))
            return;
        encoder.text(record, value, FieldRecordPlace{field, slot});
        element.shareText(value);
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
    for (int i = carried; i < kRecordCount; ++i) {
        if (!standsAsItWas(i))
            encoder.carry(i, staging[i]);
    }
    encoded.unstorable = encoder.finish(encoded.image);
    if (extension && !encoded.image.isEmpty()) {
        encoded.lastSave = lastSaveOf(encoded.image, encoder, last);
        sealExtension(encoded.image, staging, encoded.lastSave->whole);
    }
    encoded.extensionBlocked = !extension;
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
