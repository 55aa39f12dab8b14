#include "bounded_read.h"

#include "output_path.h"

#include <QFile>
#include <QLocale>

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

namespace toolkit {
namespace {

constexpr qint64 kChunkSize = 64 * 1024;
constexpr qint64 kMebibyte = 1024 * 1024;

}  // namespace

QString describeSize(qint64 bytes)
{
    if (bytes >= kMebibyte && bytes % kMebibyte == 0)
        return QStringLiteral("%1 MiB").arg(bytes / kMebibyte);
    return QStringLiteral("%1 bytes").arg(QLocale(QLocale::English).toString(bytes));
}

BoundedRead readBounded(const QString& path, qint64 limit)
{
    // Looked at before it is opened: opening a FIFO waits for a writer that may never come, and
    // opening a device can itself do something.
    if (const std::optional<QString> problem = notARegularFile(path))
        return {{}, ReadFailure::CannotRead, *problem};
    // Without blocking, so that a FIFO put in the file's place since cannot hold the open
    // either; the open file is then looked at once more.
    const int descriptor =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (descriptor < 0)
        return {{}, ReadFailure::CannotRead, qt_error_string(errno)};
    if (const std::optional<QString> problem = notARegularFile(descriptor)) {
        ::close(descriptor);
        return {{}, ReadFailure::CannotRead, *problem};
    }
    QFile file;
    // Unbuffered: nothing is read ahead of what the loop asks for.
    if (!file.open(descriptor, QIODevice::ReadOnly | QIODevice::Unbuffered,
                   QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        return {{}, ReadFailure::CannotRead, file.errorString()};
    }
    QByteArray bytes;
    while (bytes.size() <= limit) {
        const qsizetype before = bytes.size();
        const qint64 wanted = std::min(kChunkSize, limit + 1 - before);
        bytes.resize(before + wanted);
        const qint64 got = file.read(bytes.data() + before, wanted);
        if (got < 0)
            return {{}, ReadFailure::CannotRead, file.errorString()};
        bytes.resize(before + got);
        if (got == 0)
            return {bytes, ReadFailure::None, {}};
    }
    bytes.resize(limit);
    const QString error =
        QStringLiteral("larger than %1, the most that is read").arg(describeSize(limit));
    return {bytes, ReadFailure::TooLarge, error};
}

}  // namespace toolkit
