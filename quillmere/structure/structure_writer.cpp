#include "structure_writer.h"

#include "structure_layout.h"
#include "unstorable_texts.h"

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

WriteStatus writeStagingArray(const StagingArray& staging, QIODevice& device,
                              OverLongTexts overLong)
{
    // Encoded whole first: a refused text must leave the device untouched.
    const std::optional<QByteArray> image = encodeStagingArray(staging, overLong);
    if (!image)
        return WriteStatus::TextTooLong;
    return device.write(*image) == image->size() ? WriteStatus::Written : WriteStatus::DeviceFailed;
}

FileWriteResult writeStructureFile(QSaveFile& file, const StagingArray& staging,
                                   OverLongTexts overLong)
{
    if (!file.open(QIODevice::WriteOnly))
        return {false, file.errorString()};
    const WriteStatus status = writeStagingArray(staging, file, overLong);
    if (status != WriteStatus::Written) {
        const QString error = status == WriteStatus::TextTooLong
                                  ? QStringLiteral("A text is too long for its record.")
                                  : file.errorString();
        file.cancelWriting();
        file.commit();   // discards the temporary file
        return {false, error};
    }
    if (!file.commit())
        return {false, file.errorString()};
    return {true, {}};
}

FileWriteResult writeStructureFile(const QString& path, const StagingArray& staging,
                                   OverLongTexts overLong)
{
    QSaveFile file(path);
    return writeStructureFile(file, staging, overLong);
}

}  // namespace quillmere
