// The mapping between CSL-JSON and the library's tagged records, without the library.
#include "quillmere/interchange/record_dates.h"
#include "quillmere/interchange/record_mapping.h"
#include "quillmere/interchange/record_names.h"
#include "quillmere/interchange/record_types.h"

#include "support/printers.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

namespace {

using namespace quillmere::interchange;

// Text that is not valid JSON, or whose top level is not an object, gives an empty object, so a
// typing error in an expected value shows up as a comparison with nothing.
QJsonObject json(const char* text) { return QJsonDocument::fromJson(text).object(); }

// A tagged name is one text with the family name first and bars between the parts. Each case is
// read into CSL and written back, so the two functions must be exact inverses for these forms.
TEST(RecordNames, PersonsAndOrganisationsBothWays)
{
    struct Case {
        TaggedName tagged;
        const char* csl;
    };
    // A double bar sets the suffix apart from the given names: "Smith|John|Paul||Jr." has the
    // given names "John Paul" and the suffix "Jr.". Lower-case words before a capitalised family
    // name become the non-dropping particle. An organisation carries the literal flag and is not
    // split.
    const Case cases[] = {
        {{u"Müller|Jörg"_qs}, R"({"family":"Müller","given":"Jörg"})"},
        {{u"Tolkien|J|R|R"_qs}, R"({"family":"Tolkien","given":"J R R"})"},
        {{u"Smith|John|Paul||Jr."_qs}, R"({"family":"Smith","given":"John Paul","suffix":"Jr."})"},
        {{u"van der Berg|Anna"_qs},
         R"({"family":"Berg","given":"Anna","non-dropping-particle":"van der"})"},
        {{u"World Health Organization"_qs, true}, R"({"literal":"World Health Organization"})"},
        {{u"Plato"_qs}, R"({"family":"Plato"})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tagged.value.toStdString());
        EXPECT_EQ(cslNameOf(c.tagged), json(c.csl));
        const auto back = taggedNameOf(json(c.csl));
        ASSERT_TRUE(back);
        EXPECT_EQ(back->value, c.tagged.value);
        EXPECT_EQ(back->literal, c.tagged.literal);
    }
    // A lower-case family name alone is no particle.
    EXPECT_EQ(cslNameOf({u"de|Anna"_qs}), json(R"({"family":"de","given":"Anna"})"));
    // A given name alone cannot be split: it is kept whole.
    EXPECT_EQ(taggedNameOf(json(R"({"given":"Aristotle"})"))->value, u"Aristotle"_qs);
    // A family name of blanks counts as no name, so no empty author gets into a record.
    EXPECT_FALSE(taggedNameOf(json(R"({"family":"  "})")));
}

TEST(RecordDates, TextsToDatePartsAndBack)
{
    struct Case {
        DateTexts texts;
        const char* csl;
    };
    // Year, month and day arrive as separate texts. A month may be digits, an abbreviation or a
    // full name. Date parts are positional, so a day without a month cannot be written as parts:
    // 2019 and 5 become the literal "2019 5", just as a season does.
    const Case cases[] = {
        {{u"2019"_qs, u"03"_qs, u"5"_qs}, R"({"date-parts":[[2019,3,5]]})"},
        {{u"2019"_qs, u"Mar"_qs, {}}, R"({"date-parts":[[2019,3]]})"},
        {{u"2019"_qs, u"March"_qs, {}}, R"({"date-parts":[[2019,3]]})"},
        {{u"1954"_qs, {}, {}}, R"({"date-parts":[[1954]]})"},
        {{u"in press"_qs, {}, {}}, R"({"literal":"in press"})"},
        {{u"2019"_qs, u"Spring"_qs, {}}, R"({"literal":"2019 Spring"})"},
        {{u"2019"_qs, {}, u"5"_qs}, R"({"literal":"2019 5"})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.csl);
        EXPECT_EQ(cslDateOf(c.texts), json(c.csl));
    }
    // With all three texts empty there is no date at all, rather than an empty literal.
    EXPECT_FALSE(cslDateOf(DateTexts{}));

    // A date in one text is split at hyphens or slashes, and leading zeros go: "02" becomes the
    // number 2.
    EXPECT_EQ(cslDateOf(u"2021-02-03"_qs), json(R"({"date-parts":[[2021,2,3]]})"));
    EXPECT_EQ(cslDateOf(u"2021/02"_qs), json(R"({"date-parts":[[2021,2]]})"));

    // The way back pads month and day again, so 2021, 2, 3 gives 2021-02-03. A raw date is split
    // like any other text, while a literal goes whole into the year, where "in press" stood above.
    // An empty list of parts gives no date.
    const auto parts = dateTextsOf(json(R"({"date-parts":[[2021,2,3]]})"));
    ASSERT_TRUE(parts);
    EXPECT_EQ(isoText(*parts), u"2021-02-03"_qs);
    EXPECT_EQ(dateTextsOf(json(R"({"raw":"2020-11"})"))->month, u"11"_qs);
    EXPECT_EQ(dateTextsOf(json(R"({"literal":"n.d."})"))->year, u"n.d."_qs);
    EXPECT_FALSE(dateTextsOf(json(R"({"date-parts":[[]]})")));
}

// Writing a type leaves hints in the record, and reading must find the same type from those hints
// alone. A type added to the mapping belongs in this list, as hints that overlap with another
// type's would show here.
TEST(RecordTypes, EveryTypeIsKnownAgainByTheHintsItIsWrittenWith)
{
    for (const char* type :
         {"article-journal", "article-magazine", "article-newspaper", "chapter", "paper-conference",
          "thesis", "report", "webpage", "manuscript", "patent", "map", "book", "document"}) {
        SCOPED_TRACE(type);
        TaggedRecord record;
        addTypeHints(QString::fromUtf8(type), {}, record);
        EXPECT_EQ(cslTypeOf(record), QString::fromUtf8(type));
    }
    // A type without hints of its own reads back like a record with no hints: as "document".
    TaggedRecord unknown;
    addTypeHints(u"legislation"_qs, {}, unknown);
    EXPECT_EQ(cslTypeOf(unknown), u"document"_qs);
    EXPECT_EQ(cslTypeOf(TaggedRecord{}), u"document"_qs);
}

TEST(RecordMapping, ArticleComesApartIntoLevelsAndBackTogether)
{
    const QJsonObject article = json(R"({
        "id": "mueller2019", "type": "article-journal",
        "title": "Glacier retreat", "container-title": "Journal of Glaciology",
        "author": [{"family": "Müller", "given": "Jörg"},
                   {"literal": "World Health Organization"}],
        "issued": {"date-parts": [[2019, 3]]}, "accessed": {"date-parts": [[2021, 2, 3]]},
        "volume": 65, "issue": "251", "page": "403–417", "DOI": "10.1017/jog.2019.21",
        "ISSN": "0022-1430", "URL": "https://example.org/g", "keyword": "glaciers, climate",
        "language": "en", "abstract": "We measured.", "note": "Open access"})");
    // The levels say what a value belongs to: Main for the article, Host for the journal it
    // appeared in.
    const TaggedRecord record = recordFromItem(article);
    using enum Level;
    const auto has = [&](const char* tag, const char* value, Level level = Main) {
        return record.has(QString::fromUtf8(tag), QString::fromUtf8(value), level);
    };
    EXPECT_TRUE(has("TITLE", "Glacier retreat"));
    EXPECT_TRUE(has("TITLE", "Journal of Glaciology", Host));
    EXPECT_TRUE(has("AUTHOR", "Müller|Jörg"));
    EXPECT_TRUE(has("AUTHOR:ASIS", "World Health Organization"));
    // Works in a serial are dated by their part.
    EXPECT_TRUE(has("PARTDATE:YEAR", "2019"));
    EXPECT_TRUE(has("PARTDATE:MONTH", "03"));
    EXPECT_TRUE(has("URLDATE", "2021-02-03"));
    EXPECT_TRUE(has("VOLUME", "65"));
    EXPECT_TRUE(has("PAGES:START", "403"));
    EXPECT_TRUE(has("PAGES:STOP", "417"));
    // Keywords are one comma-separated text in CSL but separate values in the record, kept in
    // order so that joining them gives the same text back.
    EXPECT_EQ(record.values(u"KEYWORD"_qs, Main), (QStringList{u"glaciers"_qs, u"climate"_qs}));

    // Two values come back in another form. The volume was the number 65 and returns as text, and
    // the page range, stored as start and stop, is joined with a hyphen instead of the en dash.
    QJsonObject expected = article;
    expected.insert(u"volume"_qs, u"65"_qs);
    expected.insert(u"page"_qs, u"403-417"_qs);
    EXPECT_EQ(itemFromRecord(record), expected);
}

// The level of a series or an editor depends on the type. A chapter's host is the book around it,
// so its series moves one level out and its editor belongs to the host; a book has its editor at
// the main level.
TEST(RecordMapping, BookSeriesChapterEditorsAndThesisInstitution)
{
    const QJsonObject book = json(R"({"type": "book", "title": "Straßen",
        "collection-title": "Urban Studies", "editor": [{"family": "Anderson"}]})");
    const TaggedRecord bookRecord = recordFromItem(book);
    // A book's series sits where a part's host would.
    EXPECT_EQ(bookRecord.value(u"TITLE"_qs, Level::Host), u"Urban Studies"_qs);
    EXPECT_EQ(bookRecord.value(u"EDITOR"_qs, Level::Main), u"Anderson"_qs);
    EXPECT_EQ(itemFromRecord(bookRecord), book);

    const QJsonObject chapter = json(R"({"type": "chapter", "title": "Cafés",
        "container-title": "Cities", "collection-title": "Nights",
        "editor": [{"family": "Lefèvre"}]})");
    const TaggedRecord chapterRecord = recordFromItem(chapter);
    EXPECT_EQ(chapterRecord.value(u"EDITOR"_qs, Level::Host), u"Lefèvre"_qs);
    EXPECT_EQ(chapterRecord.value(u"TITLE"_qs, Level::Series), u"Nights"_qs);
    EXPECT_EQ(itemFromRecord(chapterRecord), chapter);

    // A thesis has its publisher stored as the body that granted the degree, and it must come back
    // as publisher. The ASIS tag holds the name unsplit.
    const QJsonObject thesis = json(R"({"type": "thesis", "title": "Rivers",
        "publisher": "Charles University", "genre": "Master's thesis"})");
    const TaggedRecord thesisRecord = recordFromItem(thesis);
    EXPECT_EQ(thesisRecord.value(u"DEGREEGRANTOR:ASIS"_qs), u"Charles University"_qs);
    EXPECT_EQ(itemFromRecord(thesisRecord), thesis);
}

TEST(RecordMapping, ReadsWhatTheLibrarysReadersGive)
{
    // As the RIS reader gives a journal article: the journal only as a short title, a
    // subtitle apart, the publisher at the host's level.
    TaggedRecord record;
    // Title and subtitle are joined with a colon, the host's short title serves as container title
    // when there is no full one, a start page without a stop is the whole page, and a tag the
    // mapping does not know is passed over.
    record.add(u"TITLE", u"Glacier retreat"_qs);
    record.add(u"SUBTITLE", u"A record"_qs);
    record.add(u"SHORTTITLE", u"J Glaciol"_qs, Level::Host);
    record.add(u"PUBLISHER", u"IGS"_qs, Level::Host);
    record.add(u"DATE:YEAR", u"2019"_qs, Level::Host);
    record.add(u"GENRE:BIBUTILS", u"journal article"_qs);
    record.add(u"PAGES:START", u"e12"_qs);
    record.add(u"IGNORED:TAG", u"x"_qs);
    EXPECT_EQ(itemFromRecord(record), json(R"({"type": "article-journal",
        "title": "Glacier retreat: A record", "container-title": "J Glaciol",
        "publisher": "IGS", "issued": {"date-parts": [[2019]]}, "page": "e12"})"));
    // An id and a type do not count as content, so an entry holding nothing else can be recognised
    // as empty.
    EXPECT_FALSE(hasContent(json(R"({"id": "x", "type": "book"})")));
    EXPECT_TRUE(hasContent(json(R"({"id": "x", "title": "T"})")));
}

}  // namespace
