#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace quillmere::styles {

// The bytes of a style or locale file, read only when it is a regular file and only up to
// `limit`: a name in the settings may point at a FIFO, a device or something endless.
// Nothing, with the reason in `error`, otherwise.
std::optional<QByteArray> readStyleFile(const QString& path, qint64 limit, QString* error);

}  // namespace quillmere::styles
