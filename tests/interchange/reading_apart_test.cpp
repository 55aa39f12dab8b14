// Reading a bibliography in a child process: the real qmf gives what reading in-process gives,
// and a child that crashes, hangs, ends early or runs out of memory gives a plain problem.
#include "interchange_fixtures.h"

#include "quillmere/interchange/address_sanitizer.h"
#include "quillmere/interchange/reading_apart.h"

#include "support/printers.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace quillmere::interchange;
using namespace interchange_fixtures;

// 1 GiB and 60 seconds. The crash case below depends on the first number, since its verdict spells
// the limit out as 1024 MiB.
const ReadingLimits kGenerous{1024 * 1024 * 1024, 60};

// The real program from the build. With QUILLMERE_BIN_DIR unset this gives "/qmf", so the tests
// that use it need the variable set.
QString qmf() { return qEnvironmentVariable("QUILLMERE_BIN_DIR") + u"/qmf"_qs; }

class ReadingApart : public ::testing::Test {
protected:
    // EXPECT rather than ASSERT, because an ASSERT cannot return from a function that gives a
    // value. The QFile closes as it leaves scope, so the bytes are on disk before a child process
    // opens the path.
    QString file(const char* name, const QByteArray& bytes) const
    {
        const QString path = dir.filePath(QString::fromLatin1(name));
        QFile out(path);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
        return path;
    }
    // A stand-in for qmf that does what the script says.
    QString child(const char* name, const QByteArray& script) const
    {
        // The script is written and closed before it is run: Linux refuses to execute a file that
        // is still open for writing. The execute permission is needed too, as the path is started
        // as a program.
        const QString path = file(name, "#!/bin/sh\n" + script + "\n");
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return path;
    }

    QTemporaryDir dir;
};

TEST_F(ReadingApart, QmfGivesWhatReadingHereGives)
{
    // E9 and FC are é and ü in Windows-1252 but invalid UTF-8 where they stand here, which forces
    // the fallback. The second record has a type and nothing else, so problems as well as items
    // are compared.
    const QByteArray latin1 = "TY  - JOUR\nTI  - Caf\xE9 au lait\nAU  - M\xFCller, J\nPY  - 2000\n"
                              "ER  - \nTY  - JOUR\nER  - \n";
    const QString path = file("latin1.ris", latin1);
    const ReadItems apart = readItemsApart(qmf(), path, format(u"ris"), kGenerous);
    const ReadItems here = readItems(latin1, format(u"ris"));
    ASSERT_TRUE(apart.readable);
    EXPECT_EQ(apart.items, here.items);
    EXPECT_EQ(apart.problems, here.problems);
    EXPECT_EQ(apart.problems.first().message, u"not UTF-8: read as Windows-1252"_qs);

    // A file qmf reads nothing of says why, and nothing is readable.
    const ReadItems none =
        readItemsApart(qmf(), file("none.ris", "just text\n"), format(u"ris"), kGenerous);
    EXPECT_FALSE(none.readable);
    EXPECT_EQ(none.problems.last().message, u"holds no ris entries"_qs);
}

TEST_F(ReadingApart, WhateverTheChildDoesBecomesAProblem)
{
    const QString path = file("any.ris", "TY  - JOUR\nTI  - T\nER  - \n");
    QByteArray entries;
    for (int i = 0; i < 20000; ++i)
        entries += "TY  - JOUR\nTI  - Title number " + QByteArray::number(i)
                   + " of a long list\nAU  - Writer, Ann\nPY  - 2001\nER  - \n\n";
    const QString large = file("large.ris", entries);
    struct Case {
        const char* name;
        QString program;
        ReadingLimits limits;
        const char* verdict;
    };
    // A child killed by a signal, one that ends with status 1 and one that ends with status 0
    // after half a JSON text get three different verdicts. The hang uses exec so that sleep takes
    // the place of the shell and is itself the process to be stopped; its limit of 2 seconds keeps
    // the test short.
    const Case cases[] = {
        {"crash", child("crash", "kill -SEGV $$"), kGenerous,
         "the reader of sources stopped on it: the file is damaged, or reading it needs more "
         "than the 1024 MiB it may use"},
        // qmf itself, with too little memory for a file of twenty thousand entries.
        {"memory",
         qmf(),
         {64 * 1024 * 1024, 60},
         "the reader of sources stopped on it: the file is damaged, or reading it needs more "
         "than the 64 MiB it may use"},
        {"hang",
         child("hang", "exec sleep 60"),
         {kGenerous.memoryBytes, 2},
         "reading it took longer than 2 seconds and was stopped"},
        // A library that calls exit() in the middle of the items.
        {"exit", child("exit", "printf '[{\"title\": \"cut'; exit 0"), kGenerous,
         "the reader of sources ended without giving the items"},
        {"failure", child("failure", "exit 1"), kGenerous,
         "the reader of sources stopped with status 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Of the cases, just "memory" runs the real qmf, so it alone is skipped.
        if (kAddressSanitizer && c.program == qmf())
            continue;  // no memory limit there
        const ReadItems read =
            readItemsApart(c.program, c.program == qmf() ? large : path, format(u"ris"), c.limits);
        EXPECT_FALSE(read.readable);
        EXPECT_TRUE(read.items.isEmpty());
        ASSERT_FALSE(read.problems.isEmpty());
        EXPECT_EQ(read.problems.last().message, QString::fromUtf8(c.verdict));
    }
    // A program that cannot be started is a problem too. Just the start of the message is
    // compared, as what follows the bracket is not settled here.
    const ReadItems missing =
        readItemsApart(dir.filePath(u"no-such-qmf"_qs), path, format(u"ris"), kGenerous);
    EXPECT_FALSE(missing.readable);
    EXPECT_TRUE(missing.problems.last().message.startsWith(u"the reader of sources ("_qs));
}

// Memory is 512 MiB plus 32 times the file: 64 MiB gives 2560 MiB, which no longer fits an int,
// hence the qint64. Both times fit 20 seconds plus one for each MiB begun: 21 for 1000 bytes, 84
// for 64 MiB.
TEST(ReadingLimits, AStartsWorthAndAMultipleOfTheFile)
{
    const ReadingLimits small = readingLimits(1000);
    const ReadingLimits large = readingLimits(qint64(64) * 1024 * 1024);
    EXPECT_EQ(small.memoryBytes, 512 * 1024 * 1024 + 32 * 1000);
    EXPECT_EQ(small.seconds, 21);
    EXPECT_EQ(large.memoryBytes, qint64(512 + 32 * 64) * 1024 * 1024);
    EXPECT_EQ(large.seconds, 84);
}

}  // namespace
