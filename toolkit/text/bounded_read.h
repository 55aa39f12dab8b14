#pragma once

#include <QByteArray>
#include <QString>

namespace toolkit {

enum class ReadFailure {
    None,
    CannotRead,  // no such file, no permission, a read error, not a regular file
    TooLarge,  // more than the bound; `bytes` holds the first `limit` of them
};

struct BoundedRead {
    QByteArray bytes;
    ReadFailure failure = ReadFailure::None;
    QString error;  // for the user; names the bound when it was passed
};

// Everything in the regular file at `path` up to `limit` bytes. It reads at most `limit` + 1
// bytes in chunks, so that a file that grows while it is read costs no more memory than the
// bound. Anything else at `path` (a FIFO, whose open would wait for a writer, /dev/zero,
// which never ends, a directory) is refused without being opened.
BoundedRead readBounded(const QString& path, qint64 limit);

// A bound as a user reads it: "64 MiB", "256,000 bytes".
QString describeSize(qint64 bytes);

}  // namespace toolkit
