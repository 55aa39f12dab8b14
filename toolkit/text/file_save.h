#pragma once

#include <QByteArrayView>
#include <QString>

class QSaveFile;

namespace toolkit {

struct SaveResult {
    bool saved = false;
    QString error;  // why not, for the user ("No space left on device")
};

// Puts `bytes` in the place of the file at `path` in one step: they go to a temporary file
// beside it, which replaces the target only once every byte has been accepted by the disk and
// the disk has said that they are on it.
// On any failure the file that was there before stays byte for byte as it was and no
// temporary file is left. A path that holds something other than a regular file is refused
// before anything is written.
SaveResult saveWholeFile(const QString& path, QByteArrayView bytes);
// The same through a save file that names the target and is not open yet.
SaveResult saveWholeFile(QSaveFile& file, QByteArrayView bytes);

}  // namespace toolkit
