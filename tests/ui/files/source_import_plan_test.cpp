// What Import Sources… will add and what it cannot, worked out before the document changes.
#include "quillmere/document/bibliography_document.h"
#include "quillmere/interchange/interchange.h"
#include "quillmere/ui/files/source_import_plan.h"
#include "support/fixtures/file_contents.h"
#include "support/printers.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

using namespace quillmere;

namespace {

// Text that does not parse gives an empty array rather than an error, so a slip in a test's JSON
// shows up as missing items.
QJsonArray itemsOf(const char* json) { return QJsonDocument::fromJson(json).array(); }

// Reads the shared BibTeX sample through the real reader, so the plans are made from items as an
// import delivers them. The path depends on QUILLMERE_SOURCE_DIR being set.
QJsonArray bibtexItems()
{
    const QByteArray bytes =
        fileContents(qEnvironmentVariable("QUILLMERE_SOURCE_DIR")
                     + QStringLiteral("/tests/interchange/data/ten_entries.bib"));
    const interchange::ReadItems read =
        interchange::readItems(bytes, *interchange::formatNamed(u"bibtex"));
    EXPECT_TRUE(read.readable);
    return read.items;
}

// The control name must be a known field: the result of findField is used without a check.
QString field(const SourceSlot& slot, QStringView controlName)
{
    return slot.text(*findField(controlName));
}

TEST(SourceImportPlan, JournalArticlesAndPapersKeepTheirPeriodicalFields)
{
    const BibliographyDocument document;
    const SourceImport plan = planSourceImport(bibtexItems(), document);
    ASSERT_GE(plan.added.size(), 4u);
    // @article mueller2019, then @inproceedings nasa2015 in the file's order.
    const PlannedSource& article = plan.added[0];
    // Stops here on a wrong kind, since the EPer fields read below belong to this one.
    ASSERT_EQ(article.slot.kind(), SourceKind::ElectronicPeriodical);
    EXPECT_EQ(field(article.slot, u"EPerAL"), QStringLiteral("Müller"));
    EXPECT_EQ(field(article.slot, u"EPerPT"), QStringLiteral("Journal of Glaciology"));
    EXPECT_EQ(field(article.slot, u"EPerVN"), QStringLiteral("65"));
    EXPECT_EQ(field(article.slot, u"EPerIN"), QStringLiteral("251"));
    EXPECT_TRUE(field(article.slot, u"EPerPN").startsWith(u"403"))
        << field(article.slot, u"EPerPN").toStdString();
    EXPECT_EQ(field(article.slot, u"EPerURL"), QStringLiteral("https://example.org/glacier"));
    // The slot has room for one author, so two of the three names are lost and the note has to say
    // so.
    EXPECT_TRUE(article.notes.contains(QStringLiteral("only the first of 3 author names is kept")))
        << article.notes.join(u'\n').toStdString();
    // Fields without a place may share one note, so the notes of that sort are joined before
    // looking for the DOI.
    EXPECT_TRUE(article.notes.filter(QStringLiteral("no place for")).join(u' ').contains(u"DOI"));

    // Found by its title, so entries that come between it and the article do not matter.
    const auto paper =
        std::find_if(plan.added.begin(), plan.added.end(),
                     [](const PlannedSource& s) { return s.title.contains(u"Mission Planning"); });
    ASSERT_NE(paper, plan.added.end());
    EXPECT_EQ(paper->slot.kind(), SourceKind::ElectronicPeriodical);
    EXPECT_EQ(field(paper->slot, u"EPerPT"), QStringLiteral("Proceedings of the Space Conference"));
}

TEST(SourceImportPlan, ListsWhatCannotComeAndChangesNothingUntilApplied)
{
    BibliographyDocument document;
    // With 14 of 15 places taken, the first book in the list fits and the next one is refused.
    for (int i = 0; i < 14; ++i)
        document.addSource(SourceKind::Book);
    // 130 characters, 6 over the limit of 124, so the plan has to cut it and leave a note.
    const QByteArray longTitle(130, 'x');
    // The raw string is closed in the middle of the web page's title, the long title is put in,
    // and a second raw string goes on from the closing quote.
    const QByteArray json = R"([{"type":"book","title":"Last free"},
        {"type":"thesis","title":"A thesis"},
        {"type":"book","title":"One too many"},
        {"type":"webpage","title":")"
                            + longTitle + R"(","URL":"https://w.example/"}])";
    const SourceImport plan = planSourceImport(itemsOf(json.constData()), document);
    // Still 14: planning has worked out three additions without making them.
    EXPECT_EQ(document.count(), 14);

    // A thesis, which no kind of the Add panel takes, comes in the frame of every other type.
    ASSERT_EQ(plan.added.size(), 3u);
    EXPECT_EQ(plan.added[0].title, QStringLiteral("Last free"));
    EXPECT_EQ(plan.added[1].slot.kind(), SourceKind::OtherType);
    EXPECT_EQ(plan.added[1].notes,
              QStringList{QStringLiteral("a Quillmere File (.QMF) has no place for its type "
                                         "\"Thesis\": save as CSL-JSON to keep it")});
    EXPECT_EQ(plan.added[2].notes,
              QStringList{QStringLiteral("Web Page 1, Title cut to 124 characters")});
    ASSERT_EQ(plan.refused.size(), 1u);
    // Counts from one in the list that was read, so the user can find the item: the second book is
    // the third item.
    EXPECT_EQ(plan.refused[0].number, 3);
    EXPECT_EQ(plan.refused[0].reason,
              QStringLiteral("Book has no free place left: a bibliography holds 15 of each kind"));

    const QString summary = describeSourceImport(plan);
    EXPECT_TRUE(summary.startsWith(u"3 sources will be added:\n  1. Book: Last free\n"))
        << summary.toStdString();
    EXPECT_TRUE(summary.contains(u"1 item cannot be added:\n  3. One too many: Book has"));

    applySourceImport(plan, document);
    // The 14 books plus the three planned sources; the refused book is not among them.
    EXPECT_EQ(document.count(), 17);
    // Slots count from zero, so 14 is the fifteenth and last place for a book.
    EXPECT_EQ(document.slot(SourceKind::Book, 14)->text(*findField(u"BookT")),
              QStringLiteral("Last free"));
    // The frame for other types keeps the item's own type, so the thesis is still a thesis in the
    // document.
    EXPECT_EQ(document.slot(SourceKind::OtherType, 0)->item().value(u"type"), u"thesis"_qs);
    // The last source added becomes the current one.
    EXPECT_EQ(document.currentSource(), (SlotRef{SourceKind::WebPage, 0}));
    EXPECT_EQ(document.slot(SourceKind::WebPage, 0)->text(*findField(u"WebT")).size(), 124);
}

}  // namespace

namespace {

// A CSL-JSON bibliography takes every item whole: every author, the DOI, the key, any type, and
// more than fifteen of a kind.
TEST(SourceImportPlan, ABibliographyOfWholeReferencesTakesEverything)
{
    BibliographyDocument document;
    // The form is what lifts the limit of fifteen, so it is set before the plan is made.
    document.setForm(DocumentForm::CslJson);
    // Fills the kind that the sample's first article belongs to. In a structure document that
    // article would now be refused.
    for (int i = 0; i < 15; ++i)
        document.addSource(SourceKind::ElectronicPeriodical);
    const QJsonArray items = bibtexItems();
    const SourceImport plan = planSourceImport(items, document);
    EXPECT_TRUE(plan.refused.empty());
    ASSERT_EQ(plan.added.size(), std::size_t(items.size()));
    for (const PlannedSource& source : plan.added)
        EXPECT_TRUE(source.notes.isEmpty()) << source.notes.join(u'\n').toStdString();
    applySourceImport(plan, document);
    EXPECT_EQ(document.count(), 15 + items.size());
    // Positions count from zero and 0 to 14 were there before, so 15 is the first imported item.
    const QJsonObject first = document.slot(*document.sourceAt(15)).item();
    // Comparing the whole object catches any key that was dropped or altered on the way, not just
    // the ones a form can show.
    EXPECT_EQ(first, items[0].toObject());
    EXPECT_EQ(first.value(u"author").toArray().size(), 3);
}

}  // namespace
