#include "style_file.h"

#include "toolkit/text/bounded_read.h"

namespace quillmere::styles {

std::optional<QByteArray> readStyleFile(const QString& path, qint64 limit, QString* error)
{
    // A bounded read opens regular files only: a FIFO would wait for a writer for good.
    toolkit::BoundedRead read = toolkit::readBounded(path, limit);
    if (read.failure != toolkit::ReadFailure::None) {
        *error = read.error;
        return std::nullopt;
    }
    return std::move(read.bytes);
}

}  // namespace quillmere::styles
