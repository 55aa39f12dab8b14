// Output paths that must not be replaced, saves that keep the old file when the disk fails
// them, and reads that take regular files only and stop at their bound.
#include "support/file_nodes.h"
#include "support/fixtures/file_contents.h"
#include "support/printers.h"
#include "toolkit/text/bounded_read.h"
#include "toolkit/text/file_save.h"
#include "toolkit/text/output_path.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <future>

#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

// Set while a test has the disk fail every sync with this error.
std::atomic<int> failingSyncError{0};

}  // namespace

// Stands in for the C library's fdatasync in this test program: the linker takes a program's
// own definition first, for our code and for Qt's alike. A device that fails its syncs on
// demand needs root; this needs nothing.
extern "C" int fdatasync(int descriptor)
{
    if (const int error = failingSyncError.load()) {
        errno = error;
        return -1;
    }
    return int(::syscall(SYS_fdatasync, descriptor));
}

namespace {

// Has every sync fail with `error` while it lives.
class FailingSync {
public:
    explicit FailingSync(int error) { failingSyncError = error; }
    ~FailingSync() { failingSyncError = 0; }
    FailingSync(const FailingSync&) = delete;
    FailingSync& operator=(const FailingSync&) = delete;
};

using namespace file_nodes;

class FileServicesTest : public ::testing::Test {
protected:
    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }

    QString writtenFile(const char* name, const QByteArray& bytes) const
    {
        QFile file(path(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }

    QTemporaryDir dir;
};

TEST_F(FileServicesTest, FreePathsAndRegularFilesMayBeWritten)
{
    const QString regular = writtenFile("regular", "old");
    ASSERT_TRUE(QFile::link(regular, path("link-to-regular")));
    ASSERT_TRUE(QFile::link(path("nowhere"), path("dangling")));
    for (const QString& usable :
         {regular, path("link-to-regular"), path("missing"), path("dangling")})
        EXPECT_EQ(toolkit::outputPathProblem(usable), std::nullopt) << usable.toStdString();
}

TEST_F(FileServicesTest, SaveTheDiskCannotSyncKeepsTheOldFileAndSaysWhy)
{
    const QString target = writtenFile("o.QMF", "the file saved before");
    {
        const FailingSync failing(EIO);
        const toolkit::SaveResult result = toolkit::saveWholeFile(target, "new bytes");
        EXPECT_FALSE(result.saved);
        EXPECT_EQ(result.error, QStringLiteral("Input/output error"));
    }
    EXPECT_EQ(fileContents(target), "the file saved before");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("o.QMF")});

    EXPECT_TRUE(toolkit::saveWholeFile(target, "new bytes").saved);
    EXPECT_EQ(fileContents(target), "new bytes");
}

TEST_F(FileServicesTest, ReadStopsOneBytePastItsBound)
{
    constexpr qint64 kLimit = 256000;
    const QByteArray whole(kLimit, 'r');
    const toolkit::BoundedRead fits = toolkit::readBounded(writtenFile("fits", whole), kLimit);
    EXPECT_EQ(fits.failure, toolkit::ReadFailure::None);
    EXPECT_EQ(fits.bytes, whole);

    const toolkit::BoundedRead over =
        toolkit::readBounded(writtenFile("over", whole + 'x'), kLimit);
    EXPECT_EQ(over.failure, toolkit::ReadFailure::TooLarge);
    EXPECT_EQ(over.error, QStringLiteral("larger than 256,000 bytes, the most that is read"));
    EXPECT_EQ(over.bytes.size(), kLimit);

    const toolkit::BoundedRead missing = toolkit::readBounded(path("missing"), kLimit);
    EXPECT_EQ(missing.failure, toolkit::ReadFailure::CannotRead);
    EXPECT_FALSE(missing.error.isEmpty());
}

// A FIFO without a writer would hold the open for good: the read runs on a thread of its own
// and, when it has not come back in time, is let go by a writer that closes at once.
toolkit::BoundedRead readWithoutWaitingForAWriter(const QString& fifo)
{
    auto read = std::async(std::launch::async, [&] { return toolkit::readBounded(fifo, 1024); });
    if (read.wait_for(std::chrono::seconds(10)) == std::future_status::timeout) {
        ADD_FAILURE() << "the read waited for a writer";
        ::close(::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK));
    }
    return read.get();
}

// Each is refused as it is, "is a FIFO, not a regular file", for a read before it is opened
// and for a save before anything is written.
TEST_F(FileServicesTest, AnythingButARegularFileIsNeitherReadNorReplaced)
{
    ASSERT_TRUE(makeFifo(path("fifo")));
    ASSERT_TRUE(makeSocket(path("socket")));
    ASSERT_TRUE(QFile::link(path("fifo"), path("link-to-fifo")));
    struct Case {
        QString path;
        const char* kind;
    };
    const Case cases[] = {
        {path("fifo"), "a FIFO"},
        {path("link-to-fifo"), "a FIFO"},
        {path("socket"), "a socket"},
        {dir.path(), "a directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        const QString problem =
            QStringLiteral("is %1, not a regular file").arg(QLatin1StringView(c.kind));
        const toolkit::BoundedRead read = c.path.contains(QStringLiteral("fifo"))
                                              ? readWithoutWaitingForAWriter(c.path)
                                              : toolkit::readBounded(c.path, 1024);
        EXPECT_EQ(read.failure, toolkit::ReadFailure::CannotRead);
        EXPECT_EQ(read.error, problem);
        EXPECT_TRUE(read.bytes.isEmpty());

        const QString written = problem + QStringLiteral("; nothing written");
        EXPECT_EQ(toolkit::outputPathProblem(c.path), written);
        const toolkit::SaveResult result = toolkit::saveWholeFile(c.path, "bytes");
        EXPECT_FALSE(result.saved);
        EXPECT_EQ(result.error, written);
    }
    EXPECT_TRUE(isFifo(path("fifo")));
    // Devices are only looked at, never written: the check stands between any save and them.
    EXPECT_EQ(toolkit::readBounded(QStringLiteral("/dev/zero"), 1024).error,
              QStringLiteral("is a character device, not a regular file"));
    EXPECT_EQ(toolkit::outputPathProblem(QStringLiteral("/dev/null")),
              QStringLiteral("is a character device, not a regular file; nothing written"));

    // A link to a regular file is read through.
    ASSERT_TRUE(QFile::link(writtenFile("regular", "twelve bytes"), path("link-to-regular")));
    EXPECT_EQ(toolkit::readBounded(path("link-to-regular"), 1024).bytes, "twelve bytes");
}

}  // namespace
