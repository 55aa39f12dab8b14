#include "structure_writer.h"

#include "staging_fill.h"
#include "structure_extension.h"
#include "structure_layout.h"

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

}  // namespace

EncodedStructure encodeStagingArray(const StagingArray& staging, OverLongTexts overLong)
{
    EncodedStructure encoded;
    encoded.unstorable = encodeStagingArrayInto(staging, overLong, encoded.image);
    return encoded;
}

UnstorableTexts encodeStagingArrayInto(const StagingArray& staging, OverLongTexts overLong,
                                       QByteArray& file)
{
    UnstorableTexts unstorable;
    file.resize(kFileSize);
    char* const image = file.data();
    bool refused = false;
    for (int i = 0; i < kRecordCount; ++i) {
        const StructureValue& value = staging[i];
        char* record = image + qsizetype(i) * kRecordSize;
        if (!value.isText()) {
            // Each byte is written once: the value, then its record's filler.
            std::fill_n(record, kRecordSize, '\0');
            putStructureRecord(record, value, {});
            continue;
        }
        // The bytes go straight into their place, as many as the record holds; with one byte
        // a character, a text too long is cut at a character boundary.
        const toolkit::Windows1252Written text =
            toolkit::writeWindows1252(value.textView(), record + kTextOffset, kMaxTextBytes);
        const bool tooLong = text.length > kMaxTextBytes;
        if (const std::optional<FieldRecordPlace> place = fieldAtRecord(i)) {
            using Reason = UnstorableText::Reason;
            if (tooLong)
                noteOnce(unstorable, {place->field, place->slot, Reason::TooLong});
            if (!text.exact)
                noteOnce(unstorable, {place->field, place->slot, Reason::Replaced});
        }
        if (tooLong)
            refused = refused || overLong == OverLongTexts::Refuse;
        const int length = int(std::min<qsizetype>(text.length, kMaxTextBytes));
        putTextRecordHeader(record, length);
        std::fill(record + kTextOffset + length, record + kRecordSize, '\0');
    }
    if (refused)
        file.resize(0);  // keeps the buffer for the next save
    return unstorable;
}

EncodedStructure encodeDocument(const BibliographyDocument& document, StagingArray& staging,
                                OverLongTexts overLong, QByteArray buffer)
{
    fillStagingArray(document, staging);
    const bool extension = fillExtensionRecords(document, staging);
    EncodedStructure encoded;
    encoded.image = std::move(buffer);
    encoded.unstorable = encodeStagingArrayInto(staging, overLong, encoded.image);
    if (extension && !encoded.image.isEmpty())
        sealExtension(encoded.image, staging);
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
