// Whole references through qmf: a bibliography made into a CSL-JSON document keeps every item
// as it was read, a structure file made of it tells what it cannot keep, and every command
// that reads a bibliography takes a CSL-JSON document, the styled ones any format at all.
#include "qmf_fixtures.h"
#include "qmf_in_process.h"

#include "support/pandoc_reader.h"
#include "support/printers.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace qmf_fixtures;
using qmf_in_process::qmf;
using qmf_in_process::QmfRun;
using quillmere::BibliographyDocument;
using quillmere::SourceKind;

QJsonArray jsonArray(const QByteArray& bytes) { return QJsonDocument::fromJson(bytes).array(); }

QStringList idsOf(const QJsonArray& items)
{
    QStringList ids;
    for (const QJsonValue& item : items)
        ids << item.toObject().value(u"id").toString();
    return ids;
}

// A paper of eight authors with full given names, a DOI and a page range, and a thesis, whose
// type none of the structure file's kinds has.
const QByteArray kRichItems = R"([
  {"id": "vaswani2017", "type": "paper-conference", "title": "Attention is all you need",
   "container-title": "Advances in Neural Information Processing Systems", "volume": "30",
   "page": "5998-6008", "issued": {"date-parts": [[2017]]}, "DOI": "10.5555/3295222.3295349",
   "author": [{"family": "Vaswani", "given": "Ashish"}, {"family": "Shazeer", "given": "Noam"},
              {"family": "Parmar", "given": "Niki"}, {"family": "Uszkoreit", "given": "Jakob"},
              {"family": "Jones", "given": "Llion"}, {"family": "Gomez", "given": "Aidan N."},
              {"family": "Kaiser", "given": "Łukasz"}, {"family": "Polosukhin", "given": "Illia"}]},
  {"id": "novak2018", "type": "thesis", "genre": "PhD thesis", "title": "Rivers of the North",
   "publisher": "Charles University", "issued": {"date-parts": [[2018]]},
   "author": [{"family": "Novák", "given": "Petr"}]}
])";

class QmfWholeReferenceTest : public ::testing::Test {
protected:
    QString path(const QString& name) const { return dir.filePath(name); }
    QString written(const QString& name, const QByteArray& bytes)
    {
        writeFile(path(name), bytes);
        return path(name);
    }

    QTemporaryDir dir;
};

TEST_F(QmfWholeReferenceTest, ImportToCslJsonKeepsEveryItemWhole)
{
    const QString bib = interchangeData(u"ten_entries.bib"_qs);
    const QString out = path(u"ten.json"_qs);
    const QmfRun run = qmf({u"import"_qs, bib, u"-o"_qs, out});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(run.err, QString()) << "nothing is lost, so nothing is told";
    // Every item as the reader gave it: the same values that convert writes.
    const QJsonArray items = jsonArray(fileContents(out));
    EXPECT_EQ(items, jsonArray(qmf({u"convert"_qs, bib, u"--to"_qs, u"csl-json"_qs}).out));
    EXPECT_EQ(idsOf(items),
              (QStringList{u"mueller2019"_qs, u"strauss2004"_qs, u"dupont2011"_qs, u"nasa2015"_qs,
                           u"novak2018"_qs, u"lee2020"_qs, u"obrien2021"_qs, u"tolkien1954"_qs,
                           u"schroedinger1935"_qs, u"garcia2023"_qs}));
    EXPECT_EQ(items[0][u"author"].toArray().size(), 3);
    EXPECT_EQ(items[0][u"author"][0][u"given"].toString(), u"Jörg"_qs);
    EXPECT_EQ(items[1][u"ISBN"].toString(), u"978-3-16-148410-0"_qs);
    EXPECT_EQ(items[1][u"edition"].toVariant().toString(), u"2"_qs);
    EXPECT_EQ(items[2][u"editor"].toArray().size(), 2);
    EXPECT_EQ(items[4][u"type"].toString(), u"thesis"_qs);

    // Standard output, by --to, gives the same bytes.
    const QmfRun piped = qmf({u"import"_qs, bib, u"--to"_qs, u"csl-json"_qs});
    EXPECT_EQ(piped.status, 0);
    EXPECT_EQ(piped.out, fileContents(out));
    // A name without .json makes CSL-JSON with --to too.
    EXPECT_EQ(qmf({u"import"_qs, bib, u"--to"_qs, u"csl-json"_qs, u"-o"_qs, path(u"ten.txt"_qs)})
                  .status,
              0);
    EXPECT_EQ(fileContents(path(u"ten.txt"_qs)), fileContents(out));
}

// A thesis's .bib: more articles than a structure file holds of a kind, a thesis, and a web
// page written as @misc with a URL. Nothing is left out without a line that names it.
TEST_F(QmfWholeReferenceTest, ImportIntoAStructureFileNamesEverySourceItCannotKeepWhole)
{
    QByteArray bib;
    for (int i = 1; i <= 16; ++i) {
        bib += QStringLiteral("@article{a%1,\n  author = {Writer, Ann},\n  title = {Article %1},\n"
                              "  journal = {Journal},\n  year = {2001}\n}\n")
                   .arg(i)
                   .toUtf8();
    }
    bib += "@phdthesis{novak2018,\n  author = {Nov{\\'a}k, Petr},\n  title = {Rivers},\n"
           "  school = {Charles University},\n  year = {2018}\n}\n"
           "@misc{garcia2023,\n  author = {Garc{\\'i}a, Luis},\n  title = {Backyard Birds},\n"
           "  url = {https://example.org/birds},\n  year = {2023}\n}\n";
    const QString in = written(u"thesis.bib"_qs, bib);
    const QString prefix = u"qmf: "_qs + in + u": "_qs;
    const QString leftOut = prefix
                            + u"source 16 of 18 (Electronic Periodical, 'Article 16'): left out: "
                              "a structure file holds 15 sources of a kind"_qs;

    const QString out = path(u"thesis.QMF"_qs);
    const QmfRun refused = qmf({u"import"_qs, in, u"-o"_qs, out});
    EXPECT_EQ(refused.status, 1);
    EXPECT_TRUE(refused.err.contains(leftOut + u'\n')) << refused.err.toStdString();
    EXPECT_TRUE(refused.err.endsWith(u"and 1 of these would be left out; nothing written "
                                     "(--keep-first keeps the first 15 of each kind, and a "
                                     "CSL-JSON file keeps them all)\n"_qs));
    EXPECT_FALSE(QFileInfo::exists(out));

    const QmfRun kept = qmf({u"import"_qs, in, u"-o"_qs, out, u"--keep-first"_qs});
    ASSERT_EQ(kept.status, 0) << kept.err.toStdString();
    const QStringList lines = kept.err.split(u'\n', Qt::SkipEmptyParts);
    // Each source has a line (each lost its key at least); every one the file leaves out, of a
    // full kind or of a type it has no kind for, says so.
    ASSERT_EQ(lines.size(), 18) << kept.err.toStdString();
    const QStringList left = lines.filter(u"left out"_qs);
    EXPECT_EQ(left.first(), leftOut);
    EXPECT_TRUE(lines[0].startsWith(prefix
                                    + u"source 1 of 18 (Electronic Periodical, "
                                      "'Article 1'): citation key 'a1'"_qs))
        << lines[0].toStdString();
    EXPECT_EQ(lines[16], prefix
                             + u"source 17 of 18 (Thesis, 'Rivers'): left out: a structure "
                               "file has no place for its type (Thesis)"_qs);
    EXPECT_TRUE(lines[17].startsWith(prefix + u"source 18 of 18 ("_qs)
                && lines[17].contains(u", 'Backyard Birds'): "_qs))
        << lines[17].toStdString();
    EXPECT_EQ(qmf({u"check"_qs, out}).out, u"ok: %1 sources\n"_qs.arg(18 - left.size()).toUtf8());

    // With no -o the same file goes to standard output, told the same.
    const QmfRun piped = qmf({u"import"_qs, in, u"--keep-first"_qs});
    EXPECT_EQ(piped.status, 0);
    EXPECT_EQ(piped.out, fileContents(out));
    EXPECT_EQ(piped.err, kept.err);

    // A CSL-JSON file holds them all, and has nothing to tell.
    const QmfRun whole = qmf({u"import"_qs, in, u"-o"_qs, path(u"thesis.json"_qs)});
    EXPECT_EQ(whole.status, 0);
    EXPECT_EQ(whole.err, QString());
    const QJsonArray items = jsonArray(fileContents(path(u"thesis.json"_qs)));
    ASSERT_EQ(items.size(), 18);
    EXPECT_EQ(items[15][u"id"].toString(), u"a16"_qs);
    EXPECT_EQ(items[17][u"URL"].toString(), u"https://example.org/birds"_qs);
}

// What a structure file keeps of a source is what its frame shows, byte for byte as the window
// saves those fields; the rest is told in the line of that source.
TEST_F(QmfWholeReferenceTest, StructureFileKeepsWhatTheFrameShows)
{
    const QString in = written(u"book.json"_qs, R"([
        {"id": "kahneman2011", "type": "book", "title": "Thinking, Fast and Slow",
         "author": [{"family": "Kahneman", "given": "Daniel"}, {"family": "Tversky",
                     "given": "Amos"}],
         "issued": {"date-parts": [[2011, 10, 25]]}, "publisher": "Farrar, Straus and Giroux",
         "publisher-place": "New York", "ISBN": "978-0374275631", "edition": 1}])");
    const QString out = path(u"book.QMF"_qs);
    const QmfRun run = qmf({u"import"_qs, in, u"-o"_qs, out});
    ASSERT_EQ(run.status, 0);
    EXPECT_EQ(run.err, u"qmf: "_qs + in
                           + u": source 1 of 1 (Book, 'Thinking, Fast and Slow'): 1 more author, "
                             "ISBN, Edition, Issued, citation key 'kahneman2011', 'Daniel' → "
                             "'D'\n"_qs);
    BibliographyDocument frame;
    addFilledSource(frame, SourceKind::Book,
                    {u"BookAL=Kahneman", u"BookAF=D", u"BookPY=2011",
                     u"BookT=Thinking, Fast and Slow", u"BookPC=New York",
                     u"BookPN=Farrar, Straus and Giroux"});
    frame.goTo(0);
    EXPECT_EQ(fileContents(out), imageOf(frame));
}

TEST_F(QmfWholeReferenceTest, CslJsonBibliographyIsADocumentForCheckDumpAndExport)
{
    const QString items = written(u"rich.json"_qs, kRichItems);
    const QmfRun check = qmf({u"check"_qs, items});
    EXPECT_EQ(check.status, 0);
    EXPECT_EQ(check.out, "ok: a CSL-JSON bibliography of 2 sources\n");

    // The dump lists each source with the frame it is shown in and its whole item.
    const QJsonObject dump = QJsonDocument::fromJson(qmf({u"dump"_qs, items}).out).object();
    EXPECT_EQ(dump[u"form"].toString(), u"csl-json"_qs);
    EXPECT_EQ(dump[u"count"].toInt(), 2);
    const QJsonArray sources = dump[u"sources"].toArray();
    ASSERT_EQ(sources.size(), 2);
    EXPECT_EQ(sources[0][u"kind"].toString(), u"EPer"_qs);
    EXPECT_EQ(sources[0][u"fields"][u"EPerAL"].toString(), u"Vaswani"_qs);
    EXPECT_EQ(sources[0][u"fields"][u"EPerAF"].toString(), u"A"_qs);
    EXPECT_EQ(sources[0][u"item"], jsonArray(kRichItems)[0]);
    EXPECT_EQ(sources[1][u"kind"].toString(), u"Other"_qs);  // the kind of every other type
    EXPECT_EQ(sources[1][u"slot"].toInt(), 0);

    // A style gets every author, and the list of every field sends each item back as read.
    const QStringList apa =
        QString::fromUtf8(qmf({u"export"_qs, items, u"--style"_qs, u"apa"_qs}).out).split(u'\n');
    EXPECT_EQ(apa[0],
              u"Novák, P. (2018). Rivers of the North [PhD thesis]. Charles University."_qs);
    EXPECT_TRUE(apa[1].startsWith(u"Vaswani, A., Shazeer, N., Parmar, N., Uszkoreit, J., Jones, "
                                  "L., Gomez, A. N., Kaiser, Ł., & Polosukhin, I. (2017). "_qs))
        << apa[1].toStdString();
    EXPECT_EQ(jsonArray(qmf({u"export"_qs, items, u"--format"_qs, u"csl-json"_qs}).out),
              jsonArray(kRichItems));
}

// A BibTeX key is the item's id; a structure file has none, so its sources are numbered.
TEST_F(QmfWholeReferenceTest, BibtexExportKeepsEachKey)
{
    const QString items = written(u"rich.json"_qs, kRichItems);
    const QString list = path(u"list.QMF"_qs);
    writeFile(list, imageOf(everyKind()));
    for (const QString& format : {u"bibtex"_qs, u"biblatex"_qs}) {
        SCOPED_TRACE(format.toStdString());
        const QmfRun bib = qmf({u"export"_qs, items, u"--format"_qs, format});
        ASSERT_EQ(bib.status, 0) << bib.err.toStdString();
        const QJsonArray read = jsonArray(pandocCslJson(bib.out, format));
        EXPECT_EQ(idsOf(read), (QStringList{u"vaswani2017"_qs, u"novak2018"_qs}));
        EXPECT_EQ(read[0][u"author"].toArray().size(), 8);

        const QJsonArray numbered =
            jsonArray(pandocCslJson(qmf({u"export"_qs, list, u"--format"_qs, format}).out, format));
        ASSERT_EQ(numbered.size(), 10);
        EXPECT_EQ(numbered[9][u"id"].toString(), u"source10"_qs);
    }
}

// render and a styled export read whatever import reads, known by content or extension, or
// named with --from; render takes a structure file too.
TEST_F(QmfWholeReferenceTest, StyledCommandsTakeAnyFormatImportReads)
{
    const QString bib = interchangeData(u"ten_entries.bib"_qs);
    const QString json = path(u"ten.json"_qs);
    ASSERT_EQ(qmf({u"convert"_qs, bib, u"--to"_qs, u"csl-json"_qs, u"-o"_qs, json}).status, 0);
    const QmfRun fromJson = qmf({u"render"_qs, json, u"--style"_qs, u"apa"_qs});
    ASSERT_EQ(fromJson.status, 0) << fromJson.err.toStdString();
    EXPECT_EQ(fromJson.out.count('\n'), 10);
    for (const QStringList& arguments :
         {QStringList{u"render"_qs, bib}, QStringList{u"export"_qs, bib}}) {
        SCOPED_TRACE(arguments.join(u' ').toStdString());
        const QmfRun run = qmf(arguments + QStringList{u"--style"_qs, u"apa"_qs});
        EXPECT_EQ(run.status, 0) << run.err.toStdString();
        EXPECT_EQ(run.out, fromJson.out);
    }

    // RIS saved as text: known by its first line, or named.
    const QString ris =
        written(u"catalogue.txt"_qs, fileContents(interchangeData(u"catalogue.ris"_qs)));
    const QByteArray byContent = qmf({u"render"_qs, ris, u"--style"_qs, u"apa"_qs}).out;
    EXPECT_FALSE(byContent.isEmpty());
    EXPECT_EQ(qmf({u"render"_qs, ris, u"--from"_qs, u"ris"_qs, u"--style"_qs, u"apa"_qs}).out,
              byContent);
    const QmfRun unknown =
        qmf({u"render"_qs, ris, u"--from"_qs, u"word"_qs, u"--style"_qs, u"apa"_qs});
    EXPECT_EQ(unknown.status, 2);
    EXPECT_TRUE(unknown.err.startsWith(u"qmf: unknown format 'word', expected csl-json|"_qs));

    const QString list = path(u"list.QMF"_qs);
    writeFile(list, imageOf(everyKind()));
    const QmfRun structure = qmf({u"render"_qs, list, u"--style"_qs, u"apa"_qs});
    EXPECT_EQ(structure.status, 0) << structure.err.toStdString();
    EXPECT_EQ(structure.out, qmf({u"export"_qs, list, u"--style"_qs, u"apa"_qs}).out);
}

}  // namespace
