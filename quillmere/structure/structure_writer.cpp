#include "structure_writer.h"

#include "staging_fill.h"
#include "structure_extension.h"
#include "structure_layout.h"

#include "toolkit/text/file_save.h"
#include "toolkit/text/windows1252.h"

#include <QSaveFile>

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
    encoded.image = QByteArray(kFileSize, '\0');
    bool refused = false;
    for (int i = 0; i < kRecordCount; ++i) {
        const StructureValue& value = staging[i];
        char* record = encoded.image.data() + qsizetype(i) * kRecordSize;
        if (!value.isText()) {
            putStructureRecord(record, value, {});
            continue;
        }
        toolkit::Windows1252Text text = toolkit::toWindows1252(value.textValue());
        const bool tooLong = text.bytes.size() > kMaxTextBytes;
        if (const std::optional<FieldRecordPlace> place = fieldAtRecord(i)) {
            using Reason = UnstorableText::Reason;
            if (tooLong)
                noteOnce(encoded.unstorable, {place->field, place->slot, Reason::TooLong});
            if (!text.exact)
                noteOnce(encoded.unstorable, {place->field, place->slot, Reason::Replaced});
        }
        if (tooLong) {
            refused = refused || overLong == OverLongTexts::Refuse;
            // One byte a character: cutting the bytes cuts at a character boundary.
            text.bytes.truncate(kMaxTextBytes);
        }
        putStructureRecord(record, value, text.bytes);
    }
    if (refused)
        encoded.image.clear();
    return encoded;
}

EncodedStructure encodeDocument(const BibliographyDocument& document, StagingArray& staging,
                                OverLongTexts overLong)
{
    fillStagingArray(document, staging);
    const bool extension = fillExtensionRecords(document, staging);
    EncodedStructure encoded = encodeStagingArray(staging, overLong);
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
