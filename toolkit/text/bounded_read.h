#pragma once

#include <QByteArray>
#include <QString>

namespace toolkit {

enum class ReadFailure {
    None,
    CannotRead,  // no such file, no permission, a read error
    TooLarge,  // more than the bound; `bytes` holds the first `limit` of them
};

struct BoundedRead {
    QByteArray bytes;
    ReadFailure failure = ReadFailure::None;
    QString error;  // for the user; names the bound when it was passed
};

// Everything at `path` up to `limit` bytes: a regular file, a FIFO, a character device.
// It reads at most `limit` + 1 bytes in chunks, so that an endless input (/dev/zero, a pipe
// that never closes its end) costs no more memory than the bound.
BoundedRead readBounded(const QString& path, qint64 limit);

// A bound as a user reads it: "64 MiB", "256,000 bytes".
QString describeSize(qint64 bytes);

}  // namespace toolkit
