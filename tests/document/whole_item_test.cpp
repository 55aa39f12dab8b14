// A source as a whole reference: the CSL item it came as, its frame a view of it, and an edit
// of a field changing only the part of the item that field shows.
#include "quillmere/document/bibliography_document.h"
#include "quillmere/document/frame_view.h"
#include "support/json_text.h"
#include "support/printers.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

namespace {

using namespace quillmere;

const char* const kPaper = R"({"id":"vaswani2017","type":"book","title":"Attention",
    "author":[{"family":"Vaswani","given":"Ashish"},{"family":"Shazeer","given":"Noam"},
              {"literal":"Google Brain"}],
    "editor":[{"family":"Guyon","given":"Isabelle"}],
    "issued":{"date-parts":[[2017,12,4]]},"DOI":"10.5555/3295222","volume":30,
    "custom-field":{"kept":true}})";

TEST(WholeItem, TheFrameShowsTheItemAndTheItemStaysAsRead)
{
    SourceSlot book(SourceKind::Book);
    book.setItem(jsonObject(kPaper));
    EXPECT_EQ(book.text(fieldRef(u"BookAL")), u"Vaswani"_qs);
    EXPECT_EQ(book.text(fieldRef(u"BookAF")), u"A"_qs);
    EXPECT_EQ(book.text(fieldRef(u"BookPY")), u"2017"_qs);
    EXPECT_EQ(book.text(fieldRef(u"BookT")), u"Attention"_qs);
    EXPECT_EQ(book.item(), jsonObject(kPaper));

    book.forgetItem();  // what a structure file keeps
    EXPECT_EQ(book.item(), jsonObject(R"({"type":"book","title":"Attention","issued":
        {"date-parts":[[2017]]},"author":[{"family":"Vaswani","given":"A"}]})"));
}

// Each edit of a field, and the item after it: only the variable the field shows changes.
TEST(WholeItem, AnEditChangesOnlyWhatItsFieldShows)
{
    struct Case {
        const char* field;
        const char* text;
        const char* variable;
        const char* expected;  // the variable after the edit; empty: gone
    };
    const Case cases[] = {
        // The initial of the full given name keeps it; another letter replaces it.
        {"BookAF", "A", "author", R"([{"family":"Vaswani","given":"Ashish"},
            {"family":"Shazeer","given":"Noam"},{"literal":"Google Brain"}])"},
        {"BookAF", "J", "author", R"([{"family":"Vaswani","given":"J"},
            {"family":"Shazeer","given":"Noam"},{"literal":"Google Brain"}])"},
        {"BookAL", "Vasvani", "author", R"([{"family":"Vasvani","given":"Ashish"},
            {"family":"Shazeer","given":"Noam"},{"literal":"Google Brain"}])"},
        // A year typed over a full date keeps the month and day the frame has no place for.
        {"BookPY", "2018", "issued", R"({"date-parts":[[2018,12,4]]})"},
        {"BookPY", "circa 2018", "issued", R"({"literal":"circa 2018"})"},
        {"BookPY", "", "issued", ""},
        {"BookT", "Attention Is All You Need", "title", R"("Attention Is All You Need")"},
        {"BookPN", "Curran", "publisher", R"("Curran")"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field + std::string("=") + c.text);
        SourceSlot book(SourceKind::Book);
        book.setItem(jsonObject(kPaper));
        book.setText(*findField(QString::fromLatin1(c.field)), QString::fromUtf8(c.text));
        QJsonObject expected = jsonObject(kPaper);
        const QString variable = QString::fromLatin1(c.variable);
        if (*c.expected == '\0') {
            expected.remove(variable);
        } else {
            const QByteArray wrapped = QByteArray(R"({"v":)") + c.expected + "}";
            expected.insert(variable, QJsonDocument::fromJson(wrapped).object().value(u"v"));
        }
        EXPECT_EQ(book.item(), expected);
    }
}

TEST(WholeItem, NamesKeepTheirParticlesAndInstitutionsWhileTheFrameShowsThem)
{
    SourceSlot book(SourceKind::Book);
    book.setItem(jsonObject(R"({"type":"book","author":[{"family":"Gogh","given":"Vincent",
        "non-dropping-particle":"van"}]})"));
    EXPECT_EQ(book.text(fieldRef(u"BookAL")), u"van Gogh"_qs);
    book.setText(fieldRef(u"BookAL"), u"van Goghe"_qs);
    EXPECT_EQ(book.item().value(u"author"), jsonObject(R"({"a":[{"family":"Goghe","given":"Vincent",
        "non-dropping-particle":"van"}]})")
                                                .value(u"a"));

    SourceSlot report(SourceKind::Book);
    report.setItem(jsonObject(R"({"type":"report","author":[{"literal":"World Health Organization"},
        {"family":"Chan","given":"Margaret"}]})"));
    report.setText(fieldRef(u"BookAL"), u"WHO"_qs);
    EXPECT_EQ(report.item().value(u"author"), jsonObject(R"({"a":[{"literal":"WHO"},
        {"family":"Chan","given":"Margaret"}]})")
                                                  .value(u"a"));
    // Emptied, the first name goes and the next author comes first.
    report.setText(fieldRef(u"BookAL"), QString());
    EXPECT_EQ(report.item().value(u"author"),
              jsonObject(R"({"a":[{"family":"Chan","given":"Margaret"}]})").value(u"a"));
}

TEST(WholeItem, AnItemOfATypeNoKindTakesGoesToTheKindOfEveryOtherType)
{
    EXPECT_EQ(nearestKindForItem(jsonObject(R"({"type":"thesis","title":"T","publisher":"MIT"})")),
              SourceKind::OtherType);
    EXPECT_EQ(nearestKindForItem(jsonObject(R"({"title":"no type"})")), SourceKind::OtherType);
    EXPECT_EQ(nearestKindForItem(jsonObject(R"({"type":"webpage"})")), SourceKind::WebPage);

    // Its frame shows the fields most types have; the DOI where there is one, else the URL.
    SourceSlot thesis(SourceKind::OtherType);
    thesis.setItem(jsonObject(R"({"type":"thesis","title":"Ice","publisher":"MIT",
        "author":[{"family":"Lee","given":"Min-ho"}],"URL":"https://t.example/",
        "DOI":"10.1/ice"})"));
    EXPECT_EQ(thesis.text(fieldRef(u"OtherAG")), u"Min-ho"_qs);  // given names in full
    EXPECT_EQ(thesis.text(fieldRef(u"OtherDU")), u"10.1/ice"_qs);
    thesis.setText(fieldRef(u"OtherDU"), u"https://other.example/"_qs);
    EXPECT_EQ(thesis.item(), jsonObject(R"({"type":"thesis","title":"Ice","publisher":"MIT",
        "author":[{"family":"Lee","given":"Min-ho"}],"URL":"https://other.example/"})"));
    thesis.setText(fieldRef(u"OtherDU"), u"doi:10.2/x"_qs);
    EXPECT_EQ(thesis.item().value(u"DOI"), u"doi:10.2/x"_qs);
    EXPECT_FALSE(thesis.item().contains(u"URL"));  // what the field showed was typed over
}

class FormTest : public ::testing::Test {
protected:
    BibliographyDocument document;
};

TEST_F(FormTest, ABibliographyOfCslItemsHasNoLimitOfFifteenAKind)
{
    document.setForm(DocumentForm::CslJson);
    for (int i = 0; i < 300; ++i)
        ASSERT_EQ(document.addSource(SourceKind::Book), BibliographyDocument::AddResult::Added);
    EXPECT_EQ(document.count(), 300);
    EXPECT_EQ(document.slotCount(SourceKind::Book), 300);
    EXPECT_EQ(document.currentSource(), (SlotRef{SourceKind::Book, 299}));
    EXPECT_EQ(document.display().positionText, u"300 of 300"_qs);
    document.goTo(260);
    document.removeCurrent();
    EXPECT_EQ(document.count(), 299);
    EXPECT_EQ(document.sourceAt(260), (SlotRef{SourceKind::Book, 261}));
}

// Every change moves the revision on, a read never does; a change taken back leaves the
// fingerprint as it was.
TEST_F(FormTest, EveryChangeMovesTheRevisionAndAChangeTakenBackIsNone)
{
    const QByteArray fresh = document.fingerprint();
    quint64 revision = document.revision();
    const auto moved = [&] {
        const bool result = document.revision() > revision;
        revision = document.revision();
        return result;
    };
    document.addSource(SourceKind::Book);
    EXPECT_TRUE(moved());
    const QByteArray withBook = document.fingerprint();
    EXPECT_NE(withBook, fresh);
    const SlotRef book{SourceKind::Book, 0};
    document.setFieldText(book, 0, u"Miller"_qs);
    EXPECT_TRUE(moved());
    EXPECT_NE(document.fingerprint(), withBook);
    document.setFieldText(book, 0, QString());
    EXPECT_TRUE(moved());
    EXPECT_EQ(document.fingerprint(), withBook);
    document.setItem(book, jsonObject(kPaper));
    EXPECT_TRUE(moved());
    EXPECT_NE(document.fingerprint(), withBook);
    document.goTo(0);
    EXPECT_TRUE(moved());

    const BibliographyDocument& reader = document;
    (void)reader.slot(book).item();
    (void)reader.display();
    (void)reader.fingerprint();
    EXPECT_FALSE(moved());
}

}  // namespace
