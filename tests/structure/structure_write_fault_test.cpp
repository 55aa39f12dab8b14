// Saving where the disk lets it down: the file that was there must survive byte for byte,
// no temporary file may stay behind, and the caller must hear of the failure.
#include "quillmere/document/bibliography_document.h"
#include "quillmere/structure/structure_layout.h"
#include "quillmere/structure/structure_writer.h"
#include "support/fixtures/file_contents.h"
#include "support/fixtures/structure_fixtures.h"
#include "support/printers.h"
#include "support/small_tmpfs.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSaveFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace quillmere;
using structure_fixtures::imageOf;

namespace {

const QByteArray kOldContents("the bibliography saved before");

// A save file whose device refuses everything after its first `allowed` bytes.
class FailingSaveFile final : public QSaveFile {
public:
    FailingSaveFile(const QString& name, qint64 allowed)
        : QSaveFile(name)
        , m_left(allowed)
    {
    }

protected:
    qint64 writeData(const char* data, qint64 length) override
    {
        if (m_left <= 0)
            return -1;
        const qint64 written = QSaveFile::writeData(data, std::min(length, m_left));
        m_left -= written;
        return written;
    }

private:
    qint64 m_left;
};

bool run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    return process.waitForFinished() && process.exitStatus() == QProcess::NormalExit
           && process.exitCode() == 0;
}

class WriteFaultTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        image = imageOf(BibliographyDocument());
        target = dir.filePath(QStringLiteral("kept.QMF"));
    }

    void TearDown() override
    {
        if (mounted)
            run(QStringLiteral("umount"), {dir.path()});
    }

    // A small filesystem of its own over the test's folder; false where that is not possible.
    bool mountTmpfs(const QString& size)
    {
        mounted = run(QStringLiteral("mount"),
                      {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                       QStringLiteral("size=") + size, QStringLiteral("tmpfs"), dir.path()});
        return mounted;
    }

    void writeOldFile()
    {
        QFile file(target);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(kOldContents), kOldContents.size());
    }

    void expectOldFileAlone()
    {
        QFile file(target);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), kOldContents);
        const QStringList left = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
        EXPECT_EQ(left, QStringList{QStringLiteral("kept.QMF")});
    }

    QTemporaryDir dir;
    QByteArray image;
    QString target;
    bool mounted = false;
};

TEST_F(WriteFaultTest, DeviceThatFailsPartWayLeavesTheOldFile)
{
    writeOldFile();
    for (const qint64 allowed : {qint64(0), qint64(1000), qint64(kFileSize - 1)}) {
        SCOPED_TRACE(allowed);
        FailingSaveFile file(target, allowed);
        const FileWriteResult result = writeStructureFile(file, image);
        EXPECT_FALSE(result.written);
        EXPECT_FALSE(result.error.isEmpty());
        expectOldFileAlone();
    }
}

TEST_F(WriteFaultTest, FullDiskLeavesTheOldFile)
{
    if (!mountTmpfs(QStringLiteral("300k")))
        GTEST_SKIP() << "cannot mount a tmpfs here (needs root)";
    writeOldFile();
    // Fill the disk so that the 256,000 bytes cannot fit beside the old file.
    QFile filler(dir.filePath(QStringLiteral("filler")));
    ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
    filler.write(QByteArray(100 * 1024, 'f'));
    filler.close();

    const FileWriteResult result = writeStructureFile(target, image);
    EXPECT_FALSE(result.written);
    EXPECT_FALSE(result.error.isEmpty());
    ASSERT_TRUE(QFile::remove(filler.fileName()));
    expectOldFileAlone();

    // With room again the same save goes through.
    EXPECT_TRUE(writeStructureFile(target, image).written);
    EXPECT_EQ(QFileInfo(target).size(), kFileSize);
}

TEST_F(WriteFaultTest, ReadOnlyPlaceLeavesTheOldFile)
{
    if (!mountTmpfs(QStringLiteral("1m")))
        GTEST_SKIP() << "cannot mount a tmpfs here (needs root)";
    writeOldFile();
    ASSERT_TRUE(run(QStringLiteral("mount"),
                    {QStringLiteral("-o"), QStringLiteral("remount,ro"), dir.path()}));
    const FileWriteResult result = writeStructureFile(target, image);
    EXPECT_FALSE(result.written);
    EXPECT_FALSE(result.error.isEmpty());
    expectOldFileAlone();
}

TEST_F(WriteFaultTest, DiskFullBeforeTheLastPageLeavesTheOldFileAndSaysWhy)
{
    SmallTmpfs disk;
    if (!disk.mount())
        GTEST_SKIP() << "cannot mount a tmpfs here (needs root)";
    target = disk.filePath(QStringLiteral("kept.QMF"));
    writeOldFile();
    // No room at all, and room for everything up to the last page of the 256,000 bytes.
    const qint64 needed = disk.pagesFor(kFileSize);
    for (const qint64 free : {qint64(0), needed - 1}) {
        SCOPED_TRACE(free);
        ASSERT_TRUE(disk.leaveFreePages(free));
        const FileWriteResult result = writeStructureFile(target, image);
        EXPECT_FALSE(result.written);
        EXPECT_EQ(result.error, QStringLiteral("No space left on device"));
        EXPECT_EQ(fileContents(target), kOldContents);
        EXPECT_EQ(disk.entries(), QStringList{QStringLiteral("kept.QMF")});
    }
    ASSERT_TRUE(disk.leaveFreePages(needed));
    EXPECT_TRUE(writeStructureFile(target, image).written);
    EXPECT_EQ(QFileInfo(target).size(), kFileSize);
}

}  // namespace
