#include "bounded_read.h"

#include <QFile>
#include <QLocale>

#include <algorithm>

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
    QFile file(path);
    // Unbuffered: nothing is read ahead of what the loop asks for.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return {{}, ReadFailure::CannotRead, file.errorString()};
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
