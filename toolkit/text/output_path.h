#pragma once

#include <QString>

#include <optional>

namespace toolkit {

// Why a whole file must not be written at `path`: something is there that is not a regular
// file (a directory, a device, a FIFO, a socket), and replacing it with a file would destroy
// it or hang. Nothing when the path is free or names a regular file, also through a symbolic
// link, and so may be replaced.
std::optional<QString> outputPathProblem(const QString& path);

// Whether anything at all goes by that name, a symbolic link that leads nowhere included:
// writing "there" would create the file the link points to, somewhere else.
bool pathIsTaken(const QString& path);

}  // namespace toolkit
