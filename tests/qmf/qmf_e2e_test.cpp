// The real qmf binary, as a user or a script runs it, with its output read back by pandoc.
#include "qmf_fixtures.h"

#include "quillmere/citation/citation_formatter.h"
#include "quillmere/structure/structure_reader.h"
#include "quillmere/ui/export/rich_text_preview.h"
#include "support/file_nodes.h"
#include "support/printers.h"
#include "toolkit/rich_text_box.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace qmf_fixtures;

// What a child process left behind. The default status of -1 marks a program that could not be
// started, ran past the time limit or crashed, so a comparison with a real exit code such as 0, 1
// or 2 fails on it.
struct Finished {
    int status = -1;
    // Kept as raw bytes, since RTF and structure files are compared byte for byte; only the error
    // text is decoded.
    QByteArray out;
    QString err;
};

// Runs a program to its end with input on its standard input. The write is only queued here: it
// goes out while waitForFinished() runs, which also collects the child's output, so large data in
// both directions does not block either side.
Finished runProgram(const QString& program, const QStringList& arguments,
                    const QByteArray& input = {})
{
    QProcess process;
    process.start(program, arguments);
    process.write(input);
    // The end of input: a program that reads standard input to its end, as pandoc and the Python
    // readers do, would otherwise wait until the time limit.
    process.closeWriteChannel();
    // False after 60 seconds, and also when the program could not be started. Output gathered so
    // far is dropped, and the QProcess destructor kills a child that is still running.
    if (!process.waitForFinished(60000))
        return {};
    // exitCode() means something only after a normal exit, so a crash is turned into -1.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput(), QString::fromUtf8(process.readAllStandardError())};
}

// Needs QUILLMERE_BIN_DIR in the environment. Without it the path becomes "/qmf", and the run
// normally ends with status -1.
Finished qmf(const QStringList& arguments)
{
    return runProgram(qEnvironmentVariable("QUILLMERE_BIN_DIR") + u"/qmf"_qs, arguments);
}

// pandoc's reading of a document, written out again as HTML paragraphs.
QStringList pandocParagraphs(const QByteArray& document, const QString& from)
{
    // --wrap=none keeps each paragraph on one line, which is what lets the split at newlines give
    // one list entry per paragraph.
    const Finished html =
        runProgram(u"pandoc"_qs, {u"-f"_qs, from, u"-t"_qs, u"html"_qs, u"--wrap=none"_qs},
                   document);
    // EXPECT rather than ASSERT, because a fatal assertion can only be used in a function that
    // returns void.
    EXPECT_EQ(html.status, 0) << html.err.toStdString();
    return QString::fromUtf8(html.out).split(u'\n', Qt::SkipEmptyParts);
}

class QmfEndToEnd : public ::testing::Test {
protected:
    // Writes the document under one fixed name and returns its path. A second call in the same
    // test replaces the first file.
    QString saved(const quillmere::BibliographyDocument& document)
    {
        const QString path = dir.filePath(u"list.QMF"_qs);
        writeFile(path, imageOf(document));
        return path;
    }

    // GoogleTest builds a new fixture object for each test, so each starts with an empty
    // directory, which is removed with its contents afterwards.
    QTemporaryDir dir;
};

TEST_F(QmfEndToEnd, EveryFormatOfASavedFile)
{
    const QString file = saved(everyKind());
    // One run of qmf per format, all on the same file. The format's name goes into the failure
    // message, as several calls share this check.
    const auto exported = [&](const char* format) {
        const Finished run = qmf({u"export"_qs, file, u"--format"_qs, QString::fromLatin1(format)});
        EXPECT_EQ(run.status, 0) << format << ": " << run.err.toStdString();
        return run.out;
    };
    // join() puts newlines only between the lines; the one added here is the newline that must end
    // the last line too.
    EXPECT_EQ(QString::fromUtf8(exported("text")), kEveryKindLines.join(u'\n') + u'\n');

    // The runs each kind marks, as an independent reader sees them.
    const QStringList paragraphs = {
        u"<p>Miller, R. (1998). <em>Rivers of the North</em>. Boston: Harbor Press.</p>"_qs,
        u"<p>Garcia, L. (2003, March 4). Backyard birds. Retrieved May 10, 2005 from "
        "http://</p>"_qs,
        u"<p>Baker, T. (2004, June 12). Flood waters rise. <em>Valley Courier</em>, "
        "pp.A1-A2.</p>"_qs,
        u"<p>Chen, M. (2001, April 3). Gardens at night. <em>Home Life 12 (4),</em> 33-35.</p>"_qs,
        u"<p>Diaz, K (1999). Volcanoes. <em>Earth Atlas Encyclopedia</em>. [CD-ROM]. "
        "Atlas Media</p>"_qs,
        u"<p>Evans, S (1997). Glaciers. <em>Earth Atlas Encyclopedia</em> (Vol.7, pp. 210-214). "
        "Chicago, IL: Atlas Media.</p>"_qs,
        u"<p>Fox, J. (2002, January 5). Rain forests. <em>, 8(2).</em> . Retrieved May 10, 2005 "
        "from http://</p>"_qs,
        u"<p>Gray, P. (2000, October 9). Ocean tides. [CD-ROM]. <u>Marine Notes, 5,</u> . "
        "Abstracted from: Sea Library.</p>"_qs,
        u"<p>Hill, A. (2005, May 2). [Interview with Nora Quinn].</p>"_qs,
        u"<p>Irwin, B. (2005, February 20). [E-mail to Carl Jones], [On-Line]. Available E-mail: "
        "cjones</p>"_qs,
    };
    const QByteArray rtf = exported("rtf");
    EXPECT_EQ(pandocParagraphs(rtf, u"rtf"_qs), paragraphs);
    // Counted in the raw bytes, because the paragraphs pandoc hands back carry no indents. The
    // left indent of 500 with a first line of -500 has to appear once for each of the ten sources.
    EXPECT_EQ(rtf.count("\\li500 \\fi-500 "), 10) << "every paragraph hangs by 500 twips";
    EXPECT_EQ(pandocParagraphs(exported("html"), u"html"_qs), paragraphs);

    EXPECT_EQ(QJsonDocument::fromJson(exported("json")).array().size(), 10);
    const Finished bibtex =
        runProgram(u"pandoc"_qs, {u"-f"_qs, u"csljson"_qs, u"-t"_qs, u"bibtex"_qs},
                   exported("csl-json"));
    EXPECT_EQ(bibtex.status, 0) << bibtex.err.toStdString();
    // Nine for ten entries: the first "@" opens the output with no newline before it, and the next
    // check covers that one.
    EXPECT_EQ(bibtex.out.count("\n@"), 9) << bibtex.out.toStdString();
    EXPECT_TRUE(bibtex.out.startsWith("@book{source1,"));
}

// With --current the bytes are those "Save This Source To Text File" writes once Quillmere
// has loaded the file and made that source current: the preview box's own RTF.
TEST_F(QmfEndToEnd, CurrentIsByteForByteWhatThePreviewSaves)
{
    // One pass for each of the ten sources of everyKind(), so the preview of each kind is
    // compared.
    for (int position = 0; position < 10; ++position) {
        SCOPED_TRACE(position);
        quillmere::BibliographyDocument document = everyKind();
        document.goTo(position);
        const QString file = saved(document);

        // The expected bytes are made in this process from the same file. No goTo() is called on
        // loaded, so both sides take the current source from what the file gives them.
        quillmere::BibliographyDocument loaded;
        quillmere::StagingArray staging;
        ASSERT_TRUE(quillmere::loadStructureImage(fileContents(file), loaded, staging));
        toolkit::RichTextBox box;
        quillmere::RichTextPreview preview(box);
        // A single tick writes the current source through the preview into the box, whose RTF is
        // then the expected output.
        quillmere::CitationFormatter(loaded, preview).tick();

        const Finished run = qmf({u"export"_qs, file, u"--current"_qs, u"--format"_qs, u"rtf"_qs});
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.out, box.textRtf());
    }
}

// Sorting by code point would fail here: Å (U+00C5) and é (U+00E9) both come after Z (U+005A),
// which would give Andersen, Ebner, Zola, Ångström, éluard. The expected order puts them among the
// A and E names and ignores case.
TEST_F(QmfEndToEnd, AuthorOrderWithAccentedNames)
{
    quillmere::BibliographyDocument document;
    // Only the family name is filled, and the names are added out of order, so a listing in
    // position order cannot pass.
    for (const QStringView name :
         {u"WebAL=Ångström", u"WebAL=Zola", u"WebAL=éluard", u"WebAL=Ebner", u"WebAL=Andersen"})
        addFilledSource(document, quillmere::SourceKind::WebPage, {name});
    const Finished run = qmf({u"export"_qs, saved(document), u"--order"_qs, u"author"_qs});
    ASSERT_EQ(run.status, 0);
    QStringList names;
    // The family name is whatever stands before the first comma of the exported line.
    for (const QString& line : QString::fromUtf8(run.out).split(u'\n', Qt::SkipEmptyParts))
        names << line.section(u',', 0, 0);
    EXPECT_EQ(names,
              (QStringList{u"Andersen"_qs, u"Ångström"_qs, u"Ebner"_qs, u"éluard"_qs, u"Zola"_qs}));
}

// A round trip from CSL-JSON to a structure file and back. The two ends are compared as parsed
// JSON, so spacing and the order of keys within an object do not matter, while the order of the
// items does.
TEST_F(QmfEndToEnd, ImportedItemsOfEveryKindComeBackTheSame)
{
    const QString in =
        qEnvironmentVariable("QUILLMERE_SOURCE_DIR") + u"/tests/qmf/data/all_kinds.json"_qs;
    const QString out = dir.filePath(u"imported.QMF"_qs);
    const Finished imported = qmf({u"import"_qs, in, u"-o"_qs, out});
    ASSERT_EQ(imported.status, 0) << imported.err.toStdString();
    // Nothing on standard error means that no source was reported as left out.
    EXPECT_EQ(imported.err, QString());
    EXPECT_EQ(QFileInfo(out).size(), quillmere::kFileSize);
    EXPECT_EQ(qmf({u"check"_qs, out}).out, "ok: 10 sources\n");

    const Finished back = qmf({u"export"_qs, out, u"--format"_qs, u"csl-json"_qs});
    EXPECT_EQ(QJsonDocument::fromJson(back.out), QJsonDocument::fromJson(fileContents(in)));
}

// "-o -" is standard output for import too, not a file named "-": the structure file goes down
// the pipe, and another program reads its count of sources from record 1.
TEST_F(QmfEndToEnd, ImportToStandardOutputGoesDownThePipe)
{
    const QString in =
        qEnvironmentVariable("QUILLMERE_SOURCE_DIR") + u"/tests/qmf/data/all_kinds.json"_qs;
    // Started by hand rather than through qmf(), because the working directory must be the test's
    // own: a file wrongly named "-" would then turn up in dir.
    QProcess process;
    process.setWorkingDirectory(dir.path());
    process.start(qEnvironmentVariable("QUILLMERE_BIN_DIR") + u"/qmf"_qs,
                  {u"import"_qs, in, u"-o"_qs, u"-"_qs});
    ASSERT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    const QByteArray piped = process.readAllStandardOutput();
    // This has to run before the second import below, which writes imported.QMF into the same
    // directory.
    EXPECT_TRUE(QDir(dir.path()).isEmpty()) << "nothing is written beside";

    // Records are 128 bytes long, so record 1 starts at byte 128, and 256000 bytes make 2000
    // records. "<Hh" reads a little-endian unsigned 16-bit tag, here 2, and then the signed 16-bit
    // count, here 10.
    const Finished read =
        runProgram(u"python3"_qs,
                   {u"-c"_qs, u"import struct, sys; d = sys.stdin.buffer.read(); "
                              "print(len(d), struct.unpack_from('<Hh', d, 128))"_qs},
                   piped);
    EXPECT_EQ(read.out, "256000 (2, 10)\n") << read.err.toStdString();
    const QString out = dir.filePath(u"imported.QMF"_qs);
    ASSERT_EQ(qmf({u"import"_qs, in, u"-o"_qs, out}).status, 0);
    // The pipe must carry exactly the bytes that the same import writes to a named file.
    EXPECT_EQ(piped, fileContents(out));
}

// The extension records read by another program from their byte offsets alone: the marker's
// checksum is zlib's CRC-32 of the first 1764 records, and the texts sit where they belong.
TEST_F(QmfEndToEnd, ExtensionRecordsCheckOutWithAnIndependentReader)
{
    const QString in = dir.filePath(u"items.json"_qs);
    writeFile(in, R"([{"type":"article-journal","title":"Rain","container-title":"Science",
                       "page":"4-5"}])");
    const QString out = dir.filePath(u"periodical.QMF"_qs);
    ASSERT_EQ(qmf({u"import"_qs, in, u"-o"_qs, out}).status, 0);

    // text() reads a record as a 16-bit tag, a 16-bit length and that many bytes of Windows-1252,
    // and gives None for a tag other than 8. The checksum covers bytes 0 to 225791 (1764 * 128),
    // which is everything before the marker's own record, and is written as eight lower-case hex
    // digits.
    const QString reader = uR"(import struct, sys, zlib
data = open(sys.argv[1], 'rb').read()
def text(record):
    tag, n = struct.unpack_from('<HH', data, record * 128)
    return data[record * 128 + 4:record * 128 + 4 + n].decode('cp1252') if tag == 8 else None
marker = 'Quillmere extension 1 crc32=%08x' % zlib.crc32(data[:1764 * 128])
print(text(1764) == marker, text(1765), text(1780), repr(text(1795)))
)"_qs;
    const Finished read = runProgram(u"python3"_qs, {u"-c"_qs, reader, out});
    ASSERT_EQ(read.status, 0) << read.err.toStdString();
    // Record 1765 holds the container title and 1780 the pages. repr() shows the last text as ''
    // so that an empty text can be told from a missing one, which would print None.
    EXPECT_EQ(read.out, "True Science 4-5 ''\n");
}

// One book too many fails the whole import, even though the first fifteen would fit: the command
// exits with 1 and writes nothing.
TEST_F(QmfEndToEnd, RefusedImportLeavesNoFile)
{
    QByteArray books = "[";
    for (int i = 0; i < 16; ++i)
        books += QByteArray(i ? "," : "") + R"({"type":"book"})";
    const QString in = dir.filePath(u"books.json"_qs);
    writeFile(in, books + "]");
    const QString out = dir.filePath(u"books.QMF"_qs);
    const Finished run = qmf({u"import"_qs, in, u"-o"_qs, out});
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.err.contains(u"source 16 of 16 (Book): left out"_qs)) << run.err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(out));
    // The whole directory is listed, not just the target's name, so a partly written file under
    // another name is noticed as well.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{u"books.json"_qs})
        << "no temporary file is left behind";
}

// A .bib made into a CSL-JSON document and into a structure file, each read back by another
// program: Python's json for the one, the count of sources at record 1's byte offset for the
// other.
TEST_F(QmfEndToEnd, ImportOfABibIntoEitherForm)
{
    // The two imports below differ only in what follows -o: a name ending in .json gives CSL-JSON,
    // and "-" gives a structure file.
    const QString bib = interchangeData(u"ten_entries.bib"_qs);
    const QString json = dir.filePath(u"ten.json"_qs);
    const Finished toJson = qmf({u"import"_qs, bib, u"-o"_qs, json});
    ASSERT_EQ(toJson.status, 0) << toJson.err.toStdString();
    EXPECT_EQ(toJson.err, QString());
    // The script prints the number of items, the number of authors of each, and single fields
    // picked from different entries. get() counts an entry with no authors as 0 instead of
    // stopping the script.
    const Finished read = runProgram(
        u"python3"_qs,
        {u"-c"_qs,
         u"import json, sys; items = json.load(open(sys.argv[1], encoding='utf-8')); "
         "print(len(items), [len(i.get('author', [])) for i in items], items[1]['ISBN'], "
         "items[2]['editor'][0]['family'], items[4]['type'], items[0]['id'])"_qs,
         json});
    EXPECT_EQ(
        QString::fromUtf8(read.out),
        u"10 [3, 1, 1, 3, 1, 2, 2, 1, 1, 1] 978-3-16-148410-0 Lefèvre thesis mueller2019\n"_qs)
        << read.err.toStdString();

    const Finished toStructure = qmf({u"import"_qs, bib, u"-o"_qs, u"-"_qs});
    // Still status 0 with three sources left out: a type that has no kind does not fail the
    // import, unlike the sixteenth book in RefusedImportLeavesNoFile.
    ASSERT_EQ(toStructure.status, 0) << toStructure.err.toStdString();
    // A line for each source: three of types a structure file has no kind for are left out (an
    // @misc with a URL is a web page).
    EXPECT_EQ(toStructure.err.count(u'\n'), 10) << toStructure.err.toStdString();
    EXPECT_EQ(toStructure.err.count(u"left out"_qs), 3) << toStructure.err.toStdString();
    const Finished count =
        runProgram(u"python3"_qs,
                   {u"-c"_qs, u"import struct, sys; d = sys.stdin.buffer.read(); "
                              "print(len(d), struct.unpack_from('<Hh', d, 128))"_qs},
                   toStructure.out);
    // Ten entries less the three left out make the count of 7; the size is the same 256000 bytes
    // as with ten sources.
    EXPECT_EQ(count.out, "256000 (2, 7)\n") << count.err.toStdString();
}

// A CSL-JSON document in a CSL style as pandoc's citeproc renders the same file: every author
// of an eight-author paper, full given names where the style prints them.
TEST_F(QmfEndToEnd, StyledExportOfACslJsonDocumentMatchesPandoc)
{
    const QString items = dir.filePath(u"items.json"_qs);
    writeFile(items, R"([
      {"id": "vaswani2017", "type": "paper-conference", "title": "Attention is all you need",
       "container-title": "Advances in Neural Information Processing Systems", "volume": "30",
       "page": "5998-6008", "issued": {"date-parts": [[2017]]},
       "author": [{"family": "Vaswani", "given": "Ashish"}, {"family": "Shazeer", "given": "Noam"},
                  {"family": "Parmar", "given": "Niki"}, {"family": "Uszkoreit", "given": "Jakob"},
                  {"family": "Jones", "given": "Llion"}, {"family": "Gomez", "given": "Aidan N."},
                  {"family": "Kaiser", "given": "Łukasz"},
                  {"family": "Polosukhin", "given": "Illia"}]},
      {"id": "erdos1947", "type": "article-journal", "title": "Some remarks on the theory of graphs",
       "container-title": "Bulletin of the American Mathematical Society", "volume": "53",
       "issue": "4", "page": "292-294", "issued": {"date-parts": [[1947]]},
       "author": [{"family": "Erdős", "given": "Paul"}]}])");
    // qmf gets the bare style name, while pandoc is given the installed .csl file of that name, so
    // the test needs those styles under /usr/share.
    for (const char* style : {"apa", "modern-language-association"}) {
        SCOPED_TRACE(style);
        const Finished ours = qmf({u"export"_qs, items, u"--style"_qs, QString::fromLatin1(style)});
        ASSERT_EQ(ours.status, 0) << ours.err.toStdString();
        // The input is only a metadata block. Its nocite of '@*' puts every item in the
        // bibliography without citing any in the text, so the output is the list alone.
        const Finished pandoc =
            runProgram(u"pandoc"_qs,
                       {u"--citeproc"_qs, u"--bibliography"_qs, items, u"--csl"_qs,
                        u"/usr/share/citation-style-language/styles/%1.csl"_qs.arg(
                            QLatin1StringView(style)),
                        u"-t"_qs, u"plain"_qs, u"--wrap=none"_qs},
                       "---\nnocite: '@*'\n---\n");
        ASSERT_EQ(pandoc.status, 0) << pandoc.err.toStdString();
        // Empty lines are dropped on both sides, so blank lines between entries make no
        // difference.
        EXPECT_EQ(QString::fromUtf8(ours.out).split(u'\n', Qt::SkipEmptyParts),
                  QString::fromUtf8(pandoc.out).split(u'\n', Qt::SkipEmptyParts));
    }
}

// A FIFO given for a structure file would hold qmf in its open until a writer came.
TEST_F(QmfEndToEnd, FifoIsRefusedAtOnce)
{
    const QString fifo = dir.filePath(u"list.QMF"_qs);
    ASSERT_TRUE(file_nodes::makeFifo(fifo));
    QProcess process;
    // Run directly to allow 10 seconds instead of runProgram()'s 60, and so that a failed wait can
    // be reported as such.
    process.start(qEnvironmentVariable("QUILLMERE_BIN_DIR") + u"/qmf"_qs, {u"check"_qs, fifo});
    ASSERT_TRUE(process.waitForFinished(10000)) << "qmf waited for a writer";
    EXPECT_EQ(process.exitCode(), 1);
    EXPECT_EQ(QString::fromUtf8(process.readAllStandardError()),
              u"qmf: %1: is a FIFO, not a regular file\n"_qs.arg(fifo));
}

// The damaged files of the structure-file tests, each of them made from a full bibliography.
TEST_F(QmfEndToEnd, CheckNamesTheRecordOfEachDamage)
{
    quillmere::BibliographyDocument full;
    structure_fixtures::fillEverySource(full);
    const QByteArray sound = imageOf(full);
    const QString file = dir.filePath(u"damaged.QMF"_qs);
    for (const auto& damaged : structure_fixtures::damagedFiles()) {
        SCOPED_TRACE(damaged.what);
        // A fresh copy for each damage keeps them from adding up; changing the copy leaves sound
        // as it was.
        QByteArray image = sound;
        damaged.damage(image);
        writeFile(file, image);
        const Finished run = qmf({u"check"_qs, file});
        EXPECT_EQ(run.status, 1);
        // The expected text comes from describeStructureProblems(), so the command must word the
        // problem just as the library does, on a single line after the file's path.
        EXPECT_EQ(run.err,
                  u"qmf: %1: %2\n"_qs
                      .arg(file, quillmere::describeStructureProblems({damaged.problem}).first()));
        EXPECT_TRUE(run.out.isEmpty());
    }
    // The undamaged image passes under the same name, which shows that the failures above came
    // from the damage alone.
    writeFile(file, sound);
    EXPECT_EQ(qmf({u"check"_qs, file}).out, "ok: 150 sources\n");
}

// BibTeX to RIS to BibTeX through the real program, with pandoc reading what it wrote.
TEST_F(QmfEndToEnd, ConvertBetweenReferenceManagersFormats)
{
    const QString bib = interchangeData(u"ten_entries.bib"_qs);
    const QString ris = dir.filePath(u"ten.ris"_qs);
    const Finished toRis = qmf({u"convert"_qs, bib, u"--to"_qs, u"ris"_qs, u"-o"_qs, ris});
    ASSERT_EQ(toRis.status, 0) << toRis.err.toStdString();
    // The leading newline counts the end-of-record tag only at the start of a line, once for each
    // of the ten entries.
    EXPECT_EQ(fileContents(ris).count("\nER  - "), 10);

    // With no -o the BibTeX goes to standard output, from where it is handed to pandoc.
    const Finished toBibtex = qmf({u"convert"_qs, ris, u"--to"_qs, u"bibtex"_qs});
    ASSERT_EQ(toBibtex.status, 0) << toBibtex.err.toStdString();
    const Finished pandoc =
        runProgram(u"pandoc"_qs, {u"-f"_qs, u"bibtex"_qs, u"-t"_qs, u"csljson"_qs}, toBibtex.out);
    ASSERT_EQ(pandoc.status, 0) << pandoc.err.toStdString();
    const QJsonArray items = QJsonDocument::fromJson(pandoc.out).array();
    ASSERT_EQ(items.size(), 10);
    // Collected in the order of the items. An entry without a DOI gives an empty string, which
    // matches the {} places below, so both the order and the gaps are checked.
    QStringList dois;
    for (const QJsonValue& item : items)
        dois << item.toObject().value(u"DOI").toString();
    EXPECT_EQ(dois, (QStringList{u"10.1017/jog.2019.21"_qs,
                                 {},
                                 {},
                                 u"10.1109/SPACE.2015.7"_qs,
                                 {},
                                 {},
                                 u"10.1016/S0140-6736(21)00001-1"_qs,
                                 {},
                                 u"10.1007/BF01491891"_qs,
                                 {}}));
    const QJsonArray authors = items[0].toObject().value(u"author").toArray();
    ASSERT_EQ(authors.size(), 3);
    EXPECT_EQ(authors[0].toObject().value(u"family").toString(), u"Müller"_qs);
    // pandoc calls the particle of "van der Berg, Anna" a dropping one.
    EXPECT_EQ(authors[2].toObject().value(u"family").toString(), u"Berg"_qs);
    EXPECT_EQ(authors[2].toObject().value(u"dropping-particle").toString(), u"van der"_qs);

    const Finished wrong = qmf({u"convert"_qs, bib});
    // A command line that lacks a required option exits with 2, whereas a file that is refused, as
    // in the tests above, exits with 1.
    EXPECT_EQ(wrong.status, 2);
    EXPECT_EQ(wrong.err, u"qmf: convert needs --to FORMAT (see qmf --help)\n"_qs);
}

}  // namespace
