// Several sources cited at once, each with its locator: the locator read by the style's own
// terms, and the citation compared with pandoc --citeproc, an independent CSL processor, citing
// the same items in the same list.
#include "quillmere/citation/styled_list.h"
#include "quillmere/citation/styled_writing.h"
#include "quillmere/document/bibliography_document.h"
#include "quillmere/document/csl_items.h"
#include "quillmere/styles/locale_loader.h"
#include "quillmere/styles/style_catalogue.h"

#include "support/pandoc_reader.h"
#include "support/printers.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

namespace {

using namespace quillmere;

std::unique_ptr<StyledList> styleNamed(const char* id, const char* language = "en-US")
{
    StyledListResult loaded =
        loadStyledList(styles::resolveStyle(QString::fromLatin1(id), styles::defaultStyleFolder()),
                       QString::fromLatin1(language), styles::defaultLocaleFolder());
    EXPECT_TRUE(loaded.list) << loaded.error.toStdString();
    return std::move(loaded.list);
}

TEST(LocatorReading, TermsOfTheStylesLanguageGiveTheType)
{
    const auto apa = styleNamed("apa");
    const auto german = styleNamed("apa", "de-DE");
    ASSERT_TRUE(apa && german);
    struct Case {
        const StyledList* list;
        const char16_t* typed;
        Locator read;
    };
    const Case cases[] = {
        {apa.get(), u"p. 12", {u"page"_qs, u"12"_qs}},
        {apa.get(), u"pp. 7–9", {u"page"_qs, u"7–9"_qs}},
        {apa.get(), u"12", {u"page"_qs, u"12"_qs}},
        {apa.get(), u"  chap. 3 ", {u"chapter"_qs, u"3"_qs}},
        {apa.get(), u"Chapter 3", {u"chapter"_qs, u"3"_qs}},
        {apa.get(), u"para. 4", {u"paragraph"_qs, u"4"_qs}},
        {apa.get(), u"¶4", {u"paragraph"_qs, u"4"_qs}},
        {apa.get(), u"§§ 2–3", {u"section"_qs, u"2–3"_qs}},
        {apa.get(), u"vol. 2", {u"volume"_qs, u"2"_qs}},
        {apa.get(), u"v. 2", {u"verse"_qs, u"2"_qs}},
        {apa.get(), u"fig. 1b", {u"figure"_qs, u"1b"_qs}},
        {apa.get(), u"s.v. nomen", {u"sub-verbo"_qs, u"nomen"_qs}},
        {apa.get(), u"particle 3", {u"page"_qs, u"particle 3"_qs}},  // no term in "particle"
        {apa.get(), u"p.", {u"page"_qs, u"p."_qs}},  // a term with nothing after it
        {apa.get(), u"", {}},
        {german.get(), u"S. 12", {u"page"_qs, u"12"_qs}},
        {german.get(), u"Kap. 3", {u"chapter"_qs, u"3"_qs}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.typed).toStdString());
        EXPECT_EQ(c.list->readLocator(QString::fromUtf16(c.typed)), c.read);
    }
}

// Five sources in list order: two by Miller in 1998, so that the whole list tells them apart.
QJsonArray fiveItems()
{
    return QJsonDocument::fromJson(R"([
      {"id": "miller-theory", "type": "book", "title": "A theory of reading",
       "author": [{"family": "Miller", "given": "Anna"}], "issued": {"date-parts": [[1998]]},
       "publisher": "Harbor Press", "publisher-place": "Boston"},
      {"id": "chen", "type": "article-journal", "title": "Margins of error",
       "author": [{"family": "Chen", "given": "Wei"}, {"family": "Okafor", "given": "Chioma"}],
       "issued": {"date-parts": [[2001, 3]]}, "container-title": "Journal of Things",
       "volume": 12, "issue": 2, "page": "33-51", "DOI": "10.1000/margins"},
      {"id": "garcia", "type": "chapter", "title": "Notes on notes",
       "author": [{"family": "García", "given": "José"}], "editor": [{"family": "Rossi",
       "given": "Giulia"}], "container-title": "Handbook of Notes", "page": "7-29",
       "issued": {"date-parts": [[2010]]}, "publisher": "Lake Books"},
      {"id": "miller-practice", "type": "book", "title": "Practice of reading",
       "author": [{"family": "Miller", "given": "Anna"}], "issued": {"date-parts": [[1998]]},
       "publisher": "Harbor Press"},
      {"id": "nguyen", "type": "report", "title": "Counting the uncounted",
       "author": [{"family": "Nguyen", "given": "Linh"}], "issued": {"date-parts": [[2019]]},
       "publisher": "Institute of Counting"}
    ])")
        .array();
}

BibliographyDocument documentOf(const QJsonArray& items)
{
    BibliographyDocument document;
    document.setForm(DocumentForm::CslJson);
    for (const QJsonValue& item : items)
        document.addSource(SourceKind::Book, item.toObject());
    return document;
}

QString stylePath(const char* id)
{
    return styles::resolveStyle(QString::fromLatin1(id), styles::defaultStyleFolder());
}

// Each source of `document` cited once in list order, except those of `skipped`, in
// paragraphs of their own.
QByteArray eachSourceCited(const BibliographyDocument& document, const QStringList& skipped = {})
{
    QByteArray markdown;
    for (const QJsonValue& item : cslItems(document)) {
        const QString id = item.toObject().value(u"id"_qs).toString();
        if (!skipped.contains(id))
            markdown += "[@" + id.toUtf8() + "]\n\n";
    }
    return markdown;
}

TEST(CitationOfSeveral, ThreeSourcesWithAPageAgreeWithPandoc)
{
    const BibliographyDocument document = documentOf(fiveItems());
    // The second Miller of 1998 with a page, Chen with words after it, Nguyen with a chapter and
    // words before it, typed as a user types them into their own boxes.
    const std::vector<CitedSource> cited{{3, u"p. 12"_qs, {}, {}},
                                         {1, {}, {}, u", for a review"_qs},
                                         {4, u"chap. 3"_qs, u" see"_qs, {}}};
    const char* const pandocCitation =
        "[@miller-practice, p. 12; @chen, for a review; see @nguyen, chap. 3]";
    for (const char* style : {"apa", "ieee", "chicago-author-date"}) {
        SCOPED_TRACE(style);
        const auto list = styleNamed(style);
        ASSERT_TRUE(list);
        const std::optional<QString> citation = list->citationOfSeveral(document, cited);
        ASSERT_TRUE(citation);
        // Every source cited before, so that pandoc numbers and tells apart as the list does.
        const QString expected = pandocCiteproc(cslItems(document), stylePath(style),
                                                eachSourceCited(document) + pandocCitation)
                                     .value(document.count());
        ASSERT_FALSE(expected.isEmpty()) << "pandoc gave nothing";
        EXPECT_EQ(styledText({*citation}, *list, false).plain, expected);
    }
}

TEST(CitationOfSeveral, NumbersFollowTheWholeList)
{
    const BibliographyDocument document = documentOf(fiveItems());
    const auto ieee = styleNamed("ieee");
    ASSERT_TRUE(ieee);
    const auto plain = [&](const std::vector<CitedSource>& cited) {
        const std::optional<QString> citation = ieee->citationOfSeveral(document, cited);
        return citation ? styledText({*citation}, *ieee, false).plain : QString();
    };
    EXPECT_EQ(plain({{4, {}, {}, {}}, {2, {}, {}, {}}, {3, {}, {}, {}}}), u"[3]–[5]"_qs);
    EXPECT_EQ(plain({{0, u"pp. 7-9"_qs, {}, {}}}), u"[1, pp. 7–9]"_qs);
    EXPECT_EQ(plain({}), QString());
    EXPECT_EQ(plain({{1, {}, {}, {}}, {5, {}, {}, {}}}), QString());  // no source at 5
}

TEST(CitationOfSeveral, ANoteStyleGivesEachItsFirstNote)
{
    const BibliographyDocument document = documentOf(fiveItems());
    const auto chicago = styleNamed("chicago-note-bibliography");
    ASSERT_TRUE(chicago);
    const std::vector<CitedSource> cited{{2, u"p. 9"_qs, {}, {}}, {1, {}, {}, {}}};
    const std::optional<QString> citation = chicago->citationOfSeveral(document, cited);
    ASSERT_TRUE(citation);
    // The citation in the first note, every other source in a note after it.
    const QStringList lines =
        pandocCiteproc(cslItems(document), stylePath("chicago-note-bibliography"),
                       "[@garcia, p. 9; @chen]\n\n"
                           + eachSourceCited(document, {u"garcia"_qs, u"chen"_qs}));
    const auto note = std::find_if(lines.begin(), lines.end(),
                                   [](const QString& line) { return line.startsWith(u"[1] "); });
    ASSERT_NE(note, lines.end()) << lines.join(u'\n').toStdString();
    const QString expected = note->sliced(4);
    EXPECT_EQ(styledText({*citation}, *chicago, false).plain, expected);
}

}  // namespace
