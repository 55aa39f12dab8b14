#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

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

struct FileWriteResult {
    bool written = false;
    QString error;   // why not, for the user
};

// Writes the staging array to a temporary file beside the target and puts it in the
// target's place only once all 256,000 bytes are on disk, so that a failure at any point (a
// full disk on the last byte too) leaves the file that was there before as it was. A target
// that is not a regular file is refused. `file` names the target and is not open.
FileWriteResult writeStructureFile(QSaveFile& file, const StagingArray& staging,
                                   OverLongTexts overLong);
FileWriteResult writeStructureFile(const QString& path, const StagingArray& staging,
                                   OverLongTexts overLong);

}  // namespace quillmere
