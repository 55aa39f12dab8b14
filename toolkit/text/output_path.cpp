#include "output_path.h"

#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

namespace toolkit {
namespace {

// What stands at a path that is not a regular file, as a user would call it.
QString kindOf(mode_t mode)
{
    if (S_ISDIR(mode))
        return QStringLiteral("a directory");
    if (S_ISCHR(mode))
        return QStringLiteral("a character device");
    if (S_ISBLK(mode))
        return QStringLiteral("a block device");
    if (S_ISFIFO(mode))
        return QStringLiteral("a FIFO");
    if (S_ISSOCK(mode))
        return QStringLiteral("a socket");
    return QStringLiteral("something");
}

}  // namespace

std::optional<QString> outputPathProblem(const QString& path)
{
    // stat() follows links: a link to a device is a device. A path that cannot be looked at
    // (nothing there, a link to nothing, no permission) is left to the write to report.
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0 || S_ISREG(status.st_mode))
        return std::nullopt;
    return QStringLiteral("is %1, not a regular file; nothing written").arg(kindOf(status.st_mode));
}

bool pathIsTaken(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

}  // namespace toolkit
