#pragma once

#include <QFile>
#include <QString>

#include <csignal>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <fcntl.h>

// Files that are not regular files, made in a test's own folder.
namespace file_nodes {

inline bool makeFifo(const QString& path)
{
    return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
}

// A listening-free Unix socket bound to `path`; the socket itself stays open (and its file
// in place) until the process ends, which is all a test of the path needs.
inline bool makeSocket(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    sockaddr_un address{};
    if (name.size() >= qsizetype(sizeof(address.sun_path)))
        return false;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, name.constData(), name.size());
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    return fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
}

// The same device as /dev/null under another name; needs root.
inline bool makeNullDevice(const QString& path)
{
    return ::mknod(QFile::encodeName(path).constData(), S_IFCHR | 0600, makedev(1, 3)) == 0;
}

inline bool isCharacterDevice(const QString& path)
{
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 && S_ISCHR(status.st_mode);
}

inline bool isFifo(const QString& path)
{
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 && S_ISFIFO(status.st_mode);
}

// Writes `first`, then zeros, into the FIFO at `path` until its reader goes away; returns
// then. Run it on a thread of its own: the open waits for a reader. Writing to a closed pipe
// must give EPIPE, not end the test, so SIGPIPE is ignored.
inline void feedUntilClosed(const QString& path, const QByteArray& first = {})
{
    std::signal(SIGPIPE, SIG_IGN);
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY);
    if (fd < 0)
        return;
    qsizetype done = 0;
    while (done < first.size()) {
        const ssize_t written = ::write(fd, first.constData() + done, first.size() - done);
        if (written <= 0)
            break;
        done += written;
    }
    const char zeros[4096] = {};
    while (done == first.size() && ::write(fd, zeros, sizeof zeros) > 0) {}
    ::close(fd);
}

}  // namespace file_nodes
