// Whole-file saves on a tmpfs that runs out of room: a save the disk cannot hold fails with
// the disk's reason and leaves the file that was there byte for byte, with nothing beside it.
#include "support/fixtures/file_contents.h"
#include "support/printers.h"
#include "support/small_tmpfs.h"
#include "toolkit/text/file_save.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

const QByteArray kOldContents("the source saved before\n");

class FullDiskSaveTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!disk.mount())
            GTEST_SKIP() << "cannot mount a tmpfs here (needs root)";
        target = disk.filePath(QStringLiteral("o.rtf"));
        QFile old(target);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        ASSERT_EQ(old.write(kOldContents), kOldContents.size());
    }

    SmallTmpfs disk;
    QString target;
};

TEST_F(FullDiskSaveTest, SaveThatDoesNotFitKeepsTheOldFileAndSaysWhy)
{
    // Sizes around the 16 KiB write buffer of Qt's files, and one byte past a page so that
    // one page fewer is room for all but the last byte.
    constexpr qint64 kBuffer = 16 * 1024;
    for (const qint64 size : {qint64(1), kBuffer - 1, kBuffer + 1, 50 * disk.pageSize() + 1}) {
        const QByteArray bytes(size, 'n');
        const qint64 needed = disk.pagesFor(size);
        // No room at all, and room for all but the last byte.
        std::vector<qint64> freePages{0};
        if (needed > 1)
            freePages.push_back(needed - 1);
        for (const qint64 free : freePages) {
            SCOPED_TRACE(testing::Message() << size << " bytes, " << free << " pages free");
            ASSERT_TRUE(disk.leaveFreePages(free));
            const toolkit::SaveResult result = toolkit::saveWholeFile(target, bytes);
            EXPECT_FALSE(result.saved);
            EXPECT_EQ(result.error, QStringLiteral("No space left on device"));
            EXPECT_EQ(fileContents(target), kOldContents);
            EXPECT_EQ(disk.entries(), QStringList{QStringLiteral("o.rtf")});
        }
        SCOPED_TRACE(testing::Message() << size << " bytes with room for them");
        ASSERT_TRUE(disk.leaveFreePages(needed));
        EXPECT_TRUE(toolkit::saveWholeFile(target, bytes).saved);
        EXPECT_EQ(fileContents(target), bytes);
        disk.removeFiller();
        ASSERT_TRUE(toolkit::saveWholeFile(target, kOldContents).saved);
    }
}

}  // namespace
