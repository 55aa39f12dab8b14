#include "structure_writer.h"

#include "structure_layout.h"
#include "unstorable_texts.h"

#include "toolkit/file_save.h"

#include <QSaveFile>

namespace quillmere {
namespace {

std::optional<QByteArray> encodeElement(const StructureValue& value, OverLongTexts overLong)
{
    std::optional<QByteArray> record = EncodeStructureRecord(value);
    if (!record && overLong == OverLongTexts::Shorten)
        record = EncodeStructureRecord(StructureValue::text(shortenToRecord(value.textValue())));
    return record;
}

}  // namespace

std::optional<QByteArray> encodeStagingArray(const StagingArray& staging, OverLongTexts overLong)
{
    QByteArray image;
    image.reserve(kFileSize);
    for (int i = 0; i < kRecordCount; ++i) {
        const std::optional<QByteArray> record = encodeElement(staging[i], overLong);
        if (!record)
            return std::nullopt;
        image.append(*record);
    }
    return image;
}

FileWriteResult writeStructureFile(QSaveFile& file, const StagingArray& staging,
                                   OverLongTexts overLong)
{
    // Encoded whole first: a refused text must leave the disk untouched.
    const std::optional<QByteArray> image = encodeStagingArray(staging, overLong);
    if (!image)
        return {false, QStringLiteral("A text is too long for its record.")};
    const toolkit::SaveResult saved = toolkit::saveWholeFile(file, *image);
    return {saved.saved, saved.error};
}

FileWriteResult writeStructureFile(const QString& path, const StagingArray& staging,
                                   OverLongTexts overLong)
{
    QSaveFile file(path);
    return writeStructureFile(file, staging, overLong);
}

}  // namespace quillmere
