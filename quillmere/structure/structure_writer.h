#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

class QIODevice;
class QSaveFile;

namespace quillmere {

class StagingArray;

// What to do with a text longer than its record can hold.
enum class OverLongTexts {
    Refuse,    // write nothing at all
    Shorten,   // write it cut to fit, and every other record as it is
};

// The 256,000 bytes of a whole file; nothing when a text is too long and `overLong` is Refuse.
std::optional<QByteArray> encodeStagingArray(const StagingArray& staging, OverLongTexts overLong);

enum class WriteStatus { Written, TextTooLong, DeviceFailed };

// Writes records 0..1999 from elements 0..1999, 128 bytes each, to an open device. A text too
// long for its record, with `overLong` Refuse, stops the write before anything reaches the
// device.
WriteStatus writeStagingArray(const StagingArray& staging, QIODevice& device,
                              OverLongTexts overLong);

struct FileWriteResult {
    bool written = false;
    QString error;   // why not, for the user
};

// Writes the staging array to a temporary file beside the target and puts it in the
// target's place only once all 256,000 bytes are on disk, so that a failure at any point
// leaves the file that was there before as it was. `file` names the target and is not open.
FileWriteResult writeStructureFile(QSaveFile& file, const StagingArray& staging,
                                   OverLongTexts overLong);
FileWriteResult writeStructureFile(const QString& path, const StagingArray& staging,
                                   OverLongTexts overLong);

}  // namespace quillmere
