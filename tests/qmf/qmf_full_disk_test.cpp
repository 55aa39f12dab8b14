// qmf writing to a full disk: every command that writes a file fails with the disk's reason
// and leaves the file that was there as it was, instead of reporting success over an empty
// file.
#include "qmf_fixtures.h"
#include "qmf_in_process.h"

#include "support/printers.h"
#include "support/small_tmpfs.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace qmf_fixtures;
using qmf_in_process::qmf;
using qmf_in_process::QmfRun;

TEST(QmfFullDisk, EveryWriteFailsAndKeepsTheOldFile)
{
    SmallTmpfs disk;
    if (!disk.mount())
        GTEST_SKIP() << "cannot mount a tmpfs here (needs root)";
    QTemporaryDir dir;
    const QString list = dir.filePath(u"good.QMF"_qs);
    writeFile(list, imageOf(everyKind()));
    const QString target = disk.filePath(u"o.rtf"_qs);
    const QByteArray old = "the list written before\n";
    writeFile(target, old);
    ASSERT_TRUE(disk.leaveFreePages(0));

    const QList<QStringList> commands = {
        {u"export"_qs, list, u"--format"_qs, u"text"_qs},
        {u"export"_qs, list, u"--format"_qs, u"rtf"_qs},
        {u"export"_qs, list, u"--format"_qs, u"html"_qs},
        {u"export"_qs, list, u"--format"_qs, u"json"_qs},
        {u"export"_qs, list, u"--format"_qs, u"csl-json"_qs},
        {u"export"_qs, list, u"--format"_qs, u"rtf"_qs, u"--current"_qs},
        {u"check"_qs, list},
        {u"dump"_qs, list},
        {u"import"_qs, dir.filePath(u"in.json"_qs), u"--force"_qs},
    };
    writeFile(dir.filePath(u"in.json"_qs), R"([{"type":"book","title":"New"}])");
    for (const QStringList& command : commands) {
        SCOPED_TRACE(command.join(u' ').toStdString());
        const QmfRun run = qmf(command + QStringList{u"-o"_qs, target});
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err, u"qmf: "_qs + target + u": No space left on device\n"_qs);
        EXPECT_EQ(fileContents(target), old);
        EXPECT_EQ(disk.entries(), QStringList{u"o.rtf"_qs});
    }

    // With room again the same export goes through.
    disk.removeFiller();
    EXPECT_EQ(qmf({u"export"_qs, list, u"--format"_qs, u"rtf"_qs, u"-o"_qs, target}).status, 0);
    EXPECT_TRUE(fileContents(target).startsWith("{\\rtf1"));
}

}  // namespace
