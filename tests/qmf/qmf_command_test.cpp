/*
 * Runs qmf in the test's own process and checks what a caller sees: exit status, messages,
 * standard output and the files left behind. Tests save a document or a JSON list in a temporary
 * directory, run a command on it, and often pass its output to a second command to see what was
 * really written. Status 2 means wrong usage, 1 an input or output that cannot be used, and 0
 * success, which may still come with warnings on standard error. Most runs go through the helper
 * qmf; where the output stream itself matters, as with a full device or a terminal, qmf::runQmf is
 * called with that stream.
 */
#include "qmf_fixtures.h"
#include "qmf_in_process.h"

#include "qmf/command_line.h"
#include "support/pandoc_reader.h"

#include "support/file_nodes.h"
#include "support/printers.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <iostream>
#include <vector>

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

namespace {

using namespace qmf_fixtures;
using qmf_in_process::qmf;
using qmf_in_process::QmfRun;
using quillmere::BibliographyDocument;

// Holds the temporary directory that a test's files live in. Google Test makes a new fixture for
// each test, so no test sees another's files, and the directory goes with the fixture.
class QmfCommandTest : public ::testing::Test {
protected:
    QString path(const QString& name) const { return dir.filePath(name); }

    // Saves `document` as NAME and gives its path.
    QString saved(const BibliographyDocument& document, const QString& name = u"list.QMF"_qs)
    {
        // The default name is the same at each call, so a second save replaces the first. Some
        // tests rely on the name and open list.QMF by path after saving it here.
        writeFile(path(name), imageOf(document));
        return path(name);
    }

    QString jsonFile(const char* json, const QString& name = u"in.json"_qs)
    {
        // Like saved, this writes to one default name, so a later call replaces in.json. The bytes
        // are copied up to the first NUL and written before the function returns, so the pointer
        // may come from a temporary.
        writeFile(path(name), QByteArray(json));
        return path(name);
    }

    QTemporaryDir dir;
};

TEST_F(QmfCommandTest, WrongUsageGivesStatusTwoAndSaysWhy)
{
    const QString file = saved(everyKind());
    struct Case {
        QStringList arguments;
        const char* message;
    };
    // The messages are compared whole, including the lists of accepted names, so a new format or
    // order has to be added here as well. In the last case neither option is wrong by itself: the
    // extension .json asks for CSL-JSON while --to asks for a structure file, and qmf reports the
    // conflict instead of choosing one.
    const Case cases[] = {
        {{}, "qmf: no command given (see qmf --help)\n"},
        {{u"frob"_qs}, "qmf: unknown command 'frob' (see qmf --help)\n"},
        {{u"export"_qs}, "qmf: no file given (see qmf --help)\n"},
        {{u"check"_qs, file, file}, "qmf: one file expected, 2 given (see qmf --help)\n"},
        {{u"export"_qs, file, u"--format"_qs, u"pdf"_qs},
         "qmf: unknown format 'pdf', expected text|rtf|html|json|csl-json|bibtex|biblatex|ris|"
         "endnote|nbib|mods|word2007 (see qmf --help)\n"},
        {{u"export"_qs, file, u"--order"_qs, u"title"_qs},
         "qmf: unknown order 'title', expected file|author (see qmf --help)\n"},
        {{u"export"_qs, file, u"--bogus"_qs}, "qmf: Unknown option 'bogus' (see qmf --help)\n"},
        {{u"import"_qs, file, u"--to"_qs, u"ris"_qs},
         "qmf: unknown format 'ris', expected qmf|csl-json (see qmf --help)\n"},
        {{u"import"_qs, file, u"-o"_qs, u"list.json"_qs, u"--to"_qs, u"qmf"_qs},
         "qmf: list.json names a csl-json file, but --to asks for qmf (see qmf --help)\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        const QmfRun run = qmf(c.arguments);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.err, QString::fromUtf8(c.message));
        // Wrong usage leaves standard output empty, so a pipe behind qmf does not take a message
        // for data.
        EXPECT_TRUE(run.out.isEmpty());
    }
}

TEST_F(QmfCommandTest, HelpAndVersion)
{
    const QmfRun version = qmf({u"--version"_qs});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "qmf 2.0.0\n");

    const QmfRun help = qmf({u"--help"_qs});
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.out.startsWith("Usage: qmf [options] command ...\n"));
    EXPECT_TRUE(help.out.contains("  command        export, import, check, dump, convert, render "
                                  "or styles\n"));
    for (const char* command :
         {"qmf export FILE", "qmf import IN [-o OUT]", "qmf check FILE", "qmf dump FILE",
          "qmf convert IN", "qmf render IN", "qmf styles [WORD]"})
        EXPECT_TRUE(help.out.contains(command)) << command;
    // The help is wrapped into lines, so runs of white space are reduced to single spaces before a
    // sentence that may span several lines is looked for.
    const QString said = QString::fromUtf8(help.out).simplified();
    EXPECT_TRUE(said.contains(u"an output that is one of its inputs is refused, an existing "
                              "structure file (.QMF, or known by its content) is replaced only "
                              "with --force"_qs))
        << help.out.toStdString();

    // A command name before --help gives the help of that command, with its own usage line first,
    // instead of the general one.
    const QmfRun exportHelp = qmf({u"export"_qs, u"--help"_qs});
    EXPECT_EQ(exportHelp.status, 0);
    EXPECT_TRUE(exportHelp.out.startsWith("Usage: qmf export FILE [--format"));
    EXPECT_TRUE(exportHelp.out.contains("--current"));
    EXPECT_TRUE(help.out.endsWith("\nExit status: 0 success, 1 a file qmf cannot use, "
                                  "2 wrong usage.\n"));
}

// The usage line of each command names every option that its help describes, and no list of
// names is broken inside a name where the help wraps.
TEST_F(QmfCommandTest, EveryCommandsUsageIsComplete)
{
    // Matches an option's description line in the help: two spaces, perhaps a short letter, then
    // the long name. A line starting "  -x, --example" would give x as the first capture and
    // example as the second; without a short letter the first capture is empty.
    const QRegularExpression option(u"^  (?:-(\\w), )?--([\\w-]+)"_qs,
                                    QRegularExpression::MultilineOption);
    for (const char* command :
         {"export", "import", "check", "dump", "convert", "render", "styles"}) {
        SCOPED_TRACE(command);
        const QString help =
            QString::fromUtf8(qmf({QString::fromLatin1(command), u"--help"_qs}).out);
        const QString usage = help.section(u'\n', 0, 0);
        int described = 0;
        for (const QRegularExpressionMatch& found : option.globalMatch(help)) {
            const QString name = found.captured(2);
            // Qt's parser lists --help among the options, but it is not expected in the usage
            // lines.
            if (name == u"help")
                continue;
            ++described;
            // The usage line is expected to use the short spelling of an option that has one, and
            // the long spelling otherwise.
            const QString spelled =
                found.captured(1).isEmpty() ? u"--"_qs + name : u'-' + found.captured(1);
            // The option must stand between spaces or square brackets, so that --to is not found
            // inside a longer name that begins the same way. The space added to the usage line
            // below lets an option at its very end match too.
            const QRegularExpression named(u"[ \\[]"_qs + QRegularExpression::escape(spelled)
                                           + u"[ \\]]"_qs);
            EXPECT_TRUE(named.match(usage + u' ').hasMatch())
                << spelled.toStdString() << " in " << usage.toStdString();
        }
        // Without this the test would pass for a help text whose layout the expression no longer
        // matches, since the loop would then check nothing.
        EXPECT_GT(described, 0);
        // Takes the help without its usage line and looks at it word by word. A list of names
        // joined by bars is one long word that the wrapping could break in the middle of a name,
        // so such lists need spaces; the short list that begins with "file" is let through.
        for (const QString& word : help.split(u'\n').mid(1).join(u' ').split(u' '))
            EXPECT_FALSE(word.contains(u'|') && !word.startsWith(u"file|"))
                << "a list of names that the help cannot wrap: " << word.toStdString();
    }
}

TEST_F(QmfCommandTest, FileThatCannotBeReadOrWrittenGivesStatusOne)
{
    const QmfRun missing = qmf({u"export"_qs, path(u"missing.QMF"_qs)});
    EXPECT_EQ(missing.status, 1);
    // Just the start is compared, as the reason after the path comes from the system and may
    // differ in wording.
    EXPECT_TRUE(missing.err.startsWith(u"qmf: "_qs + path(u"missing.QMF"_qs) + u": "_qs))
        << missing.err.toStdString();

    // The input is good here and the output is not, so the message has to name the output path.
    const QString unwritable = path(u"no/such/folder/out.txt"_qs);
    const QmfRun run = qmf({u"export"_qs, saved(everyKind()), u"-o"_qs, unwritable});
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.err.startsWith(u"qmf: "_qs + unwritable + u": "_qs)) << run.err.toStdString();
}

TEST_F(QmfCommandTest, FullStandardOutputIsAFailure)
{
    // Linux's /dev/full opens normally, but a write to it fails as if the disk were full. A QFile
    // buffers what it is given, so the error may appear no earlier than the flush; a command that
    // ignored the result of that flush would report success for a list that was lost.
    QFile full(u"/dev/full"_qs);
    ASSERT_TRUE(full.open(QIODevice::WriteOnly));
    QBuffer err;
    err.open(QIODevice::WriteOnly);
    // runQmf takes the program name as its first argument, which the helper qmf is not given.
    const int status = qmf::runQmf({u"qmf"_qs, u"export"_qs, saved(everyKind())}, full, err);
    EXPECT_EQ(status, 1);
    EXPECT_TRUE(err.data().startsWith("qmf: standard output: ")) << err.data().toStdString();
}

TEST_F(QmfCommandTest, TextListIsEveryPositionInOrder)
{
    const QmfRun run = qmf({u"export"_qs, saved(everyKind())});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, QString());
    // Each source is one line and the last line ends with a newline too.
    EXPECT_EQ(QString::fromUtf8(run.out), kEveryKindLines.join(u'\n') + u'\n');

    // -o writes the same bytes to a file instead.
    const QString out = path(u"list.txt"_qs);
    // Reads the list.QMF that the call of saved above left in the directory.
    EXPECT_EQ(qmf({u"export"_qs, path(u"list.QMF"_qs), u"-o"_qs, out}).status, 0);
    EXPECT_EQ(fileContents(out), run.out);
}

TEST_F(QmfCommandTest, PositionOrderFollowsTheListNotTheSlots)
{
    BibliographyDocument document = everyKind();
    // Removing the first source and adding another of the same kind leaves ten sources. The new
    // book shares its kind with the one removed, but its position is the last, and the export has
    // to follow positions: Garcia, second before, is now first, and Adams is last.
    document.goTo(0);
    document.removeCurrent();  // the book goes; a second book then comes last
    addFilledSource(document, quillmere::SourceKind::Book, {u"BookAL=Adams"});
    const QStringList lines = QString::fromUtf8(qmf({u"export"_qs, saved(document)}).out)
                                  .split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 10);
    EXPECT_TRUE(lines.first().startsWith(u"Garcia"_qs));
    EXPECT_TRUE(lines.last().startsWith(u"Adams, . ()"_qs));
}

TEST_F(QmfCommandTest, AuthorOrderIgnoresCaseAndAccents)
{
    BibliographyDocument document;
    // The names come unsorted, with two groups that are equal once case and accents are ignored:
    // ebert and EBERT, Évans and Evans. Ölund must sort as Olund, after Oakes and before Zeller,
    // and not behind Z as its character code would place it.
    for (const QStringView name :
         {u"BookAL=Zeller", u"BookAL=Évans", u"BookAL=ebert", u"BookAL=Eaton", u"BookAL=Ölund",
          u"BookAL=Oakes", u"BookAL=Evans", u"BookAL=EBERT"})
        addFilledSource(document, quillmere::SourceKind::Book, {name});
    const QmfRun run = qmf({u"export"_qs, saved(document), u"--order"_qs, u"author"_qs});
    QStringList names;
    // In these lines the author's name is followed by a comma, so the text before the first comma
    // is the name.
    for (const QString& line : QString::fromUtf8(run.out).split(u'\n', Qt::SkipEmptyParts))
        names << line.section(u',', 0, 0);
    // Names that differ only in case or accents keep their order in the file.
    EXPECT_EQ(names, (QStringList{u"Eaton"_qs, u"ebert"_qs, u"EBERT"_qs, u"Évans"_qs, u"Evans"_qs,
                                  u"Oakes"_qs, u"Ölund"_qs, u"Zeller"_qs}));
}

TEST_F(QmfCommandTest, JsonListCarriesPositionKindSlotAndRun)
{
    // With the first source removed, nine are left and positions differ from the original order.
    // Positions in the JSON count from 1 while slots count from 0, so the web page has position 1
    // and slot 0.
    BibliographyDocument document = everyKind();
    document.goTo(0);
    document.removeCurrent();  // the web page, kind 2 slot 0, is now at position 1
    const QJsonArray list =
        QJsonDocument::fromJson(
            qmf({u"export"_qs, saved(document), u"--format"_qs, u"json"_qs}).out)
            .array();
    ASSERT_EQ(list.size(), 9);
    EXPECT_EQ(list[0].toObject(), QJsonDocument::fromJson(R"({"position":1,"kind":2,
        "kindName":"Web","slot":0,"run":null,
        "text":"Garcia, L. (2003, March 4). Backyard birds. Retrieved May 10, 2005 from http://"})")
                                      .object());
    // Index 6 is position 7. The start and length of the run are offsets into the text of the same
    // object, so cutting the text with them must give exactly the underlined words.
    const QJsonObject cd = list[6].toObject();
    EXPECT_EQ(cd.value(u"position").toInt(), 7);
    EXPECT_EQ(cd.value(u"kindName").toString(), u"CD"_qs);
    const QString text = cd.value(u"text").toString();
    const QJsonObject run = cd.value(u"run").toObject();
    EXPECT_EQ(run.value(u"style").toString(), u"underline"_qs);
    EXPECT_EQ(text.mid(run.value(u"start").toInt(), run.value(u"length").toInt()),
              u"Marine Notes, 5,"_qs);
}

TEST_F(QmfCommandTest, HtmlEscapesTextAndMarksTheRun)
{
    // The first source puts an ampersand before the italic run and tags and quotes inside it.
    // Escaping the ampersand makes the text four characters longer, so run offsets, which count in
    // the plain text, cannot be applied to the escaped text: the tags would land four characters
    // too early.
    BibliographyDocument document;
    addFilledSource(document, quillmere::SourceKind::Book,
                    {u"BookAL=Smith & Sons", u"BookT=<b>Bold</b> \"claims\""});
    addFilledSource(document, quillmere::SourceKind::CdRom, {u"CDJT=Sea", u"CDVN=5"});
    const QString html =
        QString::fromUtf8(qmf({u"export"_qs, saved(document), u"--format"_qs, u"html"_qs}).out);
    EXPECT_TRUE(html.startsWith(u"<!DOCTYPE html>"_qs));
    EXPECT_TRUE(html.contains(u"<p>Smith &amp; Sons, . (). <i>&lt;b&gt;Bold&lt;/b&gt; "
                              "&quot;claims&quot;</i>. : .</p>\n"_qs))
        << html.toStdString();
    // Runs differ in style: the book's title is italic, while the CD's journal and volume are
    // underlined.
    EXPECT_TRUE(html.contains(u"[CD-ROM]. <u>Sea, 5,</u> . Abstracted from: .</p>"_qs));
}

TEST_F(QmfCommandTest, CurrentIsTheSourceQuillmereShowsAfterLoading)
{
    BibliographyDocument document = everyKind();
    // The current position is saved with the document and counts from 0, so goTo(3) must give the
    // fourth line and nothing else.
    document.goTo(3);
    EXPECT_EQ(qmf({u"export"_qs, saved(document), u"--current"_qs}).out,
              kEveryKindLines[3].toUtf8() + '\n');

    // A stored current position of -1 shows the first source.
    QByteArray image = imageOf(everyKind());
    // Record 0 holds the current position. It is patched in the image, so that the value -1
    // reaches the loader as a file would bring it.
    structure_fixtures::patchRecord(image, 0, structure_fixtures::integerRecord(-1));
    writeFile(path(u"minus.QMF"_qs), image);
    EXPECT_EQ(qmf({u"export"_qs, path(u"minus.QMF"_qs), u"--current"_qs}).out,
              kEveryKindLines[0].toUtf8() + '\n');

    // An empty document has no current source, so --current fails with status 1. An export of the
    // whole list is still valid: in JSON it is an empty array.
    const QmfRun empty =
        qmf({u"export"_qs, saved(BibliographyDocument(), u"empty.QMF"_qs), u"--current"_qs});
    EXPECT_EQ(empty.status, 1);
    EXPECT_EQ(empty.err, u"qmf: "_qs + path(u"empty.QMF"_qs) + u": holds no source\n"_qs);
    EXPECT_EQ(qmf({u"export"_qs, path(u"empty.QMF"_qs), u"--format"_qs, u"json"_qs}).out, "[\n]\n");
}

TEST_F(QmfCommandTest, CheckAndExportRefuseWhatQuillmereRefuses)
{
    QByteArray image = imageOf(everyKind());
    // Two records are damaged, the later one first. The messages must come in record order, 12
    // before 714, and the first problem must not end the check, or the second would go untold.
    structure_fixtures::patchRecord(image, 714, structure_fixtures::integerRecord(5));
    structure_fixtures::patchRecord(image, 12, structure_fixtures::integerRecord(11));
    const QString damaged = path(u"damaged.QMF"_qs);
    writeFile(damaged, image);
    // arg puts the path in both places marked %1.
    const QString expected =
        u"qmf: %1: a damaged structure file (record 12 names a kind of source that does not "
        "exist)\n"
        "qmf: %1: a damaged structure file (record 714 holds a check box that is neither ticked, "
        "clear nor greyed)\n"_qs.arg(damaged);
    // The three commands must refuse the file with the same two messages and print nothing, so
    // that export gives no partial list and dump does not show values that Quillmere would refuse.
    for (const char* command : {"check", "export", "dump"}) {
        SCOPED_TRACE(command);
        const QmfRun run = qmf({QString::fromLatin1(command), damaged});
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err, expected);
        EXPECT_TRUE(run.out.isEmpty());
    }
    const QmfRun ok = qmf({u"check"_qs, saved(everyKind())});
    EXPECT_EQ(ok.status, 0);
    EXPECT_EQ(ok.out, "ok: 10 sources\n");
}

TEST_F(QmfCommandTest, DumpNamesEverythingTheFileHolds)
{
    BibliographyDocument document = everyKind();
    document.goTo(2);
    // Gives the one electronic periodical a value that is looked for twice below: present while
    // the extension is accepted, and gone once it is outdated.
    document.slot(quillmere::SourceKind::ElectronicPeriodical, 0)
        ->setText(quillmere::fieldRef(u"EPerPT"), u"Harbor Science Review"_qs);
    QByteArray image = imageOf(document);
    // The two values lie in records without a use of their own, 1999 being the last of the file's
    // 2000. A dump has to show them under their numbers, the text as text and the integer as a
    // number, and changing them does not make the extension outdated.
    structure_fixtures::patchRecord(image, 1850, structure_fixtures::textRecord("kept"));
    structure_fixtures::patchRecord(image, 1999, structure_fixtures::integerRecord(-7));
    writeFile(path(u"dump.QMF"_qs), image);
    const QmfRun run = qmf({u"dump"_qs, path(u"dump.QMF"_qs)});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const QJsonObject dump = QJsonDocument::fromJson(run.out).object();
    EXPECT_EQ(dump.value(u"currentPosition").toInt(), 2);
    EXPECT_EQ(dump.value(u"count").toInt(), 10);
    EXPECT_EQ(dump.value(u"usedSlots").toObject().value(u"EPer").toInt(), 1);
    const QJsonArray positions = dump.value(u"positions").toArray();
    // The table of positions is dumped whole, 201 entries, though ten sources are in use: index 9
    // is the tenth source, of kind 10, and the entries behind it can be zero for both kind and
    // slot.
    ASSERT_EQ(positions.size(), 201);
    EXPECT_EQ(positions[9].toObject(), (QJsonObject{{u"kind"_qs, 10}, {u"slot"_qs, 0}}));
    EXPECT_EQ(positions[200].toObject(), (QJsonObject{{u"kind"_qs, 0}, {u"slot"_qs, 0}}));
    const QJsonObject slotsByKind = dump.value(u"slots").toObject();
    ASSERT_EQ(slotsByKind.size(), 10);
    const QJsonArray newspapers = slotsByKind.value(u"Newspaper").toArray();
    ASSERT_EQ(newspapers.size(), 15);
    EXPECT_EQ(newspapers[0].toObject().value(u"NewspaperNT").toString(), u"Valley Courier"_qs);
    EXPECT_EQ(newspapers[0].toObject().value(u"NewspaperPC").toInt(), 1);
    EXPECT_EQ(slotsByKind.value(u"Web").toArray()[14].toObject().value(u"WebURL").toString(),
              u"http://"_qs);
    EXPECT_EQ(slotsByKind.value(u"EPer").toArray()[0].toObject().value(u"EPerPT").toString(),
              u"Harbor Science Review"_qs);
    EXPECT_EQ(dump.value(u"extension").toString(), u"kept"_qs);
    EXPECT_EQ(dump.value(u"unusedRecords").toObject(),
              (QJsonObject{{u"1850"_qs, u"kept"_qs}, {u"1999"_qs, -7}}));

    // Changed by another program: the extension is not taken, and its records are unused.
    structure_fixtures::patchRecord(image, 500, structure_fixtures::textRecord("changed"));
    writeFile(path(u"changed.QMF"_qs), image);
    const QJsonObject changed =
        QJsonDocument::fromJson(qmf({u"dump"_qs, path(u"changed.QMF"_qs)}).out).object();
    EXPECT_EQ(changed.value(u"extension").toString(), u"outdated"_qs);
    EXPECT_EQ(changed.value(u"slots")[u"EPer"][0][u"EPerPT"].toString(), QString());
    EXPECT_TRUE(changed.value(u"unusedRecords").toObject().contains(u"1764"_qs));
}

// Nothing is written when no document can be made of the input, nor when a structure file
// would leave sources out, unless --keep-first asks for the first fifteen of each kind.
TEST_F(QmfCommandTest, ImportRefusesWhatAFileCannotHoldAndWritesNothing)
{
    // Sixteen books, B0 to B15, one more than a kind has slots for. The titles count from 0 and
    // the messages from 1, so the book left out is source 16 with the title B15.
    QByteArray sixteenBooks = "[";
    for (int i = 0; i < 16; ++i)
        sixteenBooks += QByteArray(i ? "," : "") + R"({"type":"book","title":"B)"
                        + QByteArray::number(i) + R"("})";
    sixteenBooks += "]";
    const QString leftOut =
        u"source 16 of 16 (Book, 'B15'): left out: a structure file holds 15 sources of a kind\n"_qs;
    struct Case {
        QByteArray json;
        QString message;
    };
    // The first case is a valid list that does not fit, and the others are not lists of items at
    // all: an object, a list with a plain value in it, and text cut short. The last message ends
    // at the bracket, as the parser's own reason follows.
    const Case cases[] = {
        {sixteenBooks,
         leftOut
             + u"qmf: %1: a structure file holds 15 sources of a kind, and 1 of these would "
               "be left out; nothing written (--keep-first keeps the first 15 of each kind, "
               "and a CSL-JSON file keeps them all)\n"_qs},
        {"{\"type\":\"book\"}",
         u"it is not a CSL-JSON bibliography: it is not a list of CSL-JSON items\n"_qs},
        {"[{\"type\":\"book\"}, 7]",
         u"it is not a CSL-JSON bibliography: its item 2 is not a CSL-JSON item but a plain value\n"_qs},
        {"[{\"type\":", u"it is not a CSL-JSON bibliography: it is not valid JSON ("_qs},
    };
    const QString out = path(u"out.QMF"_qs);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        const QString in = jsonFile(c.json.constData());
        const QmfRun run = qmf({u"import"_qs, in, u"-o"_qs, out});
        EXPECT_EQ(run.status, 1);
        // The prefix is compared because of that reason. A message without %1 passes through arg
        // unchanged.
        EXPECT_TRUE(run.err.startsWith(u"qmf: "_qs + in + u": "_qs + c.message.arg(in)))
            << run.err.toStdString();
        EXPECT_FALSE(QFileInfo::exists(out));
    }
    // Fifteen books fit; of sixteen, --keep-first keeps the first fifteen.
    const QByteArray fifteen = sixteenBooks.left(sixteenBooks.lastIndexOf(",{")) + "]";
    // The file does not exist yet, so no --force is needed, as the checks above have just shown.
    EXPECT_EQ(qmf({u"import"_qs, jsonFile(fifteen.constData()), u"-o"_qs, out}).status, 0);
    EXPECT_EQ(qmf({u"check"_qs, out}).out, "ok: 15 sources\n");
    const QString sixteen = jsonFile(sixteenBooks.constData());
    // Now the file from the previous import is there, so --force is needed besides --keep-first.
    // The book left out is still told, but as a warning: the status is 0 and the refusal line is
    // gone.
    const QmfRun kept =
        qmf({u"import"_qs, sixteen, u"-o"_qs, out, u"--force"_qs, u"--keep-first"_qs});
    EXPECT_EQ(kept.status, 0);
    EXPECT_EQ(kept.err, u"qmf: "_qs + sixteen + u": "_qs + leftOut);
    // Index 14 is the fifteenth book, B14. Index 15 is the empty text after the final newline,
    // which shows that no sixteenth line follows.
    const QStringList titles = QString::fromUtf8(qmf({u"export"_qs, out}).out).split(u'\n');
    EXPECT_EQ(titles.value(14), u", . (). B14. : ."_qs);
    EXPECT_EQ(titles.value(15), QString());
}

// One rule for every command that writes: an output that is one of its inputs is refused, an
// existing structure file (by its extension or by its content, also through a link) is
// replaced only with --force, and any other file is replaced.
TEST_F(QmfCommandTest, EveryCommandKeepsTheSameOverwriteRule)
{
    const QString list = saved(everyKind());
    const QByteArray listBytes = fileContents(list);
    const QString items = jsonFile(R"([{"id":"b","type":"book","title":"New"}])");
    const QString style = path(u"style.csl"_qs);
    // The style is copied into the temporary directory because the test names it as an output as
    // well; a rule that failed would then damage the copy and not the installed style. The test
    // needs the APA style installed at this path.
    ASSERT_TRUE(QFile::copy(u"/usr/share/citation-style-language/styles/apa.csl"_qs, style));
    const QByteArray styleBytes = fileContents(style);
    struct Case {
        QStringList arguments;
        QStringList inputs;
    };
    // Each command is given with the files it reads. A style file counts as an input just as the
    // list does. The styles command reads no file given by path, so the loop over inputs is empty
    // for it and the other rules alone are checked.
    const Case cases[] = {
        {{u"export"_qs, list}, {list}},
        {{u"export"_qs, list, u"--format"_qs, u"csl-json"_qs}, {list}},
        {{u"export"_qs, list, u"--style"_qs, style}, {list, style}},
        {{u"check"_qs, list}, {list}},
        {{u"dump"_qs, list}, {list}},
        {{u"convert"_qs, items, u"--to"_qs, u"ris"_qs}, {items}},
        {{u"render"_qs, items, u"--style"_qs, style}, {items, style}},
        {{u"styles"_qs, u"apa"_qs}, {}},
        {{u"import"_qs, items}, {items}},
    };
    const QString named = path(u"other.QMF"_qs);
    const QString unnamed = path(u"saved-without-extension"_qs);
    const QString link = path(u"link-to-other"_qs);
    const QString notes = path(u"notes.txt"_qs);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        for (const QString& input : c.inputs) {
            // --force permits replacing a structure file but not an input, so both runs must give
            // the same refusal.
            for (const QStringList& force : {QStringList{}, QStringList{u"--force"_qs}}) {
                const QmfRun run = qmf(c.arguments + force + QStringList{u"-o"_qs, input});
                EXPECT_EQ(run.status, 1);
                EXPECT_EQ(run.err,
                          u"qmf: "_qs + input + u": is also the input; nothing written\n"_qs);
            }
        }
        EXPECT_EQ(fileContents(list), listBytes);
        EXPECT_EQ(fileContents(style), styleBytes);

        // The targets are made anew for each command, since the forced runs further down replace
        // them. The link is removed first because QFile::link does not replace an existing name.
        writeFile(named, listBytes);
        writeFile(unnamed, listBytes);
        QFile::remove(link);
        ASSERT_TRUE(QFile::link(named, link));
        // The three targets show three ways to know a structure file: by its extension, by its
        // content when the name says nothing, and through a link whose own name says nothing
        // either.
        for (const QString& target : {named, unnamed, link}) {
            const QmfRun refused = qmf(c.arguments + QStringList{u"-o"_qs, target});
            EXPECT_EQ(refused.status, 1);
            EXPECT_EQ(refused.err, u"qmf: "_qs + target
                                       + u": is a structure file, replaced only with --force; "
                                         "nothing written\n"_qs);
            EXPECT_EQ(fileContents(target), listBytes);
        }
        // The file with the extension is not listed by itself, as the link leads to it and writing
        // through the link replaces it.
        for (const QString& target : {unnamed, link}) {
            const QmfRun forced = qmf(c.arguments + QStringList{u"--force"_qs, u"-o"_qs, target});
            EXPECT_EQ(forced.status, 0) << forced.err.toStdString();
            EXPECT_NE(fileContents(target), listBytes);
        }
        EXPECT_TRUE(QFileInfo(link).isSymLink());  // replaced what it leads to, not itself

        // A text file is not protected, so it is replaced without --force.
        writeFile(notes, "notes");
        const QmfRun replaced = qmf(c.arguments + QStringList{u"-o"_qs, notes});
        EXPECT_EQ(replaced.status, 0) << replaced.err.toStdString();
        EXPECT_NE(fileContents(notes), "notes");
    }
}

TEST_F(QmfCommandTest, OutputInAFolderThatDoesNotExistIsRefusedBeforeAnythingIsRead)
{
    const QString out = path(u"out/x.QMF"_qs);
    // This bibliography gives warnings when it is imported, so a message that is nothing but the
    // refusal shows that the folder was checked before the items were read.
    const QmfRun run = qmf({u"import"_qs, interchangeData(u"ten_entries.bib"_qs), u"-o"_qs, out});
    EXPECT_EQ(run.status, 1);
    // Not the warnings of the items, and then the system's "No such file or directory".
    EXPECT_EQ(run.err,
              u"qmf: %1: there is no folder %2; nothing written\n"_qs.arg(out, path(u"out"_qs)));
}

TEST_F(QmfCommandTest, ImportToStandardOutputWritesTheStructureFileButNotToATerminal)
{
    const QString in = jsonFile(R"([{"type":"book","title":"New"}])");
    const QmfRun piped = qmf({u"import"_qs, in, u"-o"_qs, u"-"_qs});
    ASSERT_EQ(piped.status, 0) << piped.err.toStdString();
    // A dash taken for a file name would create a file in the temporary directory or in the
    // working directory; neither may appear. The bytes on standard output must equal those of an
    // import to a file.
    EXPECT_FALSE(QFileInfo::exists(path(u"-"_qs)));
    EXPECT_FALSE(QFileInfo::exists(u"-"_qs));
    ASSERT_EQ(qmf({u"import"_qs, in, u"-o"_qs, path(u"new.QMF"_qs)}).status, 0);
    EXPECT_EQ(piped.out, fileContents(path(u"new.QMF"_qs)));
    // No -o is standard output too, as for every command.
    EXPECT_EQ(qmf({u"import"_qs, in}).out, piped.out);

    // A terminal of our own: the other end of a pseudo-terminal.
    const int controller = ::posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(controller, 0);
    ASSERT_EQ(::grantpt(controller), 0);
    ASSERT_EQ(::unlockpt(controller), 0);
    QFile terminal(QString::fromLocal8Bit(::ptsname(controller)));
    ASSERT_TRUE(terminal.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    QBuffer err;
    err.open(QIODevice::WriteOnly);
    // Refused as wrong usage, with status 2, because the input is good and a different command
    // line solves it. The bytes of a structure file would be noise on a screen.
    const int status = qmf::runQmf({u"qmf"_qs, u"import"_qs, in, u"-o"_qs, u"-"_qs}, terminal, err);
    EXPECT_EQ(status, 2);
    EXPECT_EQ(err.data(), "qmf: a structure file is not written to a terminal: give -o FILE or "
                          "redirect standard output (see qmf --help)\n");
    // Text goes to a terminal as ever, CSL-JSON too.
    EXPECT_EQ(qmf::runQmf({u"qmf"_qs, u"export"_qs, saved(everyKind())}, terminal, err), 0);
    EXPECT_EQ(qmf::runQmf({u"qmf"_qs, u"import"_qs, in, u"--to"_qs, u"csl-json"_qs}, terminal, err),
              0);
    ::close(controller);
}

// A file of another format fails at every record, but is told in one line: what it is, and the
// command that reads it.
TEST_F(QmfCommandTest, FileOfAnotherFormatIsToldInOneLine)
{
    // The end of the message for formats that qmf can read. The JSON object and the HTML page
    // below lack it, as import would not help with them.
    const QString importIt =
        u": qmf import makes one of it, and qmf render and qmf convert read it\n"_qs;
    struct Case {
        const char* name;
        QByteArray bytes;
        QString told;
    };
    // The content decides, and the cases lie close together: a .bib file that opens with comments
    // before its first entry, two .xml files from different programs, and a MEDLINE file that
    // begins with a blank line and has a title tag of the same shape as in RIS.
    const Case cases[] = {
        {"thesis.bib", fileContents(interchangeData(u"ten_entries.bib"_qs)),
         u"is BibTeX, not a structure file"_qs + importIt},
        {"jabref.bib",
         "% This file was created with JabRef.\n% Encoding: UTF-8\n\n@Article{k,\n}\n",
         u"is BibTeX, not a structure file"_qs + importIt},
        {"catalogue.ris", fileContents(interchangeData(u"catalogue.ris"_qs)),
         u"is RIS, not a structure file"_qs + importIt},
        {"pubmed.xml", fileContents(interchangeData(u"pubmed.xml"_qs)),
         u"is PubMed XML, not a structure file"_qs + importIt},
        {"library.xml", fileContents(interchangeData(u"endnote.xml"_qs)),
         u"is EndNote XML, not a structure file"_qs + importIt},
        {"refs.enw", "%0 Book\n%T Rivers\n", u"is EndNote, not a structure file"_qs + importIt},
        {"refs.nbib", "\nTI  - Rivers\nFAU - Miller, R\n",
         u"is MEDLINE, not a structure file"_qs + importIt},
        {"dump.json", "{\n  \"count\": 1\n}\n",
         u"is JSON but not CSL-JSON, not a structure file\n"_qs},
        {"page.html", "<!DOCTYPE html>\n<html><body></body></html>\n",
         u"is XML of no format qmf reads, not a structure file\n"_qs},
    };
    for (const Case& c : cases) {
        const QString file = path(QString::fromLatin1(c.name));
        writeFile(file, c.bytes);
        for (const char* command : {"export", "check", "dump"}) {
            SCOPED_TRACE(std::string(command) + ' ' + c.name);
            const QmfRun run = qmf({QString::fromLatin1(command), file});
            EXPECT_EQ(run.status, 1);
            EXPECT_EQ(run.err, u"qmf: "_qs + file + u": "_qs + c.told);
            EXPECT_TRUE(run.out.isEmpty());
        }
    }
    // What qmf export writes in those formats is known for what it is.
    for (const char* format : {"mods", "word2007", "nbib", "ris", "endnote"}) {
        SCOPED_TRACE(format);
        // The name has no extension, so check can go by nothing but the content. Each round
        // replaces the last export without --force, since none of these is a structure file.
        const QString exported = path(u"exported"_qs);
        ASSERT_EQ(qmf({u"export"_qs, saved(everyKind()), u"--format"_qs,
                       QString::fromLatin1(format), u"-o"_qs, exported})
                      .status,
                  0);
        const QmfRun run = qmf({u"check"_qs, exported});
        // A single newline means a single message, where reading the text as records would give
        // one for each record that fails.
        EXPECT_EQ(run.err.count(u'\n'), 1) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(u", not a structure file: qmf import"_qs));
    }
}

// Each loss is told by the source as the window names it: a source of a type the file has no
// kind for is left out, and a text longer than its record is cut to fit.
TEST_F(QmfCommandTest, ImportWarnsOfWhatItCannotKeep)
{
    const QString longTitle(125, u'x');
    // Each item tries something different: a second author, a citation key and letters outside
    // Windows-1252; an article that loses nothing and so has no line in the messages; a title one
    // character longer than the 124 its record holds; and a type without a kind. The temporary
    // that constData points into lives until the call ends.
    const QString in = jsonFile(QStringLiteral(R"([
        {"id":"b","type":"book","title":"Łódź","author":[{"family":"A"},{"family":"B"}]},
        {"type":"article-journal","title":"Rain","container-title":"Science","page":"4-5"},
        {"id":"source3","type":"book","title":"%1"},
        {"id":"t","type":"thesis","title":"Left out"}
    ])")
                                    .arg(longTitle)
                                    .toUtf8()
                                    .constData());
    const QString out = path(u"warned.QMF"_qs);
    const QmfRun run = qmf({u"import"_qs, in, u"-o"_qs, out});
    EXPECT_EQ(run.status, 0);
    const QString prefix = u"qmf: "_qs + in + u": "_qs;
    // "source3" is the key a structure file gives that source back with.
    EXPECT_EQ(run.err.split(u'\n', Qt::SkipEmptyParts),
              (QStringList{
                  prefix
                      + u"source 1 of 4 (Book, 'Łódź'): 1 more author, citation key 'b'; "
                        "'Łódź' → '?ód?'"_qs,
                  prefix
                      + u"source 3 of 4 (Book, '%1'): Book Title cut to 124 characters"_qs.arg(
                          longTitle),
                  prefix
                      + u"source 4 of 4 (Thesis, 'Left out'): left out: a structure file has no "
                        "place for its type (Thesis)"_qs,
              }));
    // Three lines for four sources, as the thesis was left out. The literal is broken after the
    // bytes of ó because the d that follows is a hexadecimal digit and would be read as part of
    // the escape.
    EXPECT_EQ(qmf({u"export"_qs, out}).out,
              "A, . (). ?\xc3\xb3"
              "d?. : .\n"  // ó is in Windows-1252, Ł and ź are not
              ", . (,  ). Rain. Science, (). 4-5. Retrieved  ,  from http://\n"
              ", . (). "
                  + longTitle.left(124).toUtf8() + ". : .\n");
}

TEST_F(QmfCommandTest, OutputThatIsNotARegularFileIsRefusedAndKept)
{
    using namespace file_nodes;
    const QString file = saved(everyKind());
    // Opening a FIFO for writing would wait for a reader, so the refusal has to come from looking
    // at what the path is, before it is opened.
    ASSERT_TRUE(makeFifo(path(u"fifo"_qs)));
    ASSERT_TRUE(makeSocket(path(u"socket"_qs)));
    ASSERT_TRUE(QDir().mkdir(path(u"folder"_qs)));
    struct Target {
        QString path;
        const char* kind;
    };
    std::vector<Target> targets = {{path(u"fifo"_qs), "a FIFO"},
                                   {path(u"socket"_qs), "a socket"},
                                   {path(u"folder"_qs), "a directory"}};
    // A device node of our own: only root can make one, and only root could replace it.
    const bool haveDevice = makeNullDevice(path(u"null"_qs));
    // Without the right to make a device node the other targets are still tested, which skipping
    // the whole test would prevent; a line in the output tells that this case was left out.
    if (haveDevice)
        targets.push_back({path(u"null"_qs), "a character device"});
    else
        std::cout << "[ SKIPPED  ] the device node case: mknod needs root\n";

    const QString json = jsonFile(R"([{"type":"book","title":"New"}])");
    for (const Target& target : targets) {
        const QString expected = u"qmf: %1: is %2, not a regular file; nothing written\n"_qs
                                     .arg(target.path, QString::fromLatin1(target.kind));
        // Text, JSON and structure files are refused alike, and --force does not change that for
        // import.
        for (const QStringList& arguments : {QStringList{u"check"_qs, file},
                                             {u"export"_qs, file, u"--format"_qs, u"rtf"_qs},
                                             {u"dump"_qs, file},
                                             {u"import"_qs, json, u"--force"_qs}}) {
            SCOPED_TRACE((arguments.join(u' ') + u" -o "_qs + target.path).toStdString());
            const QmfRun run = qmf(arguments + QStringList{u"-o"_qs, target.path});
            EXPECT_EQ(run.status, 1);
            EXPECT_EQ(run.err, expected);
        }
    }
    EXPECT_TRUE(isFifo(path(u"fifo"_qs)));
    EXPECT_TRUE(QFileInfo(path(u"folder"_qs)).isDir());
    // True with the node made and still in place, and true without it, when no such path exists.
    EXPECT_EQ(isCharacterDevice(path(u"null"_qs)), haveDevice);

    // "-" is standard output, not a file of that name.
    const QmfRun dash = qmf({u"check"_qs, file, u"-o"_qs, u"-"_qs});
    EXPECT_EQ(dash.status, 0);
    EXPECT_EQ(dash.out, "ok: 10 sources\n");
}

// A structure file is read as Quillmere's loader reads it: its 2000 records and no more, the
// rest ignored as the format says. Items are read up to 64 MiB and refused past that.
TEST_F(QmfCommandTest, InputsAreReadUpToABound)
{
    const QString longer = path(u"longer.QMF"_qs);
    // The 1000 bytes behind the last record must change nothing, neither the status nor the number
    // of sources.
    writeFile(longer, imageOf(everyKind()) + QByteArray(1000, 'z'));
    const QmfRun check = qmf({u"check"_qs, longer});
    EXPECT_EQ(check.status, 0) << check.err.toStdString();
    EXPECT_EQ(check.out, "ok: 10 sources\n");

    // Sparse: a file that large costs the disk nothing.
    const QString huge = path(u"huge.json"_qs);
    QFile file(huge);
    // One byte more than 64 MiB, the smallest size that is refused. Its content would not parse
    // either, but the message must speak of the size, so the bound is checked before the content.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.resize(64 * 1024 * 1024 + 1));
    file.close();
    for (const QStringList& arguments :
         {QStringList{u"import"_qs, huge, u"-o"_qs, path(u"out.QMF"_qs)},
          {u"convert"_qs, huge, u"--to"_qs, u"ris"_qs},
          {u"render"_qs, huge, u"--style"_qs, u"apa"_qs}}) {
        SCOPED_TRACE(arguments.join(u' ').toStdString());
        const QmfRun run = qmf(arguments);
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err,
                  u"qmf: "_qs + huge + u": larger than 64 MiB, the most that is read\n"_qs);
        EXPECT_TRUE(run.out.isEmpty());
    }
    EXPECT_FALSE(QFileInfo::exists(path(u"out.QMF"_qs)));
}

// qmf in-process on a thread of its own. Should it wait in the open of a FIFO for a writer, one
// that closes at once lets it go, and the wait counts as a failure.
QmfRun qmfWithoutWaiting(const QStringList& arguments, const QString& fifo)
{
    // std::launch::async is needed: a deferred call would not start until get, and wait_for would
    // not report a timeout. The references captured stay valid because get waits for the thread
    // before this function returns.
    auto run = std::async(std::launch::async, [&] { return qmf(arguments); });
    if (run.wait_for(std::chrono::seconds(10)) == std::future_status::timeout) {
        ADD_FAILURE() << "qmf waited for a writer of " << fifo.toStdString();
        ::close(::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK));
    }
    return run.get();
}

TEST_F(QmfCommandTest, InputThatIsNotARegularFileIsRefusedBeforeItIsOpened)
{
    const QString fifo = path(u"fifo.json"_qs);
    ASSERT_TRUE(file_nodes::makeFifo(fifo));
    ASSERT_TRUE(QDir().mkdir(path(u"folder.json"_qs)));
    struct Input {
        QString path;
        const char* kind;
    };
    // Each input would go wrong differently if it were opened and read: the FIFO waits for a
    // writer, /dev/zero has no end, and a directory gives a read error with a less helpful
    // message.
    const Input inputs[] = {
        {fifo, "a FIFO"},
        {u"/dev/zero"_qs, "a character device"},
        {path(u"folder.json"_qs), "a directory"},
    };
    const QList<QStringList> commands = {
        {u"check"_qs},
        {u"export"_qs},
        {u"dump"_qs},
        {u"import"_qs, u"-o"_qs, path(u"out.QMF"_qs)},
        {u"convert"_qs, u"--from"_qs, u"csl-json"_qs, u"--to"_qs, u"ris"_qs},
        {u"render"_qs, u"--style"_qs, u"apa"_qs},
    };
    for (const Input& input : inputs) {
        for (const QStringList& command : commands) {
            // Puts the input directly after the command name and the options behind it, as in
            // import IN -o OUT.
            const QStringList arguments = QStringList{command.first(), input.path} + command.mid(1);
            SCOPED_TRACE(arguments.join(u' ').toStdString());
            const QmfRun run = qmfWithoutWaiting(arguments, fifo);
            EXPECT_EQ(run.status, 1);
            EXPECT_EQ(run.err, u"qmf: %1: is %2, not a regular file\n"_qs.arg(input.path,
                                                                              QString::fromLatin1(
                                                                                  input.kind)));
            EXPECT_TRUE(run.out.isEmpty());
        }
    }
    EXPECT_FALSE(QFileInfo::exists(path(u"out.QMF"_qs)));
}

// Flattens a list into texts that can be compared in one step: for each item the authors' family
// names, or the literal name where there is no family, and then the DOI. An item without a DOI
// adds an empty text, so the lists differ if an author moves from one item to the next.
QStringList authorsAndDois(const QJsonArray& items)
{
    QStringList facts;
    for (const QJsonValue& value : items) {
        const QJsonObject item = value.toObject();
        for (const QJsonValue& author : item.value(u"author").toArray())
            facts << author.toObject().value(u"family").toString(
                author.toObject().value(u"literal").toString());
        facts << item.value(u"DOI").toString();
    }
    return facts;
}

TEST_F(QmfCommandTest, ConvertKeepsEveryAuthorAndDoiBetweenFormats)
{
    const QString json = path(u"ten.json"_qs);
    // No warning is expected, although importing the same file into a structure file gives
    // several: CSL-JSON has room for each author and DOI.
    const QmfRun toJson = qmf({u"convert"_qs, interchangeData(u"ten_entries.bib"_qs), u"--to"_qs,
                               u"csl-json"_qs, u"-o"_qs, json});
    ASSERT_EQ(toJson.status, 0) << toJson.err.toStdString();
    EXPECT_EQ(toJson.err, QString());
    EXPECT_TRUE(toJson.out.isEmpty());
    const QJsonArray items = QJsonDocument::fromJson(fileContents(json)).array();
    ASSERT_EQ(items.size(), 10);
    EXPECT_EQ(items[0].toObject().value(u"author").toArray().size(), 3);

    // Through RIS on standard output and back: more than a structure file holds.
    const QmfRun toRis = qmf({u"convert"_qs, json, u"--to"_qs, u"ris"_qs});
    ASSERT_EQ(toRis.status, 0) << toRis.err.toStdString();
    EXPECT_TRUE(toRis.out.startsWith("TY  - JOUR\n")) << toRis.out.toStdString();
    // A RIS file by any other name, read with --from.
    writeFile(path(u"catalogue.txt"_qs), toRis.out);
    const QmfRun back = qmf({u"convert"_qs, path(u"catalogue.txt"_qs), u"--from"_qs, u"ris"_qs,
                             u"--to"_qs, u"csl-json"_qs});
    ASSERT_EQ(back.status, 0) << back.err.toStdString();
    const QJsonArray again = QJsonDocument::fromJson(back.out).array();
    // RIS has no mark for an organisation: the one organisation comes back as a person.
    QStringList expected = authorsAndDois(items);
    // Read as a person, "World Health Organization" has its last word as family name and the
    // others as given names. The comparison looks at family names, so "Organization" is what
    // remains.
    expected.replace(expected.indexOf(u"World Health Organization"_qs), u"Organization"_qs);
    EXPECT_EQ(authorsAndDois(again), expected);
}

TEST_F(QmfCommandTest, ConvertUsageErrorsGiveStatusTwo)
{
    const QString bib = interchangeData(u"ten_entries.bib"_qs);
    // The formats that can be written, fewer than those that can be read: medline and endnote-xml
    // are in the list for --from below but not here. A name can therefore be right for --from and
    // wrong for --to.
    const QString writable = u"csl-json|bibtex|biblatex|ris|endnote|nbib|mods|word2007"_qs;
    struct Case {
        QStringList arguments;
        QString message;
    };
    const Case cases[] = {
        {{bib}, u"qmf: convert needs --to FORMAT (see qmf --help)\n"_qs},
        {{bib, u"--to"_qs, u"pdf"_qs},
         u"qmf: cannot write format 'pdf', expected %1 (see qmf --help)\n"_qs.arg(writable)},
        {{bib, u"--to"_qs, u"medline"_qs},
         u"qmf: cannot write format 'medline', expected %1 (see qmf --help)\n"_qs.arg(writable)},
        {{bib, u"--from"_qs, u"refer"_qs, u"--to"_qs, u"ris"_qs},
         u"qmf: unknown format 'refer', expected csl-json|bibtex|biblatex|ris|endnote|"
         "endnote-xml|nbib|medline|mods|word2007 (see qmf --help)\n"_qs},
        {{u"refs.txt"_qs, u"--to"_qs, u"ris"_qs},
         u"qmf: cannot tell the format of refs.txt from its extension; give --from FORMAT "
         "(see qmf --help)\n"_qs},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        const QmfRun run = qmf(QStringList{u"convert"_qs} + c.arguments);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.err, c.message);
        EXPECT_TRUE(run.out.isEmpty());
    }
    EXPECT_TRUE(qmf({u"--help"_qs}).out.contains("qmf convert IN --to FORMAT"));
}

TEST_F(QmfCommandTest, ConvertOfAFileItCannotUseGivesStatusOne)
{
    const QmfRun missing = qmf({u"convert"_qs, path(u"missing.bib"_qs), u"--to"_qs, u"ris"_qs});
    EXPECT_EQ(missing.status, 1);
    EXPECT_TRUE(missing.err.startsWith(u"qmf: "_qs + path(u"missing.bib"_qs) + u": "_qs));

    // The extension makes qmf read this as BibTeX, and no entry is found. That is a failure with
    // status 1, not an empty list converted with success.
    writeFile(path(u"notes.bib"_qs), "Shopping: milk, bread.\n");
    const QmfRun prose = qmf({u"convert"_qs, path(u"notes.bib"_qs), u"--to"_qs, u"ris"_qs});
    EXPECT_EQ(prose.status, 1);
    EXPECT_EQ(prose.err, u"qmf: %1: holds no bibtex entries\n"_qs.arg(path(u"notes.bib"_qs)));
    EXPECT_TRUE(prose.out.isEmpty());

    // An entry with nothing usable is named and left out; the rest is converted.
    const QString json = jsonFile(R"([{"id": "empty"}, {"id": "k", "title": "Kept"}])");
    const QmfRun partial = qmf({u"convert"_qs, json, u"--to"_qs, u"bibtex"_qs});
    EXPECT_EQ(partial.status, 0);
    EXPECT_EQ(partial.err, u"qmf: %1: entry 1: has nothing usable, left out\n"_qs.arg(json));
    EXPECT_TRUE(partial.out.contains("title=\"Kept\"")) << partial.out.toStdString();
}

TEST_F(QmfCommandTest, ConvertKnowsAnXmlFileByItsRootElement)
{
    // Two files with the same extension and no --from: the first has Word's sources, written by
    // qmf itself, the second PubMed's articles. Each has to be read by the right reader, which the
    // number of items and the PMID show.
    const QString sources = path(u"Sources.xml"_qs);
    ASSERT_EQ(qmf({u"convert"_qs, interchangeData(u"ten_entries.bib"_qs), u"--to"_qs,
                   u"word2007"_qs, u"-o"_qs, sources})
                  .status,
              0);
    const QmfRun word = qmf({u"convert"_qs, sources, u"--to"_qs, u"csl-json"_qs});
    ASSERT_EQ(word.status, 0) << word.err.toStdString();
    EXPECT_EQ(QJsonDocument::fromJson(word.out).array().size(), 10);

    const QmfRun pubmed =
        qmf({u"convert"_qs, interchangeData(u"pubmed.xml"_qs), u"--to"_qs, u"csl-json"_qs});
    ASSERT_EQ(pubmed.status, 0) << pubmed.err.toStdString();
    EXPECT_EQ(QJsonDocument::fromJson(pubmed.out).array().at(0).toObject().value(u"PMID"),
              u"31234567"_qs);
}

TEST_F(QmfCommandTest, StyleFormatsAndSortsTheListInThatStyle)
{
    const QString file = saved(everyKind());
    const QmfRun apa = qmf({u"export"_qs, file, u"--style"_qs, u"apa"_qs});
    EXPECT_EQ(apa.status, 0) << apa.err.toStdString();
    const QStringList lines = QString::fromUtf8(apa.out).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 10);
    // Sorted by author as APA asks, not in the file's order, with APA's own punctuation.
    EXPECT_EQ(lines.first(),
              u"Baker, T. (2004, June 12). Flood waters rise. Valley Courier, A1\u2013A2."_qs);
    EXPECT_EQ(lines.at(8), u"Miller, R. (1998). Rivers of the North. Harbor Press."_qs);

    // In HTML the style also sets the hanging indent and the italics, so these come as markup and
    // not as plain text.
    const QmfRun html =
        qmf({u"export"_qs, file, u"--style"_qs, u"apa"_qs, u"--format"_qs, u"html"_qs});
    EXPECT_TRUE(
        html.out.contains("text-indent: -0.5in\">Miller, R. (1998). <i>Rivers of the North</i>"))
        << html.out.toStdString();
    // An unknown style is wrong usage. So is a style together with the json format, which carries
    // positions, kinds and slots instead of a formatted bibliography.
    EXPECT_EQ(qmf({u"export"_qs, file, u"--style"_qs, u"no-such-style"_qs}).status, 2);
    EXPECT_EQ(
        qmf({u"export"_qs, file, u"--style"_qs, u"apa"_qs, u"--format"_qs, u"json"_qs}).status, 2);
}

TEST_F(QmfCommandTest, ImportTakesAReferenceManagersFileByExtensionOrByName)
{
    const QString out = path(u"ten.QMF"_qs);
    const QmfRun bib = qmf({u"import"_qs, interchangeData(u"ten_entries.bib"_qs), u"-o"_qs, out});
    ASSERT_EQ(bib.status, 0) << bib.err.toStdString();
    // The status is 0 though one source is left out: a type without a place is a warning, while
    // more sources of a kind than fit would stop the import unless --keep-first is given.
    EXPECT_TRUE(bib.err.contains(u"source 1 of 10 (Electronic Periodical, 'Glacier Retreat in "
                                 u"the Alps: A Twenty-Year Record'): 2 more authors, DOI, "));
    EXPECT_TRUE(bib.err.contains(u"source 5 of 10 (Thesis, 'Rivers of the North'): left out: a "
                                 u"structure file has no place for its type (Thesis)\n"));
    // Accents and braces arrive as the characters they stand for; the article is a periodical.
    const QStringList lines = QString::fromUtf8(qmf({u"export"_qs, out}).out).split(u'\n');
    // The entry has a year and a month but no day, so the list shows "March )" with the place for
    // the day left empty.
    EXPECT_TRUE(lines[0].startsWith(u"Müller, J. (2019, March ). Glacier Retreat in the Alps: A "
                                    u"Twenty-Year Record. Journal of Glaciology, 65(251). "
                                    u"403-417."))
        << lines[0].toStdString();
    EXPECT_EQ(lines[1], u"Strauß, B. (2004). Straßen und Plätze. Boston: Harbor Press."_qs);

    // A RIS file under another name, read with --from; an unknown name is a usage error.
    const QString ris = path(u"catalogue.txt"_qs);
    writeFile(ris, fileContents(interchangeData(u"catalogue.ris"_qs)));
    EXPECT_EQ(
        qmf({u"import"_qs, ris, u"--from"_qs, u"ris"_qs, u"-o"_qs, path(u"ris.QMF"_qs)}).status, 0);
    const QmfRun unknown =
        qmf({u"import"_qs, ris, u"--from"_qs, u"word"_qs, u"-o"_qs, path(u"w.QMF"_qs)});
    // Word's format goes by the name word2007, so "word" is unknown. That is found before anything
    // is written, and no output file may appear.
    EXPECT_EQ(unknown.status, 2);
    EXPECT_TRUE(
        unknown.err.startsWith(u"qmf: unknown format 'word', expected csl-json|bibtex|"_qs));
    EXPECT_FALSE(QFileInfo::exists(path(u"w.QMF"_qs)));
}

TEST_F(QmfCommandTest, ExportedSourcesComeBackByteForByteWhereTheFormatHoldsThem)
{
    // Books and magazine articles have a place for every field in these three formats.
    const QString original = path(u"original.QMF"_qs);
    // The original is made by an import too, so its text has already been fitted to what a
    // structure file holds. Each source has one author and no citation key, so the trip through
    // another format has nothing to lose.
    ASSERT_EQ(qmf({u"import"_qs, jsonFile(R"([
        {"type":"book","title":"Rivers of the North","author":[{"family":"Miller","given":"R"}],
         "issued":{"date-parts":[[1998]]},"publisher":"Harbor Press","publisher-place":"Boston"},
        {"type":"article-magazine","title":"Gardens at night","author":[{"family":"Chen",
         "given":"M"}],"issued":{"date-parts":[[2001,4,3]]},"container-title":"Home Life",
         "volume":"12","issue":"4","page":"33-35"}])"),
                   u"-o"_qs, original})
                  .status,
              0);
    for (const QString& format : {u"ris"_qs, u"endnote"_qs, u"mods"_qs}) {
        SCOPED_TRACE(format.toStdString());
        // --from is given below because the extension here is the format's name, which need not be
        // an extension that qmf knows.
        const QString exported = path(u"exported."_qs + format);
        const QmfRun out =
            qmf({u"export"_qs, original, u"--format"_qs, format, u"-o"_qs, exported});
        ASSERT_EQ(out.status, 0) << out.err.toStdString();
        const QString back = path(u"back-"_qs + format + u".QMF"_qs);
        const QmfRun in = qmf({u"import"_qs, exported, u"--from"_qs, format, u"-o"_qs, back});
        ASSERT_EQ(in.status, 0) << in.err.toStdString();
        // Compares the whole files and not just the listed text, so a field that landed in another
        // record or changed its spelling would show even where the list looks the same.
        EXPECT_EQ(fileContents(back), fileContents(original));
    }
    // BibTeX and BibLaTeX as pandoc, a reader of its own, reads them.
    for (const QString& format : {u"bibtex"_qs, u"biblatex"_qs}) {
        SCOPED_TRACE(format.toStdString());
        const QmfRun out = qmf({u"export"_qs, original, u"--format"_qs, format});
        ASSERT_EQ(out.status, 0) << out.err.toStdString();
        const QJsonArray items = QJsonDocument::fromJson(pandocCslJson(out.out, format)).array();
        // Stops here if an entry was lost, as the checks below take the book to be first and the
        // article second.
        ASSERT_EQ(items.size(), 2) << out.out.toStdString();
        const QJsonObject book = items[0].toObject();
        EXPECT_EQ(book.value(u"type").toString(), u"book"_qs);
        EXPECT_EQ(book.value(u"title").toString(), u"Rivers of the North"_qs);
        EXPECT_EQ(book.value(u"publisher-place").toString(), u"Boston"_qs);
        EXPECT_EQ(book.value(u"author")[0][u"family"].toString(), u"Miller"_qs);
        const QJsonObject article = items[1].toObject();
        EXPECT_EQ(article.value(u"container-title").toString(), u"Home Life"_qs);
        EXPECT_EQ(article.value(u"page").toString(), u"33-35"_qs);
    }
}

}  // namespace
