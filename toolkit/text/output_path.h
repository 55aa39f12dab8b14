#pragma once

#include <QString>

#include <optional>

namespace toolkit {

// What stands at `path` when it is not a regular file, as "is a FIFO, not a regular file":
// a directory, a device, a FIFO or a socket, also through a symbolic link. Nothing for a
// regular file, and nothing when the path cannot be looked at (nothing there, a link to
// nothing, no permission), which is left to the open to report.
std::optional<QString> notARegularFile(const QString& path);
// The same for a file that is open already.
std::optional<QString> notARegularFile(int descriptor);

// Why a whole file must not be written at `path`: something is there that is not a regular
// file, and replacing it with a file would destroy it or hang. Nothing when the path is free
// or names a regular file, also through a symbolic link, and so may be replaced.
std::optional<QString> outputPathProblem(const QString& path);

}  // namespace toolkit
