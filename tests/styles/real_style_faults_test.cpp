// Faults found by comparing real styles on realistic items with the reference processor, each
// on the smallest fixture that shows it.
#include "quillmere/styles/engine.h"
#include "quillmere/styles/locale_loader.h"
#include "quillmere/styles/style.h"
#include "quillmere/styles/style_catalogue.h"

#include "support/pandoc_reader.h"
#include "support/printers.h"

#include <gtest/gtest.h>

namespace {

using namespace quillmere::styles;

struct Rendered {
    QStringList bibliography;
    QString citation;  // every item in one citation
};

Rendered render(const QString& styleId, const QByteArray& json)
{
    const StyleResult style = Style::fromFile(resolveStyle(styleId, defaultStyleFolder()));
    EXPECT_TRUE(style.style) << style.error.toStdString();
    if (!style.style)
        return {};
    Engine engine(*style.style, loadLocale(*style.style, {}, defaultLocaleFolder()));
    const CslItems items = parseCslItems(json);
    EXPECT_TRUE(items.error.isEmpty()) << items.error.toStdString();
    Rendered out;
    engine.setCslItems(items);
    for (const QString& entry : engine.renderBibliography())
        out.bibliography << toPlainText(entry, engine.quotes());
    Citation citation;
    for (const QString& id : engine.ids())
        citation.items.push_back(CitationItem{id, {}, {}, {}, {}, false, false});
    out.citation = toPlainText(engine.renderCitations({citation}).value(0), engine.quotes());
    return out;
}

TEST(RealStyleFaults, AnAuthorHiddenByEtAlSetsNoOneApart)
{
    // Taylor is third of three in the second item, shown as "et al.": the first item's
    // Taylor needs no initials.
    const Rendered apa = render(QStringLiteral("apa"), R"([
      {"id": "a", "type": "book", "title": "A", "issued": {"date-parts": [[2021]]},
       "author": [{"family": "Taylor", "given": "Li"}, {"family": "Dubois", "given": "Tom"},
                  {"family": "Kim", "given": "Eva"}]},
      {"id": "b", "type": "book", "title": "B", "issued": {"date-parts": [[1992]]},
       "author": [{"family": "Kowalski", "given": "John"}, {"family": "Lee", "given": "Tom"},
                  {"family": "Taylor", "given": "Peter"}]}])");
    EXPECT_EQ(apa.citation, u"(Kowalski et al., 1992; Taylor et al., 2021)");
}

TEST(RealStyleFaults, EntriesReadAsTheReferenceProcessorWritesThem)
{
    const struct {
        const char* fault;
        const char* style;
        QByteArray item;
        const char16_t* entry;
    } cases[] = {
        {"a group's delimiter between what a choose inside it renders", "chicago-note-bibliography",
         R"({"id": "b", "type": "legal_case", "title": "Brown v. Board of Education",
             "authority": "U.S. Supreme Court", "container-title": "U.S.", "volume": "347",
             "page": "483", "issued": {"date-parts": [[1954]]}})",
         u"Brown v. Board of Education, 347 U.S. 483 (U.S. Supreme Court 1954)."},
        {"the same, for a report's number", "apa",
         R"({"id": "w", "type": "report", "title": "World health statistics", "number": "877",
             "publisher": "WHO", "author": [{"literal": "WHO"}], "issued": {"date-parts": [[2020]]}})",
         u"WHO. (2020). World health statistics (No. 877). WHO."},
        {"a group whose only variable a substitute used up", "acta-orthopaedica",
         R"({"id": "c", "type": "chapter", "title": "Political theory", "page": "10-30",
             "container-title": "Political science", "publisher": "Oxford University Press",
             "publisher-place": "Oxford", "editor": [{"family": "Miller", "given": "David"}],
             "issued": {"date-parts": [[1999]]}})",
         u"Miller D, editor. Political theory. Political science. Oxford: Oxford University "
         u"Press; 1999. p. 10\u201330."},
        {"a comma after a label's space", "chemie-ingenieur-technik",
         R"({"id": "h", "type": "book", "title": "Handbook of social psychology",
             "publisher": "Wiley", "publisher-place": "Hoboken, NJ",
             "editor": [{"family": "Fiske", "given": "Susan T."}, {"family": "Gilbert",
                        "given": "Daniel T."}], "issued": {"date-parts": [[2010]]}})",
         u"[1] S. T. Fiske, D. T. Gilbert, Eds., Handbook of Social Psychology, Wiley, Hoboken, "
         u"NJ 2010."},
        {"a lower-case part of a hyphenated given name", "apa",
         R"({"id": "l", "type": "book", "title": "Zebrafish", "publisher": "P",
             "author": [{"family": "Lee", "given": "Min-ho"}, {"family": "Roe", "given": "Jean-Luc"}],
             "issued": {"date-parts": [[2019]]}})",
         u"Lee, M., & Roe, J.-L. (2019). Zebrafish. P."},
        {"a hyphenated given name initialised without its hyphen, spaced as the style says",
         "china-national-standard-gb-t-7714-2015-numeric",
         R"({"id": "d", "type": "book", "title": "La vie quotidienne", "publisher": "Gallimard",
             "publisher-place": "Paris", "author": [{"family": "Dubois", "given": "Jean-Pierre"}],
             "issued": {"date-parts": [[1987]]}})",
         u"[1] DUBOIS J P. La vie quotidienne[M]. Paris: Gallimard, 1987."},
        {"a year before the common era, its term as the style writes it", "apa",
         R"({"id": "c", "type": "book", "title": "Gallic war", "issued": {"date-parts": [[-50]]},
             "author": [{"family": "Caesar", "given": "Julius"}]})",
         u"Caesar, J. (50 B.C.E.). Gallic war."},
        {"an edition already an ordinal", "apa",
         R"({"id": "e", "type": "book", "title": "Biology", "edition": "5th", "publisher": "Wiley",
             "author": [{"family": "Smith", "given": "John"}], "issued": {"date-parts": [[2010]]}})",
         u"Smith, J. (2010). Biology (5th ed.). Wiley."},
        {"the same, written out as a long ordinal", "modern-language-association",
         R"({"id": "e", "type": "book", "title": "Chemistry", "edition": "3rd", "publisher": "Pearson",
             "author": [{"family": "Brown", "given": "Anna"}], "issued": {"date-parts": [[2012]]}})",
         u"Brown, Anna. Chemistry. 3rd ed., Pearson, 2012."},
        {"quotes written in a style's affixes stay as written", "cambridge-university-press-note",
         R"({"id": "z", "type": "article-journal", "title": "Regeneration in zebrafish",
             "container-title": "eLife", "volume": "8", "page": "e50036",
             "author": [{"family": "Lee", "given": "Min-ho"}], "issued": {"date-parts": [[2019]]}})",
         u"Lee, M., \u2018Regeneration in zebrafish\u2019, eLife, 8 (2019), e50036"},
        {"a Chinese name, family first and whole", "ieee",
         R"({"id": "w", "type": "book", "title": "现代汉语", "publisher": "商务印书馆",
             "author": [{"family": "王", "given": "小明"}], "issued": {"date-parts": [[2005]]}})",
         u"[1] 王小明, 现代汉语. 商务印书馆, 2005."},
        {"title case keeps \"v\" and words with inner capitals", "chicago-author-date",
         R"({"id": "d", "type": "article-journal", "title": "Donoghue v Stevenson in eLife",
             "container-title": "Law review", "volume": "12", "page": "1-20",
             "author": [{"family": "Green", "given": "Paul"}], "issued": {"date-parts": [[2001]]}})",
         u"Green, Paul. 2001. \u201CDonoghue v Stevenson in eLife.\u201D Law Review 12: "
         u"1\u201320."},
        {"a part that opens with its group's delimiter stands in for it", "science",
         R"({"id": "g", "type": "dataset", "title": "Global temperature anomalies",
             "author": [{"literal": "NASA"}], "DOI": "10.5067/GISTEMP",
             "issued": {"date-parts": [[2021]]}})",
         u"1. NASA, Global temperature anomalies (2021), doi:10.5067/GISTEMP."},
        {"a closing period goes against the word before it, past an affix's space",
         "evolution-letters",
         R"({"id": "p", "type": "webpage", "title": "About the project", "URL": "https://example.org",
             "author": [{"family": "Smith", "given": "John"}]})",
         u"Smith, J. (n.d.) About the project [WWW Document]. URL https://example.org "
         u"[accessed on."},
        {"text that opens a margin's second column with a period goes against the first",
         "cultural-geographies",
         R"({"id": "b", "type": "legal_case", "title": "Brown v. Board of Education",
             "issued": {"date-parts": [[1954]]}})",
         u"Brown v. Board of Education (1954)."},
        {"a prefix's period and the same period opening what follows it", "elsevier-harvard",
         R"({"id": "f", "type": "motion_picture", "title": "The river", "publisher": "Path\u00e9",
             "issued": {"date-parts": [[1994]]}})",
         u"The river, 1994. Path\u00e9."},
        {"the same, a part's suffix and the prefix of the part after it", "african-zoology",
         R"({"id": "f", "type": "motion_picture", "title": "The river", "publisher": "Path\u00e9",
             "issued": {"date-parts": [[1994]]}})",
         u"The river. 1994. Path\u00e9."},
        {"the same, an element's suffix after its content's", "iso690-author-date-fr",
         R"({"id": "e", "type": "book", "title": "Chimie", "edition": "2", "publisher": "Dunod",
             "publisher-place": "Paris", "author": [{"family": "Martin", "given": "Paul"}],
             "issued": {"date-parts": [[2010]]}})",
         u"MARTIN, Paul, 2010. Chimie. 2. Paris\u00a0: Dunod."},
        {"a suffix before a delimiter of the same mark stays as the style writes it", "bmj",
         R"({"id": "k", "type": "book", "title": "Dutch landscapes", "publisher": "Brill",
             "publisher-place": "Leiden", "author": [{"family": "Berg", "given": "Jan"}],
             "issued": {"date-parts": [[2005]]}})",
         u"1 Berg J. Dutch landscapes. Leiden: : Brill 2005."},
    };
    for (const auto& c : cases) {
        const Rendered out = render(QString::fromLatin1(c.style), "[" + c.item + "]");
        EXPECT_EQ(out.bibliography.value(0), QString::fromUtf16(c.entry)) << c.fault;
    }
}

TEST(RealStyleFaults, NumberedEntriesKeepTheirNumberBesideTheirFirstLine)
{
    // Pasted into a word processor, IEEE's wrapped lines started under "[1]" in RTF, and its
    // HTML put the number on a line of its own.
    const StyleResult style = Style::fromFile(resolveStyle(u"ieee"_qs, defaultStyleFolder()));
    ASSERT_TRUE(style.style);
    Engine engine(*style.style, loadLocale(*style.style, {}, defaultLocaleFolder()));
    engine.setCslItems(parseCslItems(R"([{"id": "a", "type": "book", "title": "Rivers",
        "publisher": "Harbor Press", "author": [{"family": "Miller", "given": "Rose"}],
        "issued": {"date-parts": [[1998]]}}])"));
    const QString entry = engine.renderBibliography().value(0);

    const toolkit::RtfParagraph paragraph =
        entryParagraph(entry, engine.quotes(), engine.bibliographyFormat());
    EXPECT_EQ(paragraph.leftIndentTwips, kListHangingIndentTwips);
    EXPECT_EQ(paragraph.firstLineIndentTwips, -kListHangingIndentTwips);
    ASSERT_FALSE(paragraph.runs.isEmpty());
    EXPECT_TRUE(paragraph.runs.first().text.startsWith(u"[1]\t"))
        << paragraph.runs.first().text.toStdString();

    const QByteArray plain =
        pandocOutput(toHtml(entry, engine.quotes(), MarginParts::Inline).toUtf8(),
                     {u"-f"_qs, u"html"_qs, u"-t"_qs, u"plain"_qs, u"--wrap=none"_qs});
    ASSERT_FALSE(plain.isNull());
    EXPECT_EQ(QString::fromUtf8(plain).trimmed(), u"[1] R. Miller, Rivers. Harbor Press, 1998."_qs);
}

TEST(RealStyleFaults, AnAuthorOfSeveralEntries)
{
    const QByteArray doe = R"([
      {"id": "a", "type": "book", "title": "Alpha", "publisher": "Penguin",
       "issued": {"date-parts": [[2000]]}, "author": [{"family": "Doe", "given": "John"}]},
      {"id": "b", "type": "book", "title": "Beta", "publisher": "Penguin",
       "issued": {"date-parts": [[2000]]}, "author": [{"family": "Doe", "given": "Jane"}]},
      {"id": "c", "type": "book", "title": "Gamma", "publisher": "Penguin",
       "issued": {"date-parts": [[2001]]}, "author": [{"family": "Doe", "given": "John"}],
       "translator": [{"family": "Weaver", "given": "William"}]}])";
    // The author repeated is written as the style's dash; the translator stays named.
    EXPECT_EQ(render(u"modern-language-association"_qs, doe).bibliography,
              (QStringList{u"Doe, Jane. Beta. Penguin, 2000."_qs,
                           u"Doe, John. Alpha. Penguin, 2000."_qs,
                           u"---. Gamma. Translated by William Weaver, Penguin, 2001."_qs}));
    // Cites tell Jane and John apart by their given names: so do their entries.
    const Rendered harvard = render(u"harvard-cite-them-right"_qs, doe);
    EXPECT_EQ(harvard.citation, u"(John Doe, 2000; Jane Doe, 2000; Doe, 2001)"_qs);
    EXPECT_EQ(harvard.bibliography,
              (QStringList{u"Doe, John (2000) Alpha. Penguin."_qs,
                           u"Doe, Jane (2000) Beta. Penguin."_qs,
                           u"Doe, J. (2001) Gamma. Translated by W. Weaver. Penguin."_qs}));
}

TEST(RealStyleFaults, LooksThatWereLost)
{
    // Superscript ordinals in text ("2ᵉ éd.", not "2e éd."); an organisation's name in the
    // family part's small caps.
    const QByteArray book = R"([{"id": "s", "type": "book", "title": "Le rouge et le noir",
        "edition": "2", "publisher": "Gallimard", "publisher-place": "Paris", "language": "fr",
        "author": [{"family": "Stendhal"}], "issued": {"date-parts": [[1830]]}}])";
    EXPECT_TRUE(render(u"universite-de-liege-droit-par-categorie"_qs, book)
                    .bibliography.value(0)
                    .contains(u"2\u1D49 \u00E9d."_qs));

    // Blocks stand on lines of their own in text: "reefs" and "T.P. Hughes" ran together.
    const Rendered blocks = render(u"technische-universitat-dortmund-ag-virtual-machining"_qs,
                                   R"([{"id": "t", "type": "article-journal", "title": "Reefs",
        "container-title": "Science", "author": [{"family": "Hughes", "given": "T. P."}],
        "issued": {"date-parts": [[2003]]}}])");
    EXPECT_TRUE(blocks.bibliography.value(0).startsWith(u"Reefs\nT.P. Hughes\n"_qs))
        << blocks.bibliography.value(0).toStdString();

    // The name element's small caps fall on each name, not on "and".
    const StyleResult biotropica =
        Style::fromFile(resolveStyle(u"biotropica"_qs, defaultStyleFolder()));
    ASSERT_TRUE(biotropica.style);
    Engine two(*biotropica.style, loadLocale(*biotropica.style, {}, defaultLocaleFolder()));
    two.setCslItems(parseCslItems(R"([{"id": "t", "type": "article-journal", "title": "Reefs",
        "container-title": "Science", "volume": "301", "page": "929-933",
        "author": [{"family": "Hughes", "given": "T. P."}, {"family": "Baird", "given": "A. H."}],
        "issued": {"date-parts": [[2003]]}}])"));
    EXPECT_TRUE(
        toHtml(two.renderBibliography().value(0), two.quotes())
            .startsWith(u"<span style=\"font-variant:small-caps;\">Hughes, T. P.</span>, "
                        u"and <span style=\"font-variant:small-caps;\">A. H. Baird</span>"_qs));

    const StyleResult style =
        Style::fromFile(resolveStyle(u"acta-chiropterologica"_qs, defaultStyleFolder()));
    ASSERT_TRUE(style.style);
    Engine engine(*style.style, loadLocale(*style.style, {}, defaultLocaleFolder()));
    engine.setCslItems(parseCslItems(R"([{"id": "w", "type": "webpage", "title": "Citing",
        "author": [{"literal": "Purdue University"}], "URL": "https://example.org"}])"));
    EXPECT_TRUE(
        toHtml(engine.renderBibliography().value(0), engine.quotes())
            .startsWith(u"<span style=\"font-variant:small-caps;\">Purdue University</span>"_qs));
}

TEST(RealStyleFaults, ACitationSortsByItsKeysCutAsTheySay)
{
    // APA sorts cites by their first author alone; the second author, added to tell the two
    // 2001 cites apart, is no sort key: they keep the order they were cited in.
    const Rendered apa = render(u"apa"_qs, R"([
      {"id": "a", "type": "book", "title": "A", "issued": {"date-parts": [[2001]]},
       "author": [{"family": "Smith", "given": "J"}, {"family": "Zed", "given": "K"},
                  {"family": "Young", "given": "L"}]},
      {"id": "b", "type": "book", "title": "B", "issued": {"date-parts": [[2001]]},
       "author": [{"family": "Smith", "given": "J"}, {"family": "Adams", "given": "K"},
                  {"family": "Young", "given": "L"}]},
      {"id": "c", "type": "book", "title": "C", "issued": {"date-parts": [[1999]]},
       "author": [{"family": "Smith", "given": "J"}, {"family": "Brown", "given": "K"},
                  {"family": "Zhu", "given": "L"}]}])");
    EXPECT_EQ(apa.citation,
              u"(Smith et al., 1999; Smith, Zed, et al., 2001; Smith, Adams, et al., 2001)"_qs);
}

TEST(RealStyleFaults, GivenNamesWrittenOutAreNoSortKey)
{
    // Jane's entries spell her name out and take year suffixes; they still sort under
    // "O'Brien, J.", newest first, not after every entry of John's.
    const Rendered harvard = render(u"elsevier-harvard"_qs, R"([
      {"id": "a", "type": "book", "title": "Alpha", "issued": {"date-parts": [[1997]]},
       "author": [{"family": "O'Brien", "given": "John"}]},
      {"id": "b", "type": "book", "title": "Beta", "issued": {"date-parts": [[1997]]},
       "author": [{"family": "O'Brien", "given": "Jane"}]},
      {"id": "c", "type": "book", "title": "Gamma", "issued": {"date-parts": [[1997]]},
       "author": [{"family": "O'Brien", "given": "Jane"}]},
      {"id": "d", "type": "book", "title": "Delta", "issued": {"date-parts": [[1990]]},
       "author": [{"family": "O'Brien", "given": "John"}]}])");
    EXPECT_EQ(harvard.bibliography,
              (QStringList{u"O’Brien, John, 1997. Alpha."_qs, u"O’Brien, Jane, 1997a. Beta."_qs,
                           u"O’Brien, Jane, 1997b. Gamma."_qs, u"O’Brien, J., 1990. Delta."_qs}));
}

TEST(RealStyleFaults, AuthorsRepeatedNameByName)
{
    // The meteorologists' rule substitutes each repeated name, from the first on: "——, and ——"
    // for the same two authors, "——" for one whose inverted name holds a comma.
    const QByteArray items = R"([
      {"id": "a", "type": "book", "title": "Alpha", "publisher": "Press",
       "issued": {"date-parts": [[2018]]},
       "author": [{"family": "Lee", "given": "Min"}, {"family": "Park", "given": "Ji"}]},
      {"id": "b", "type": "book", "title": "Beta", "publisher": "Press",
       "issued": {"date-parts": [[2019]]},
       "author": [{"family": "Lee", "given": "Min"}, {"family": "Park", "given": "Ji"}]},
      {"id": "c", "type": "book", "title": "Gamma", "publisher": "Press",
       "issued": {"date-parts": [[2020]]},
       "author": [{"family": "Lee", "given": "Min"}, {"family": "Roe", "given": "Al"}]},
      {"id": "d", "type": "book", "title": "Delta", "publisher": "Press",
       "issued": {"date-parts": [[2001]]}, "author": [{"family": "Smith", "given": "John"}]},
      {"id": "e", "type": "book", "title": "Epsilon", "publisher": "Press",
       "issued": {"date-parts": [[2002]]}, "author": [{"family": "Smith", "given": "John"}]}])";
    const QStringList entries = render(u"american-meteorological-society"_qs, items).bibliography;
    ASSERT_EQ(entries.size(), 5);
    EXPECT_TRUE(entries[0].startsWith(u"Lee, M., and J. Park, 2018"_qs))
        << entries[0].toStdString();
    EXPECT_TRUE(entries[1].startsWith(u"\u2014\u2014, and \u2014\u2014, 2019"_qs))
        << entries[1].toStdString();
    EXPECT_TRUE(entries[2].startsWith(u"\u2014\u2014, and A. Roe, 2020"_qs))
        << entries[2].toStdString();
    EXPECT_TRUE(entries[4].startsWith(u"\u2014\u2014, 2002"_qs)) << entries[4].toStdString();
}

}  // namespace

TEST(RealStyleFaults, OnlyTheFirstNameOfACiteIsWrittenOutUnderThePrimaryNameRule)
{
    // Chicago's rule lets only the first name tell cites apart: Mary and Mark Jones, second
    // authors, stay "Jones", and year suffixes set the two books apart.
    const Rendered chicago = render(QStringLiteral("chicago-author-date"), R"([
      {"id": "d", "type": "book", "title": "Rivers, a history", "issued": {"date-parts": [[2019]]},
       "author": [{"family": "Smith", "given": "John"}, {"family": "Jones", "given": "Mary"}]},
      {"id": "e", "type": "book", "title": "Rivers, a second history",
       "issued": {"date-parts": [[2019]]},
       "author": [{"family": "Smith", "given": "John"}, {"family": "Jones", "given": "Mark"}]}])");
    EXPECT_EQ(chicago.bibliography,
              QStringList(
                  {QStringLiteral("Smith, John, and Mark Jones. 2019a. Rivers, a Second History."),
                   QStringLiteral("Smith, John, and Mary Jones. 2019b. Rivers, a History.")}));
}
