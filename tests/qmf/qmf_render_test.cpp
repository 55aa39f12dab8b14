/*
 * Runs the qmf command's render and styles subcommands and compares exit status, standard output
 * and error text with fixed expectations. The render tests share a fixture that writes a two-item
 * CSL-JSON file into a temporary directory before each test, and pass that file's path as the
 * first argument after the subcommand. The styles test needs no bibliography and so stands outside
 * the fixture.
 */
#include "qmf_in_process.h"

#include "support/printers.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct Output {
    int status = -1;
    QString out, err;
};

// The run as text, standard output included.
Output runQmf(const QStringList& arguments)
{
    const qmf_in_process::QmfRun run = qmf_in_process::qmf(arguments);
    // Standard output arrives as bytes and is decoded as UTF-8, so it can be compared with UTF-16
    // literals such as the en dash below; the error text is a QString already.
    return {run.status, QString::fromUtf8(run.out), run.err};
}

const QByteArray kItems = R"([
  {"id": "doe", "type": "book", "title": "A book about things", "publisher": "Penguin",
   "author": [{"family": "Doe", "given": "John"}], "issued": {"date-parts": [[2000]]}},
  {"id": "berg", "type": "article-journal", "title": "An article", "container-title": "Journal",
   "author": [{"family": "Berg", "given": "Piet", "non-dropping-particle": "van den"}],
   "volume": "12", "page": "101-115", "issued": {"date-parts": [[2010]]}}
])";

class QmfRenderTest : public ::testing::Test {
protected:
    // A failed assertion here is fatal, so the test body is skipped. The file closes when SetUp
    // returns, which flushes the items before qmf reads them.
    void SetUp() override
    {
        QFile file(items());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(kItems);
    }
    QString items() const { return dir.filePath(QStringLiteral("items.json")); }

    QTemporaryDir dir;
};

TEST_F(QmfRenderTest, WritesTheBibliographyOneEntryALine)
{
    const Output run = runQmf(
        {QStringLiteral("render"), items(), QStringLiteral("--style"), QStringLiteral("apa")});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    // The hyphen in the item's page value "101-115" is expected as an en dash, U+2013.
    EXPECT_EQ(run.out, u"Doe, J. (2000). A book about things. Penguin.\n"
                       u"van den Berg, P. (2010). An article. Journal, 12, 101\u2013115.\n");
}

TEST_F(QmfRenderTest, CitesTheNamedItemsInOneCitation)
{
    // The ids are given as berg, then doe, yet the citation is expected with Doe first: the order
    // comes from the style, not from the argument.
    const Output run =
        runQmf({QStringLiteral("render"), items(), QStringLiteral("--style"), QStringLiteral("apa"),
                QStringLiteral("--cite"), QStringLiteral("berg,doe")});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, u"(Doe, 2000; van den Berg, 2010)\n");
}

TEST_F(QmfRenderTest, RefusesWhatItCannotUse)
{
    // An unknown style or format is expected to exit with 2, an id absent from the bibliography
    // with 1.
    const struct {
        QStringList arguments;
        int status;
        const char* message;
    } cases[] = {
        {{QStringLiteral("--style"), QStringLiteral("no-such-style")},
         2,
         "no style 'no-such-style'"},
        {{QStringLiteral("--style"), QStringLiteral("apa"), QStringLiteral("--cite"),
          QStringLiteral("nobody")},
         1,
         "no item with id 'nobody'"},
        {{QStringLiteral("--style"), QStringLiteral("apa"), QStringLiteral("--format"),
          QStringLiteral("pdf")},
         2,
         "unknown format 'pdf'"},
    };
    for (const auto& c : cases) {
        const Output run = runQmf(QStringList{QStringLiteral("render"), items()} + c.arguments);
        EXPECT_EQ(run.status, c.status) << c.message;
        EXPECT_TRUE(run.err.contains(QString::fromUtf8(c.message))) << run.err.toStdString();
    }
}

TEST(QmfStyles, ListsInstalledStylesFilteredByAWord)
{
    const Output run = runQmf({QStringLiteral("styles"), QStringLiteral("modern-language")});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    // The newline after the last entry would otherwise give an empty last line, which would fail
    // the check in the loop.
    const QStringList lines = run.out.split(u'\n', Qt::SkipEmptyParts);
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_TRUE(lines.contains(QStringLiteral("modern-language-association\t"
                                              "Modern Language Association 9th edition")));
    for (const QString& line : lines)
        EXPECT_TRUE(line.contains(u"modern-language", Qt::CaseInsensitive)) << line.toStdString();
}

}  // namespace
