// Reading and writing through libbibutils, checked on realistic files and by pandoc.
#include "interchange_fixtures.h"

#include "support/printers.h"

#include <QJsonDocument>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

using namespace quillmere::interchange;
using namespace interchange_fixtures;

// Text that does not parse, or that holds an array, gives an empty object and no error, so a slip
// in an expected literal shows up as a comparison with {}.
QJsonObject json(const char* text) { return QJsonDocument::fromJson(text).object(); }

// An author that is not there gives an empty string, not a failure. Two items that both lack the
// author therefore compare equal, which is why callers comparing two items also compare the number
// of authors.
QString familyOf(const QJsonObject& item, int author)
{
    return item.value(u"author"_qs).toArray().at(author).toObject().value(u"family").toString();
}

// An item without a title still adds an empty string, so the list keeps one place for each item
// and a comparison also checks their order.
QStringList titlesOf(const QJsonArray& items)
{
    QStringList titles;
    for (const QJsonValue& item : items)
        titles << item.toObject().value(u"title").toString();
    return titles;
}

// What pandoc, an independent reader, makes of bytes: its CSL-JSON items.
QJsonArray pandocItems(const QByteArray& bytes, const QString& from)
{
    QProcess pandoc;
    // The arguments go as a list and not through a shell, so nothing in them needs quoting.
    pandoc.start(u"pandoc"_qs, {u"-f"_qs, from, u"-t"_qs, u"csljson"_qs});
    pandoc.write(bytes);
    // Pandoc reads its input to the end before it answers. Without this close it would go on
    // waiting for more until the time below ran out.
    pandoc.closeWriteChannel();
    // A pandoc that is not installed, takes longer than a minute or rejects the input gives an
    // empty array. Callers therefore assert the number of items first, and a missing pandoc fails
    // their tests instead of skipping them.
    if (!pandoc.waitForFinished(60000) || pandoc.exitCode() != 0)
        return {};
    return QJsonDocument::fromJson(pandoc.readAllStandardOutput()).array();
}

// GoogleTest builds a new fixture for each test, so the file is read again every time and no test
// sees what another did with the items.
class TenBibTeXEntries : public ::testing::Test {
protected:
    // Read before the test body runs, from the folder under QUILLMERE_SOURCE_DIR, which must be
    // set in the environment. It is const because the tests use it as the reference that their
    // results are compared with.
    const QJsonArray items = itemsOf(dataFile(u"ten_entries.bib"_qs), u"bibtex");
};

TEST_F(TenBibTeXEntries, ReadAsCslJsonWithAccentsAuthorsAndIdentifiers)
{
    ASSERT_EQ(items.size(), 10);
    // The titles are compared as one list, so the items must also come in the order of the file's
    // entries.
    EXPECT_EQ(titlesOf(items),
              (QStringList{u"Glacier Retreat in the Alps: A Twenty-Year Record"_qs,
                           u"Straßen und Plätze"_qs, u"Cafés of Paris"_qs,
                           u"NASA Mission Planning Revisited"_qs, u"Rivers of the North"_qs,
                           u"Flood Risk in Coastal Cities"_qs, u"Vaccination Rates in Europe"_qs,
                           u"The Fellowship of the Ring"_qs,
                           u"Die gegenwärtige Situation in der Quantenmechanik"_qs,
                           u"Backyard Birds of México"_qs}));
    // The whole object is compared: a variable too many fails as surely as one missing. The order
    // of keys does not matter, but that of the authors does. The particle "van der" must stand
    // apart from the family name, and volume and issue stay strings while the date parts are
    // numbers.
    EXPECT_EQ(itemWithId(items, u"mueller2019"_qs), json(R"({
        "id": "mueller2019", "type": "article-journal",
        "title": "Glacier Retreat in the Alps: A Twenty-Year Record",
        "container-title": "Journal of Glaciology",
        "author": [{"family": "Müller", "given": "Jörg"},
                   {"family": "García", "given": "María"},
                   {"family": "Berg", "given": "Anna", "non-dropping-particle": "van der"}],
        "issued": {"date-parts": [[2019, 3]]}, "volume": "65", "issue": "251",
        "page": "403-417", "DOI": "10.1017/jog.2019.21", "ISSN": "0022-1430",
        "URL": "https://example.org/glacier",
        "abstract": "We measured the retreat of 40 glaciers.",
        "note": "Open access", "language": "english", "keyword": "glaciers, climate"})"));
    // A date holds only the parts that are known: here the year alone, where the article above has
    // year and month. Editors are kept apart from authors.
    EXPECT_EQ(itemWithId(items, u"dupont2011"_qs), json(R"({
        "id": "dupont2011", "type": "chapter", "title": "Cafés of Paris",
        "container-title": "Cities at Night",
        "author": [{"family": "Dupont", "given": "François"}],
        "editor": [{"family": "Lefèvre", "given": "Hélène"},
                   {"family": "Smith", "given": "John"}],
        "issued": {"date-parts": [[2011]]}, "page": "55-78", "publisher": "Atlas Media",
        "publisher-place": "Chicago"})"));
    // If the id were missing, itemWithId would give an empty object and the comparisons below
    // would fail on empty strings, so no separate check is needed.
    const QJsonObject thesis = itemWithId(items, u"novak2018"_qs);
    EXPECT_EQ(thesis.value(u"type").toString(), u"thesis"_qs);
    EXPECT_EQ(thesis.value(u"publisher").toString(), u"Charles University"_qs);
    // An organisation is one literal name. Split like a person's, it would come out as a family
    // name with given names before it.
    const QJsonObject lancet = itemWithId(items, u"obrien2021"_qs);
    EXPECT_EQ(lancet.value(u"author").toArray().at(1).toObject(),
              json(R"({"literal": "World Health Organization"})"));
    EXPECT_EQ(lancet.value(u"DOI").toString(), u"10.1016/S0140-6736(21)00001-1"_qs);
    EXPECT_EQ(itemWithId(items, u"strauss2004"_qs).value(u"collection-title").toString(),
              u"Urban Studies"_qs);
}

TEST_F(TenBibTeXEntries, BibTeXWrittenFromThemReadsBackTheSame)
{
    const QByteArray bibtex = written(items, u"bibtex");
    // The items are compared, not the bytes with those of the data file, since the same entry can
    // be spelt in many ways in BibTeX.
    EXPECT_EQ(itemsOf(bibtex, u"bibtex"), items);
    // And once more: nothing drifts.
    EXPECT_EQ(written(itemsOf(bibtex, u"bibtex"), u"bibtex"), bibtex);
}

TEST_F(TenBibTeXEntries, PandocReadsTheWrittenBibTeXAlike)
{
    // Pandoc is given what was written, not the data file. A mistake that our writer and reader
    // share would pass the round trip above but show here.
    const QJsonArray pandoc = pandocItems(written(items, u"bibtex"), u"bibtex"_qs);
    ASSERT_EQ(pandoc.size(), 10);
    for (const QJsonValue& value : pandoc) {
        const QJsonObject theirs = value.toObject();
        // Items are paired by id, so the order in which pandoc returns them does not matter.
        const QJsonObject ours = itemWithId(items, theirs.value(u"id").toString());
        SCOPED_TRACE(theirs.value(u"id").toString().toStdString());
        // An id that pandoc has and ours lack gives an empty object; stopping here names that id
        // instead of failing on each variable in turn.
        ASSERT_FALSE(ours.isEmpty());
        // pandoc marks case-protected words with spans; the letters are the same.
        QString title = theirs.value(u"title").toString();
        title.remove(u"<span class=\"nocase\">"_qs).remove(u"</span>"_qs);
        EXPECT_EQ(title, ours.value(u"title").toString());
        EXPECT_EQ(familyOf(theirs, 0), familyOf(ours, 0));
        EXPECT_EQ(theirs.value(u"author").toArray().size(), ours.value(u"author").toArray().size());
        // Where neither side has a DOI both values are undefined and equal, so this also fails
        // when only one side has one.
        EXPECT_EQ(theirs.value(u"DOI"), ours.value(u"DOI"));
    }
}

TEST(LatexInBibTeX, AccentsAndBracesBecomeCharactersAndBack)
{
    struct Case {
        const char* latex;
        const char* text;
    };
    const Case cases[] = {
        {R"(M{\"u}ller)", "Müller"},
        {R"(Caf\'e)", "Café"},
        {R"(Stra{\ss}e)", "Straße"},
        {R"({{NASA}} Goals)", "NASA Goals"},
        {R"(Fran{\c{c}}ois)", "François"},
        {R"(Erd{\H{o}}s)", "Erdős"},
        {R"(Allen {\&} Unwin)", "Allen & Unwin"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.latex);
        // The text is put inside the title's own braces, so {{NASA}} Goals is read as title =
        // {{{NASA}} Goals}. All the inner braces must vanish from the title, and an escaped & must
        // become the plain character.
        const QByteArray entry = QByteArray("@book{k, title = {") + c.latex + "}}";
        const QJsonArray items = itemsOf(entry, u"bibtex");
        ASSERT_EQ(items.size(), 1);
        EXPECT_EQ(items[0].toObject().value(u"title").toString(), QString::fromUtf8(c.text));
    }
    // Written BibTeX spells every accent in LaTeX, so that any BibTeX reads it.
    const QJsonArray items{json(R"({"id": "k", "type": "book", "title": "Müller’s Straße",
        "author": [{"family": "Erdős", "given": "Pál"}]})")};
    // The checks below pin how the accented letters are spelt. The curly apostrophe is checked
    // only by reading the title back, so its spelling in the file is left open.
    const QByteArray bibtex = written(items, u"bibtex");
    EXPECT_TRUE(bibtex.contains(R"(M{\"u}ller)")) << bibtex.toStdString();
    EXPECT_TRUE(bibtex.contains(R"(Stra{\ss}e)")) << bibtex.toStdString();
    EXPECT_TRUE(bibtex.contains(R"(Erd{\H{o}}s, P{\'a}l)")) << bibtex.toStdString();
    EXPECT_EQ(itemsOf(bibtex, u"bibtex")[0].toObject().value(u"title").toString(),
              u"Müller’s Straße"_qs);
    // Capitals are braced so that no style recases them, but for the journal's name, which
    // none does; the library's dotless i and braced cedilla are spelt as every reader takes
    // them.
    const QJsonArray article{json(R"({"id": "a", "type": "article-journal",
        "title": "Glacier Retreat in the Alps: a NASA record", "container-title": "The Lancet",
        "author": [{"family": "García", "given": "François"}]})")};
    const QByteArray braced = written(article, u"bibtex");
    // Only words after the first that hold a capital are braced: Retreat, Alps and NASA are, while
    // Glacier opens the title and stays bare, as do the words in small letters.
    EXPECT_TRUE(braced.contains(R"(title="Glacier {Retreat} in the {Alps}: a {NASA} record")"))
        << braced.toStdString();
    EXPECT_TRUE(braced.contains(R"(journal="The Lancet")")) << braced.toStdString();
    EXPECT_TRUE(braced.contains(R"(author="Garc{\'i}a, Fran{\c c}ois")")) << braced.toStdString();
    // The BibTeX just written is read here by the BibLaTeX reader, which must drop the protecting
    // braces and give back the title and author it was made from.
    const QJsonObject biblatex = itemsOf(braced, u"biblatex")[0].toObject();
    EXPECT_EQ(biblatex.value(u"title").toString(),
              u"Glacier Retreat in the Alps: a NASA record"_qs);
    EXPECT_EQ(biblatex.value(u"author"), article[0].toObject().value(u"author"));
    // Other formats carry the characters themselves.
    EXPECT_TRUE(written(items, u"ris").contains("AU  - Erdős, Pál\n"));
}

// Kinds BibTeX has no type for are marked as other managers mark them, so that they come back,
// and pandoc, reading them independently, takes the same kinds from them.
TEST(KindsWithoutAType, AreMarkedAsOtherManagersMarkThem)
{
    const QJsonArray items{
        json(R"({"id": "w", "type": "webpage", "title": "Backyard birds",
            "URL": "http://birds.example/yard", "accessed": {"date-parts": [[2005, 5, 10]]}})"),
        json(R"({"id": "n", "type": "article-newspaper", "title": "Flood waters rise",
            "container-title": "Valley Courier"})"),
        json(R"({"id": "m", "type": "article-magazine", "title": "Gardens at night",
            "container-title": "Home Life"})"),
        json(R"({"id": "c", "type": "article-journal", "title": "Ocean tides",
            "container-title": "Marine Notes", "medium": "CD-ROM"})"),
    };
    const QByteArray bibtex = written(items, u"bibtex");
    // BibTeX has to put the web page under Misc and carry its address in howpublished; BibLaTeX
    // below has Online for it and a field for the date of access.
    EXPECT_TRUE(bibtex.contains("@Misc{w,")) << bibtex.toStdString();
    EXPECT_TRUE(bibtex.contains("howpublished={\\url{http://birds.example/yard}}"));
    EXPECT_TRUE(bibtex.contains("entrysubtype={newspaper}"));
    const QByteArray biblatex = written(items, u"biblatex");
    EXPECT_TRUE(biblatex.contains("@Online{w,")) << biblatex.toStdString();
    // Date parts lose their leading zeros in JSON, so the writer must pad them: [2005, 5, 10]
    // becomes 2005-05-10.
    EXPECT_TRUE(biblatex.contains("urldate={2005-05-10}"));
    // Inside this loop format is the name of a format and hides the function of that name, so
    // written and itemsOf are used, which look the name up themselves.
    for (const char16_t* format : {u"bibtex", u"biblatex"}) {
        SCOPED_TRACE(QString::fromUtf16(format).toStdString());
        const QJsonArray back = itemsOf(written(items, format), format);
        ASSERT_EQ(back.size(), 4);
        // Items are paired by position, so both formats must also keep the order of the entries.
        for (qsizetype i = 0; i < back.size(); ++i) {
            for (const char* variable : {"type", "accessed", "medium", "container-title"}) {
                const QLatin1StringView key(variable);
                // A variable that an item never had must still be absent afterwards: only the web
                // page has an accessed date and only the journal article a medium, so a reader
                // that made one up for the others would fail here.
                EXPECT_EQ(back[i].toObject().value(key), items[i].toObject().value(key))
                    << variable;
            }
        }
    }
    const QJsonArray pandoc = pandocItems(biblatex, u"biblatex"_qs);
    ASSERT_EQ(pandoc.size(), 4);
    // The first three are the kinds that needed a mark. The journal article has a type of its own
    // in both formats, so it is only counted.
    for (qsizetype i = 0; i < 3; ++i)
        EXPECT_EQ(pandoc[i].toObject().value(u"type"), items[i].toObject().value(u"type"));
    EXPECT_EQ(pandoc[0].toObject().value(u"accessed"), items[0].toObject().value(u"accessed"));
}

// RIS as other managers write it: an encyclopedia entry is ENCYC, which the library types as
// nothing; the type of work (M3) is a medium, or a DOI, which the library itself takes.
TEST(KindsWithoutAType, RisTypesAndTypesOfWorkAreRead)
{
    const QJsonArray items = itemsOf("TY  - ENCYC\nTI  - Glaciers\nT2  - Earth Atlas\nVL  - 7\n"
                                     "ER  - \nTY  - JOUR\nTI  - Tides\nM3  - CD-ROM\nER  - \n"
                                     "TY  - JOUR\nTI  - Ice\nM3  - 10.1017/jog.2019.21\nER  - \n",
                                     u"ris");
    // The entries are told apart by position below, so their number is settled first.
    ASSERT_EQ(items.size(), 3);
    // Without an ID line an entry is named by its number in the file, hence ref1 and ref2. The
    // whole object is compared, so nothing else may be made of the tags.
    EXPECT_EQ(items[0].toObject(), json(R"({"id": "ref1", "type": "entry-encyclopedia",
        "title": "Glaciers", "container-title": "Earth Atlas", "volume": "7"})"));
    EXPECT_EQ(items[1].toObject(), json(R"({"id": "ref2", "type": "article-journal",
        "title": "Tides", "medium": "CD-ROM"})"));
    // The same M3 tag goes two ways by its value: CD-ROM above is a medium, while a value in the
    // form of a DOI becomes the DOI and must not appear as a medium as well.
    EXPECT_EQ(items[2].toObject().value(u"DOI").toString(), u"10.1017/jog.2019.21"_qs);
    EXPECT_FALSE(items[2].toObject().contains(u"medium"));
}

TEST(RisCatalogue, ReadAndWrittenBackTheSame)
{
    const QJsonArray items = itemsOf(dataFile(u"catalogue.ris"_qs), u"ris");
    ASSERT_EQ(items.size(), 4);
    const QJsonObject article = itemWithId(items, u"mueller2019"_qs);
    EXPECT_EQ(article.value(u"container-title").toString(), u"Journal of Glaciology"_qs);
    // RIS gives the day here as well, so there are three date parts where the BibTeX entry of the
    // same id has two.
    EXPECT_EQ(article.value(u"issued").toObject(), json(R"({"date-parts": [[2019, 3, 15]]})"));
    EXPECT_EQ(article.value(u"author").toArray().size(), 3);
    EXPECT_EQ(article.value(u"DOI").toString(), u"10.1017/jog.2019.21"_qs);
    EXPECT_EQ(article.value(u"keyword").toString(), u"glaciers, climate"_qs);
    EXPECT_EQ(itemWithId(items, u"strauss2004"_qs).value(u"editor").toArray().size(), 1);
    EXPECT_EQ(itemWithId(items, u"dupont2011"_qs).value(u"type").toString(), u"chapter"_qs);
    // Items are compared after a second reading, so the written file may order or spell its tags
    // otherwise than the catalogue does, as long as they mean the same.
    EXPECT_EQ(itemsOf(written(items, u"ris"), u"ris"), items);
}

// Every format the library writes, read back by its reader: what each keeps of the ten.
TEST_F(TenBibTeXEntries, EachWritableFormatReadsBackWhatItHolds)
{
    // One row for each format, with what must survive it. A format that keeps less has its flag
    // set to false, and then nothing is claimed about that variable.
    struct Case {
        const char16_t* format;
        int entries;
        bool keepsAuthors;  // every author of every entry, in order
        bool keepsDois;
    };
    // NBIB entries need a PubMed id to be read back, and these have none; Word's reader
    // in the library knows titles and publishers only.
    const Case cases[] = {
        {u"csl-json", 10, true, true}, {u"biblatex", 10, true, true},
        {u"ris", 10, true, true},      {u"endnote", 10, true, true},
        {u"mods", 10, true, true},     {u"word2007", 10, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.format).toStdString());
        // Called directly and not through the written helper, which passes on the bytes alone and
        // drops the flag that the next line checks.
        const WrittenItems out = writeItems(items, format(c.format));
        ASSERT_TRUE(out.written);
        const QJsonArray back = itemsOf(out.bytes, c.format);
        ASSERT_EQ(back.size(), c.entries);
        // Titles must survive every format, in order; the pairing by position in the loop below
        // relies on that.
        EXPECT_EQ(titlesOf(back), titlesOf(items));
        for (qsizetype i = 0; i < back.size(); ++i) {
            const QJsonObject theirs = back[i].toObject();
            const QJsonObject ours = items[i].toObject();
            if (c.keepsAuthors) {
                EXPECT_EQ(theirs.value(u"author").toArray().size(),
                          ours.value(u"author").toArray().size());
                EXPECT_EQ(familyOf(theirs, 0), familyOf(ours, 0));
            }
            // Entries without a DOI must come back without one, since an undefined value equals
            // only another undefined one.
            if (c.keepsDois) {
                EXPECT_EQ(theirs.value(u"DOI"), ours.value(u"DOI"));
            }
        }
    }
}

TEST(ReadOnlyFormats, EndNoteXmlAndMedlineXmlAndNbib)
{
    const QJsonArray endnote = itemsOf(dataFile(u"endnote.xml"_qs), u"endnote-xml");
    // The size is asserted before anything is indexed, so a file that was not read fails here and
    // not on the lines that look into its entries.
    ASSERT_EQ(endnote.size(), 2);
    EXPECT_EQ(endnote[0].toObject().value(u"type").toString(), u"article-journal"_qs);
    EXPECT_EQ(endnote[0].toObject().value(u"DOI").toString(), u"10.1017/jog.2019.21"_qs);
    EXPECT_EQ(familyOf(endnote[1].toObject(), 0), u"Strauß"_qs);
    EXPECT_EQ(endnote[1].toObject().value(u"publisher-place").toString(), u"Boston"_qs);

    const QJsonArray pubmed = itemsOf(dataFile(u"pubmed.xml"_qs), u"medline");
    ASSERT_EQ(pubmed.size(), 1);
    const QJsonObject article = pubmed[0].toObject();
    EXPECT_EQ(article.value(u"PMID").toString(), u"31234567"_qs);
    EXPECT_EQ(article.value(u"container-title").toString(), u"Journal of glaciology"_qs);
    EXPECT_EQ(article.value(u"page").toString(), u"403-417"_qs);
    // Authors count from 0, so this is the second one.
    EXPECT_EQ(familyOf(article, 1), u"García"_qs);

    // NBIB, written and read: the PubMed id starts each entry.
    const QByteArray nbib = written(pubmed, u"nbib");
    // The id read from the MEDLINE file under PMID must come first in the written entry; the loop
    // below does not compare it again.
    EXPECT_TRUE(nbib.startsWith("PMID- 31234567\n")) << nbib.toStdString();
    const QJsonArray back = itemsOf(nbib, u"nbib");
    ASSERT_EQ(back.size(), 1);
    // Only these variables are compared. Adding one here claims that NBIB can hold it and that its
    // reader brings it back unchanged.
    for (const char* key : {"title", "author", "container-title", "volume", "issue", "page"}) {
        const QLatin1StringView variable(key);
        EXPECT_EQ(back[0].toObject().value(variable), article.value(variable)) << key;
    }
}

TEST(BadInput, GivesProblemsNeverACrash)
{
    struct Case {
        QByteArray bytes;
        const char16_t* format;
        const char* problem;  // the first problem
    };
    // The numbers in the messages follow from the input. The text of the unclosed mods row is 32
    // characters long, so its end is column 32. The 300 braces stand inside the entry's own,
    // making 301; modsCollection adds one to 250 mods; xml and records add two to 5000 records.
    // The last two rows leave elements open, yet the depth is what must be reported.
    const Case cases[] = {
        {"not json", u"csl-json", "not JSON: illegal value at byte 1"},
        {R"({"id": 1})", u"csl-json", "not CSL-JSON: expected an array of items"},
        {"", u"bibtex", "holds no bibtex entries"},
        {"Lorem ipsum dolor sit amet.\n", u"bibtex", "holds no bibtex entries"},
        {"\x89PNG\r\n\x1a\n\0\0\0\rIHDR", u"ris", "holds no ris entries"},
        {"<mods><titleInfo><title>unclosed", u"mods",
         "not well-formed XML: Premature end of document. (line 1, column 32)"},
        // Nesting the library's recursive parsers would overflow the stack on.
        {"@book{k, title = " + QByteArray(300, '{') + "x" + QByteArray(300, '}') + "}", u"bibtex",
         "braces nested 301 levels deep, more than 200; not read"},
        {"<modsCollection>" + QByteArray("<mods>").repeated(250) + "</modsCollection>", u"mods",
         "elements nested 251 levels deep, more than 200; not read"},
        {"<xml><records>" + QByteArray("<record>").repeated(5000), u"endnote-xml",
         "elements nested 5002 levels deep, more than 200; not read"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes.toStdString());
        const ReadItems read = readItems(c.bytes, format(c.format));
        // Refused input must show it in all three ways: the flag is false, no items come out, and
        // at least one problem says why.
        EXPECT_FALSE(read.readable);
        EXPECT_TRUE(read.items.isEmpty());
        ASSERT_FALSE(read.problems.isEmpty());
        // The verdict stands at the end of the list, after any warnings the library gave.
        EXPECT_EQ(read.problems.last().message, QString::fromUtf8(c.problem));
    }

    // One byte over the limit, the smallest input that must be refused for its size. The problem
    // below carries entry number 0, which stands for the file as a whole.
    QByteArray huge(kMaxInputBytes + 1, 'x');
    const ReadItems tooLarge = readItems(huge, format(u"bibtex"));
    EXPECT_FALSE(tooLarge.readable);
    EXPECT_EQ(tooLarge.problems,
              (QList<InterchangeProblem>{{0, u"larger than 64 MiB, not read"_qs}}));

    // Damaged entries around good ones: the good ones are read, the library's complaints kept.
    const ReadItems damaged = readItems("@book{a, title = {Kept}}\n"
                                        "@article{b, title = {Unbalanced {brace}\n"
                                        "@misc{c, note = {}}\n",
                                        format(u"bibtex"));
    // Problems do not make a file unreadable: the flag stays true as long as something could be
    // read, so a caller has to look at both.
    EXPECT_TRUE(damaged.readable);
    EXPECT_FALSE(damaged.problems.isEmpty());

    const ReadItems empty =
        readItems(R"([{"id": "x", "type": "book"}, {"title": "T"}])", format(u"csl-json"));
    EXPECT_EQ(empty.items.size(), 1);
    // Entries count from 1, so this is the first, which has an id and a type but no content. The
    // second has only a title and is kept.
    EXPECT_EQ(empty.problems, (QList<InterchangeProblem>{{1, u"has nothing usable, left out"_qs}}));
    EXPECT_EQ(describeProblem(empty.problems[0]), u"entry 1: has nothing usable, left out"_qs);

    // An empty list is enough, since the refusal depends on the format and not on the items.
    const WrittenItems readOnly = writeItems({}, format(u"medline"));
    EXPECT_FALSE(readOnly.written);
    EXPECT_EQ(readOnly.problems.first().message, u"medline cannot be written"_qs);
}

TEST(BadInput, ManyWarningsAreCutShort)
{
    QByteArray lines;
    // Every line is stray: none has the PMID tag that starts an NBIB entry, so there is much to
    // warn about and nothing to read.
    for (int i = 0; i < 50; ++i)
        lines += "XX  - stray line " + QByteArray::number(i) + '\n';
    const ReadItems read = readItems(lines, format(u"nbib"));
    EXPECT_FALSE(read.readable);
    // Ten of the library's warnings, then how many more, then the verdict.
    ASSERT_EQ(read.problems.size(), 12);
    // Index 10 is the line after the ten warnings. Only its start is compared, because the number
    // in it depends on how many warnings the library gives for the 50 lines.
    EXPECT_TRUE(read.problems[10].message.startsWith(u"and "_qs));
}

}  // namespace
