#include "quillmere/document/bibliography_document.h"
#include "recording_view.h"
#include "support/printers.h"

#include <gtest/gtest.h>

using namespace quillmere;
using AddResult = BibliographyDocument::AddResult;

namespace {

class DocumentTest : public ::testing::Test {
protected:
    void addMany(int kind, int times)
    {
        for (int i = 0; i < times; ++i)
            ASSERT_EQ(document.addSource(kind), AddResult::Added);
    }
    void expectShown(int kind, int slot)
    {
        ASSERT_TRUE(view.shownFrame.has_value());
        EXPECT_EQ(view.shownFrame->kind, kind);
        EXPECT_EQ(view.shownFrame->slot, slot);
    }
    void expectShowing(const QString& text)
    {
        EXPECT_EQ(view.positionText, text);
        EXPECT_EQ(document.positionText(), text);
    }

    BibliographyDocument document;
    RecordingView view{document};
};

TEST_F(DocumentTest, FreshDocumentIsEmpty)
{
    EXPECT_EQ(document.count(), 0);
    EXPECT_EQ(document.currentPosition(), 0);
    EXPECT_EQ(document.positionText(), QStringLiteral("0 of 0"));
    EXPECT_EQ(document.currentSource().kind, 0);
    for (int k = 1; k <= kKindCount; ++k)
        EXPECT_EQ(document.usedSlots(k), 0);
    for (int p = 0; p < kPositionCount; ++p)
        EXPECT_EQ(document.positionKind(p), 0);
    EXPECT_EQ(document.slot(2, 14)->text(u"WebURL"), QStringLiteral("http://"));
}

TEST_F(DocumentTest, FirstAddShowsItsFrameThoughTheScrollValueStays)
{
    ASSERT_EQ(document.addSource(1), AddResult::Added);
    expectShown(1, 0);
    expectShowing(QStringLiteral("1 of 1"));
    EXPECT_EQ(view.maximum, 0);
    EXPECT_EQ(view.value_, 0);
    EXPECT_TRUE(view.notifications.isEmpty());
    EXPECT_EQ(document.currentSource().kind, 1);
}

TEST_F(DocumentTest, FifteenAddsThenTheSixteenthIsRefusedAndChangesNothing)
{
    addMany(3, 15);
    for (int p = 0; p < 15; ++p) {
        EXPECT_EQ(document.positionKind(p), 3);
        EXPECT_EQ(document.positionSlot(p), p);
    }
    view.scrollTo(4);
    const int hides = view.hides;

    EXPECT_EQ(document.addSource(3), AddResult::KindFull);
    ASSERT_EQ(view.errors.size(), 1);
    EXPECT_EQ(view.errors.first(), kKindFullMessage.toString());
    EXPECT_EQ(document.count(), 15);
    EXPECT_EQ(document.currentPosition(), 4);
    EXPECT_EQ(document.usedSlots(3), 15);
    EXPECT_EQ(document.positionKind(15), 0);
    EXPECT_EQ(view.hides, hides);
    expectShown(3, 4);
    expectShowing(QStringLiteral("5 of 15"));
}

TEST_F(DocumentTest, RemovingAllFifteenMakesNoRoom)
{
    addMany(9, 15);
    for (int i = 0; i < 15; ++i)
        document.removeCurrent();
    EXPECT_EQ(document.count(), 0);
    EXPECT_EQ(document.addSource(9), AddResult::KindFull);
    EXPECT_EQ(document.count(), 0);
    EXPECT_EQ(view.errors.size(), 1);
}

TEST_F(DocumentTest, RemovingTheOnlySourceEmptiesTheList)
{
    addMany(2, 1);
    document.removeCurrent();
    EXPECT_FALSE(view.shownFrame.has_value());
    expectShowing(QStringLiteral("1 of 0"));
    EXPECT_EQ(view.maximum, -1);
    EXPECT_EQ(document.currentPosition(), 0);
    // Qt's scroll bar reports -1 once its maximum drops below 0; that goes nowhere.
    EXPECT_EQ(view.notifications, QList<int>{-1});
    EXPECT_EQ(document.currentPosition(), 0);

    ASSERT_EQ(document.addSource(2), AddResult::Added);
    expectShown(2, 1);
    expectShowing(QStringLiteral("1 of 1"));
    EXPECT_EQ(document.currentPosition(), 0);
    EXPECT_EQ(document.positionSlot(0), 1);
}

struct RemovalCase {
    const char* name;
    int removeAt;          // position made current before the removal
    int expectedCurrent;   // afterwards
    const char16_t* text;
};

class Removal : public DocumentTest, public ::testing::WithParamInterface<RemovalCase> {};

TEST_P(Removal, ShiftsTheListAndShowsTheNeighbour)
{
    // Five sources: Book 0, Web 0, Book 1, Newspaper 0, Book 2.
    for (int kind : {1, 2, 1, 3, 1})
        ASSERT_EQ(document.addSource(kind), AddResult::Added);
    const RemovalCase& c = GetParam();
    QList<std::pair<int, int>> expected;
    for (int p = 0; p < 5; ++p) {
        if (p != c.removeAt)
            expected.append({document.positionKind(p), document.positionSlot(p)});
    }
    view.scrollTo(c.removeAt);

    document.removeCurrent();

    EXPECT_EQ(document.count(), 4);
    for (int p = 0; p < 4; ++p) {
        EXPECT_EQ(document.positionKind(p), expected[p].first) << p;
        EXPECT_EQ(document.positionSlot(p), expected[p].second) << p;
    }
    EXPECT_EQ(document.positionKind(4), 0);
    EXPECT_EQ(document.currentPosition(), c.expectedCurrent);
    expectShown(expected[c.expectedCurrent].first, expected[c.expectedCurrent].second);
    expectShowing(QString::fromUtf16(c.text));
    EXPECT_EQ(view.maximum, 3);
    EXPECT_EQ(view.value_, c.expectedCurrent);
    EXPECT_EQ(view.framesShownTogether, 0);
    // Counters never go back.
    EXPECT_EQ(document.usedSlots(1), 3);
}

INSTANTIATE_TEST_SUITE_P(Positions, Removal, ::testing::Values(
    RemovalCase{"first", 0, 0, u"1 of 4"},
    RemovalCase{"middle", 2, 1, u"2 of 4"},
    RemovalCase{"last", 4, 3, u"4 of 4"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DocumentTest, AddAfterRemovalAppendsWithTheNextSlot)
{
    addMany(1, 3);
    view.scrollTo(1);
    document.slot(1, 1)->setText(u"BookT", QStringLiteral("Removed title"));
    document.removeCurrent();

    ASSERT_EQ(document.addSource(1), AddResult::Added);
    EXPECT_EQ(document.count(), 3);
    EXPECT_EQ(document.currentPosition(), 2);
    EXPECT_EQ(document.positionSlot(2), 3);
    expectShown(1, 3);
    expectShowing(QStringLiteral("3 of 3"));
    EXPECT_EQ(document.slot(1, 3)->text(u"BookT"), QString());
    // The removed slot keeps its values.
    EXPECT_EQ(document.slot(1, 1)->text(u"BookT"), QStringLiteral("Removed title"));
}

TEST_F(DocumentTest, AddWhileAnEarlierPositionIsCurrentJumpsToTheEnd)
{
    addMany(4, 3);
    view.scrollTo(0);
    view.notifications.clear();
    ASSERT_EQ(document.addSource(8), AddResult::Added);
    EXPECT_EQ(document.currentPosition(), 3);
    EXPECT_EQ(view.notifications, QList<int>{3});
    expectShown(8, 0);
    expectShowing(QStringLiteral("4 of 4"));
}

TEST_F(DocumentTest, AllKindsFullGiveOneHundredFiftySources)
{
    for (int kind = 1; kind <= kKindCount; ++kind)
        addMany(kind, kSlotsPerKind);
    EXPECT_EQ(document.count(), kMaxSources);
    for (int kind = 1; kind <= kKindCount; ++kind)
        EXPECT_EQ(document.addSource(kind), AddResult::KindFull);
    EXPECT_EQ(document.count(), kMaxSources);
    EXPECT_EQ(document.positionKind(150), 0);
    expectShowing(QStringLiteral("150 of 150"));
    EXPECT_EQ(document.addSource(0), AddResult::NoSuchKind);
    EXPECT_EQ(document.addSource(11), AddResult::NoSuchKind);
}

TEST_F(DocumentTest, EncyclopediaAddsNameTheirKinds)
{
    EXPECT_EQ(document.encyCDS(), AddResult::Added);
    EXPECT_EQ(document.encyS(), AddResult::Added);
    EXPECT_EQ(document.positionKind(0), 5);
    EXPECT_EQ(document.positionKind(1), 6);
}

TEST_F(DocumentTest, GoToOutsideTheListIsIgnored)
{
    addMany(1, 2);
    for (int position : {-1, 2, 250, 251, -32768}) {
        document.goTo(position);
        EXPECT_EQ(document.currentPosition(), 1) << position;
    }
    document.goTo(0);
    expectShowing(QStringLiteral("1 of 2"));
}

TEST_F(DocumentTest, RefreshTurnsMinusOneIntoZero)
{
    addMany(10, 2);
    document.setCurrentPosition(-1);
    document.refreshScreen();
    EXPECT_EQ(document.currentPosition(), 0);
    expectShown(10, 0);
    expectShowing(QStringLiteral("1 of 2"));
}

TEST_F(DocumentTest, ForeignValuesNeverIndexOutside)
{
    // Whatever a damaged state holds, operations stay inside the list and the slots.
    document.setCount(300);
    document.setCurrentPosition(400);
    document.setPositionKind(0, 42);
    document.refreshScreen();
    document.removeCurrent();
    EXPECT_EQ(document.currentSource().kind, 0);
    EXPECT_EQ(document.addSource(1), AddResult::KindFull);

    document.setCount(1);
    document.setCurrentPosition(0);
    document.setPositionKind(0, 1);
    document.setPositionSlot(0, 15);
    document.refreshScreen();
    EXPECT_FALSE(view.shownFrame.has_value());
    EXPECT_EQ(document.currentSource().kind, 0);

    document.setUsedSlots(2, -5);
    EXPECT_EQ(document.addSource(2), AddResult::KindFull);
    EXPECT_EQ(document.slot(0, 0), nullptr);
    EXPECT_EQ(document.slot(1, 15), nullptr);
    EXPECT_EQ(document.positionKind(251), 0);
}

}  // namespace
