#include "file_save.h"

#include "output_path.h"

#include <QSaveFile>

#include <cerrno>

#include <unistd.h>

namespace toolkit {
namespace {

// Every byte handed to the file without a buffer in between. A buffered QFileDevice keeps
// small writes back until it is closed, and on this Qt commit() then loses the error of
// that last flush: a full disk would leave an empty file and a success. A write the disk
// takes only in part is given the rest again, so that the failure comes with its reason.
bool writeAll(QSaveFile& file, QByteArrayView bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const qint64 written = file.write(bytes.data() + done, bytes.size() - done);
        if (written <= 0)
            return false;
        done += written;
    }
    return true;
}

// The bytes on the disk itself, not only in the system's cache: commit() syncs too but
// ignores a failure, and renames a file the disk may never have taken (EIO) over the good one.
std::optional<QString> syncProblem(const QSaveFile& file)
{
    if (::fdatasync(file.handle()) == 0)
        return std::nullopt;
    return qt_error_string(errno);
}

// Throws the temporary file away, leaving the target as it was.
void discard(QSaveFile& file)
{
    file.cancelWriting();
    file.commit();
}

}  // namespace

SaveResult saveWholeFile(QSaveFile& file, QByteArrayView bytes)
{
    if (const std::optional<QString> problem = outputPathProblem(file.fileName()))
        return {false, *problem};
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return {false, file.errorString()};
    if (!writeAll(file, bytes) || !file.flush()) {
        const QString error = file.errorString();
        discard(file);
        return {false, error};
    }
    if (const std::optional<QString> problem = syncProblem(file)) {
        discard(file);
        return {false, *problem};
    }
    if (!file.commit())
        return {false, file.errorString()};
    return {true, {}};
}

SaveResult saveWholeFile(const QString& path, QByteArrayView bytes)
{
    QSaveFile file(path);
    return saveWholeFile(file, bytes);
}

}  // namespace toolkit
