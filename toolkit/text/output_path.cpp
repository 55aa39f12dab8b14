#include "output_path.h"

#include <QFile>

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

std::optional<QString> problemOf(int statResult, const struct stat& status)
{
    if (statResult != 0 || S_ISREG(status.st_mode))
        return std::nullopt;
    return QStringLiteral("is %1, not a regular file").arg(kindOf(status.st_mode));
}

}  // namespace

std::optional<QString> notARegularFile(const QString& path)
{
    // stat() follows links: a link to a device is a device.
    struct stat status {};
    return problemOf(::stat(QFile::encodeName(path).constData(), &status), status);
}

std::optional<QString> notARegularFile(int descriptor)
{
    struct stat status {};
    return problemOf(::fstat(descriptor, &status), status);
}

std::optional<QString> outputPathProblem(const QString& path)
{
    const std::optional<QString> problem = notARegularFile(path);
    if (!problem)
        return std::nullopt;
    return *problem + QStringLiteral("; nothing written");
}

}  // namespace toolkit
