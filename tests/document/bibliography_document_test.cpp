/*
 * Runs a BibliographyDocument through adds, moves and removals and checks the list it keeps. A
 * position in that list names a kind and a slot of that kind. An add takes the kind's next slot,
 * appends a position and makes it current; a removal closes the gap in the list but leaves the
 * slot used. display() gathers the shown slot, two numbers and the position text into one value,
 * so a single comparison can cover the outcome. The fixture builds a fresh document for each test,
 * and no state passes from one test to the next.
 */
#include "quillmere/document/bibliography_document.h"
#include "support/printers.h"

#include <gtest/gtest.h>

using namespace quillmere;
using AddResult = BibliographyDocument::AddResult;

namespace {

constexpr SourceKind Book = SourceKind::Book;
constexpr SourceKind Web = SourceKind::WebPage;
constexpr SourceKind Newspaper = SourceKind::Newspaper;

class DocumentTest : public ::testing::Test {
protected:
    // The ASSERT ends this helper on a failed add, not the test that called it, so the caller's
    // own expectations still run on a shorter list.
    void addMany(SourceKind kind, int times)
    {
        for (int i = 0; i < times; ++i)
            ASSERT_EQ(document.addSource(kind), AddResult::Added);
    }
    void expectShown(SourceKind kind, int slot)
    {
        const DocumentDisplay display = document.display();
        // Stops the helper before the optional is dereferenced when no slot is shown.
        ASSERT_TRUE(display.shownSlot.has_value());
        EXPECT_EQ(display.shownSlot->kind, kind);
        EXPECT_EQ(display.shownSlot->slot, slot);
    }
    void expectShowing(const QString& text) { EXPECT_EQ(document.display().positionText, text); }

    BibliographyDocument document;
};

TEST_F(DocumentTest, FreshDocumentIsEmpty)
{
    EXPECT_EQ(document.count(), 0);
    EXPECT_EQ(document.currentPosition(), 0);
    EXPECT_EQ(document.display(), (DocumentDisplay{std::nullopt, 0, 0, QStringLiteral("0 of 0")}));
    EXPECT_FALSE(document.currentSource().has_value());
    for (const KindDef& kind : allKinds())
        EXPECT_EQ(document.usedSlots(kind.kind), 0);
    // Kind codes start at 1, so 0 marks a position that holds no source.
    for (int p = 0; p < kPositionCount; ++p)
        EXPECT_EQ(document.positionKind(p), 0);
    // Slots can be read before any source uses them: the last web slot, 14, already holds its
    // initial text.
    EXPECT_EQ(document.slot(Web, 14)->text(fieldRef(u"WebURL")), QStringLiteral("http://"));
}

TEST_F(DocumentTest, FirstAddShowsItsFrame)
{
    ASSERT_EQ(document.addSource(Book), AddResult::Added);
    EXPECT_EQ(document.display(),
              (DocumentDisplay{SlotRef{Book, 0}, 0, 0, QStringLiteral("1 of 1")}));
    EXPECT_EQ(document.currentSource(), (SlotRef{Book, 0}));
}

TEST_F(DocumentTest, FifteenAddsThenTheSixteenthIsRefusedAndChangesNothing)
{
    addMany(Newspaper, 15);
    for (int p = 0; p < 15; ++p) {
        // 3 is the code of Newspaper. With one kind added, slot and position numbers run alike.
        EXPECT_EQ(document.positionKind(p), 3);
        EXPECT_EQ(document.positionSlot(p), p);
    }
    // Moves off the last position first: a refused add that still jumped to the end would change 4
    // to 14 and be noticed.
    document.goTo(4);
    const DocumentDisplay before = document.display();

    EXPECT_EQ(document.addSource(Newspaper), AddResult::KindFull);
    EXPECT_EQ(document.count(), 15);
    EXPECT_EQ(document.currentPosition(), 4);
    EXPECT_EQ(document.usedSlots(Newspaper), 15);
    EXPECT_EQ(document.positionKind(15), 0);
    EXPECT_EQ(document.display(), before);
    expectShown(Newspaper, 4);
    expectShowing(QStringLiteral("5 of 15"));
}

TEST_F(DocumentTest, RemovingAllFifteenMakesNoRoom)
{
    addMany(SourceKind::Interview, 15);
    // Each removal shortens the list by one but gives back no slot, so the sixteenth add is
    // refused although the list is empty.
    for (int i = 0; i < 15; ++i)
        document.removeCurrent();
    EXPECT_EQ(document.count(), 0);
    EXPECT_EQ(document.addSource(SourceKind::Interview), AddResult::KindFull);
    EXPECT_EQ(document.count(), 0);
}

TEST_F(DocumentTest, RemovingTheOnlySourceEmptiesTheList)
{
    addMany(Web, 1);
    document.removeCurrent();
    // With nothing left, the highest position is 0 - 1 = -1 and the text counts from the current
    // position, which stays 0: 0 + 1 gives "1 of 0". A fresh document shows 0 and "0 of 0"
    // instead.
    EXPECT_EQ(document.display(), (DocumentDisplay{std::nullopt, -1, 0, QStringLiteral("1 of 0")}));
    EXPECT_EQ(document.currentPosition(), 0);

    ASSERT_EQ(document.addSource(Web), AddResult::Added);
    // Slot 0 was used by the removed source, so the new one gets slot 1 while its position is 0
    // again.
    expectShown(Web, 1);
    expectShowing(QStringLiteral("1 of 1"));
    EXPECT_EQ(document.currentPosition(), 0);
    EXPECT_EQ(document.positionSlot(0), 1);
}

// One removal from a list of five. The position before the removed one becomes current, so 2 gives
// 1 and 4 gives 3; at 0 there is none before it and the current position stays 0.
struct RemovalCase {
    const char* name;
    int removeAt;  // position made current before the removal
    int expectedCurrent;  // afterwards
    const char16_t* text;
};

class Removal : public DocumentTest, public ::testing::WithParamInterface<RemovalCase> {};

TEST_P(Removal, ShiftsTheListAndShowsTheNeighbour)
{
    // Five sources: Book 0, Web 0, Book 1, Newspaper 0, Book 2.
    for (SourceKind kind : {Book, Web, Book, Newspaper, Book})
        ASSERT_EQ(document.addSource(kind), AddResult::Added);
    const RemovalCase& c = GetParam();
    // The expected list is read from the document before the removal: the same sources in the same
    // order, without the one at removeAt.
    QList<SlotRef> expected;
    for (int p = 0; p < 5; ++p) {
        if (p != c.removeAt)
            expected.append(*document.sourceAt(p));
    }
    document.goTo(c.removeAt);

    document.removeCurrent();

    EXPECT_EQ(document.count(), 4);
    for (int p = 0; p < 4; ++p)
        EXPECT_EQ(document.sourceAt(p), expected[p]) << p;
    // The list moved up by one, so the old last position must be cleared, not left as a copy of
    // its neighbour.
    EXPECT_EQ(document.positionKind(4), 0);
    EXPECT_EQ(document.currentPosition(), c.expectedCurrent);
    EXPECT_EQ(document.display(), (DocumentDisplay{expected[c.expectedCurrent], 3,
                                                   c.expectedCurrent, QString::fromUtf16(c.text)}));
    // Counters never go back.
    EXPECT_EQ(document.usedSlots(Book), 3);
}

// Positions 0, 2 and 4 hold the three books, so each case removes a book while usedSlots(Book)
// must still read 3. The last argument names the cases in the test output.
INSTANTIATE_TEST_SUITE_P(Positions, Removal,
                         ::testing::Values(RemovalCase{"first", 0, 0, u"1 of 4"},
                                           RemovalCase{"middle", 2, 1, u"2 of 4"},
                                           RemovalCase{"last", 4, 3, u"4 of 4"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DocumentTest, AddAfterRemovalAppendsWithTheNextSlot)
{
    addMany(Book, 3);
    // Position 1 holds slot 1 here. After the removal the list holds slots 0 and 2, and the add
    // puts slot 3 at position 2: slot 1 is not filled again.
    document.goTo(1);
    document.slot(Book, 1)->setText(fieldRef(u"BookT"), QStringLiteral("Removed title"));
    document.removeCurrent();

    ASSERT_EQ(document.addSource(Book), AddResult::Added);
    EXPECT_EQ(document.count(), 3);
    EXPECT_EQ(document.currentPosition(), 2);
    EXPECT_EQ(document.positionSlot(2), 3);
    expectShown(Book, 3);
    expectShowing(QStringLiteral("3 of 3"));
    EXPECT_EQ(document.slot(Book, 3)->text(fieldRef(u"BookT")), QString());
    // The removed slot keeps its values.
    EXPECT_EQ(document.slot(Book, 1)->text(fieldRef(u"BookT")), QStringLiteral("Removed title"));
}

TEST_F(DocumentTest, AddWhileAnEarlierPositionIsCurrentJumpsToTheEnd)
{
    addMany(SourceKind::MonthlyMagazine, 3);
    document.goTo(0);
    ASSERT_EQ(document.addSource(SourceKind::CdRom), AddResult::Added);
    EXPECT_EQ(document.currentPosition(), 3);
    EXPECT_EQ(document.display(),
              (DocumentDisplay{SlotRef{SourceKind::CdRom, 0}, 3, 3, QStringLiteral("4 of 4")}));
}

TEST_F(DocumentTest, AllKindsFullGiveOneHundredFiftySources)
{
    for (const KindDef& kind : allKinds())
        addMany(kind.kind, kSlotsPerKind);
    // Ten kinds with 15 slots each fill the list to 150, positions 0 to 149.
    EXPECT_EQ(document.count(), kMaxSources);
    for (const KindDef& kind : allKinds())
        EXPECT_EQ(document.addSource(kind.kind), AddResult::KindFull);
    EXPECT_EQ(document.count(), kMaxSources);
    EXPECT_EQ(document.positionKind(150), 0);
    expectShowing(QStringLiteral("150 of 150"));
}

TEST_F(DocumentTest, GoToOutsideTheListIsIgnored)
{
    addMany(Book, 2);
    // In a list of two, 2 is the first position past the end. The current position stays 1, where
    // the second add left it.
    for (int position : {-1, 2, 250, 251, -32768}) {
        document.goTo(position);
        EXPECT_EQ(document.currentPosition(), 1) << position;
    }
    document.goTo(0);
    expectShowing(QStringLiteral("1 of 2"));
}

TEST_F(DocumentTest, SettlingTurnsMinusOneIntoZero)
{
    addMany(SourceKind::Email, 2);
    // goTo() ignores -1, so the value is put in with the setter; settle() then brings it into the
    // list.
    document.setCurrentPosition(-1);
    document.settle();
    EXPECT_EQ(document.currentPosition(), 0);
    expectShown(SourceKind::Email, 0);
    expectShowing(QStringLiteral("1 of 2"));
}

TEST_F(DocumentTest, ForeignValuesNeverIndexOutside)
{
    // Whatever a damaged state holds, operations stay inside the list and the slots.
    document.setCount(300);
    document.setCurrentPosition(400);
    document.setPositionKind(0, 42);
    document.settle();
    document.removeCurrent();
    EXPECT_FALSE(document.currentSource().has_value());
    // No book was added in this test, so KindFull here answers for the damaged list and not for
    // fifteen used slots.
    EXPECT_EQ(document.addSource(Book), AddResult::KindFull);

    document.setCount(1);
    document.setCurrentPosition(0);
    document.setPositionKind(0, 1);
    // The position is inside the list and its kind is valid, but slots end at 14, so there is no
    // slot to show.
    document.setPositionSlot(0, 15);
    EXPECT_FALSE(document.display().shownSlot.has_value());
    EXPECT_FALSE(document.currentSource().has_value());

    // A negative counter cannot name a next slot, and the add is refused as if the kind were full.
    document.setUsedSlots(Web, -5);
    EXPECT_EQ(document.addSource(Web), AddResult::KindFull);
    EXPECT_EQ(document.slot(Book, 15), nullptr);
    EXPECT_EQ(document.slot(Book, -1), nullptr);
    EXPECT_EQ(document.positionKind(251), 0);
}

TEST(SourceSlotTest, KnownTextFieldSetsAndReadsAsItsFieldWould)
{
    EXPECT_FALSE(KnownTextField::of(fieldRef(u"NewspaperPC")));  // a check box
    EXPECT_FALSE(KnownTextField::of(FieldRef{Book, 99}));
    EXPECT_FALSE(KnownTextField::of(FieldRef{Book, -1}));

    const FieldRef initial = fieldRef(u"BookAF");
    const std::optional<KnownTextField> known = KnownTextField::of(initial);
    ASSERT_TRUE(known);
    EXPECT_EQ(known->field(), initial);
    // One text over the limit of one character, one that just fits and one that is empty.
    for (const char* text : {"XY", "Z", ""}) {
        SourceSlot byRef(Book);
        SourceSlot byKnown(Book);
        byRef.setText(initial, QString::fromLatin1(text));
        byKnown.setText(*known, QString::fromLatin1(text));
        EXPECT_EQ(byKnown, byRef) << text;  // cut to the limit alike
        // Compares addresses: both ways of reading must return the same stored string, not equal
        // copies.
        EXPECT_EQ(&byKnown.text(*known), &byKnown.text(initial)) << text;  // read alike
    }
    SourceSlot web(Web);
    // A copy taken before the write, to show that a field of another kind changes nothing in the
    // slot.
    const SourceSlot untouched = web;
    web.setText(*known, QStringLiteral("A"));  // a field of another kind
    EXPECT_EQ(web, untouched);
    EXPECT_TRUE(web.text(*known).isEmpty());
}

}  // namespace
