#include "style_file.h"

#include "toolkit/text/bounded_read.h"

#include <QFileInfo>

namespace quillmere::styles {

std::optional<QByteArray> readStyleFile(const QString& path, qint64 limit, QString* error)
{
    // Opening a FIFO would wait for a writer: only a regular file is opened at all.
    const QFileInfo info(path);
    if (info.exists() && !info.isFile()) {
        *error = QStringLiteral("not a regular file");
        return std::nullopt;
    }
    toolkit::BoundedRead read = toolkit::readBounded(path, limit);
    if (read.failure != toolkit::ReadFailure::None) {
        *error = read.error;
        return std::nullopt;
    }
    return std::move(read.bytes);
}

}  // namespace quillmere::styles
