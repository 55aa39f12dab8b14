// The two side panels sliding open and shut, tick by tick.
#include "quillmere/ui/panel_animation.h"
#include "quillmere/ui/side_panels.h"
#include "support/wait_until.h"
#include "toolkit/twips.h"

#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <algorithm>

namespace {

using quillmere::PanelAnimation;
using State = PanelAnimation::State;

// Checks two stacked sliding panels by comparing sizes, frame rectangles, visible headers and
// state as they move. The fixture builds both panels and the animation on one shown host widget,
// and the tests read them through its helpers. A move starts with a click on an opener; one test
// then stops the timer and calls tick() itself to pin exact positions, while another lets the
// timer run to the end. The host is declared first because the members after it are built with its
// address.
class PanelAnimationTest : public ::testing::Test {
protected:
    PanelAnimationTest()
        : add(quillmere::buildAddPanel(&host))
        , files(quillmere::buildFileOperationsPanel(&host))
        , animation(new PanelAnimation(add, files, &host))
    {
        host.resize(200, 500);
        // isVisible() is false for children of a hidden parent, so visibleHeaders() would come
        // back empty without this.
        host.show();
    }

    // Panel sizes in twips, and the frames placed accordingly.
    void expectPlaces(int addHeight, int fileTop, int fileHeight, int tick)
    {
        // In each expected set the file panel's top lies 120 twips below the add panel's height,
        // such as 720 for 600 and 4220 for 4100.
        EXPECT_EQ(animation->addHeight(), addHeight) << "tick " << tick;
        EXPECT_EQ(animation->fileTop(), fileTop) << "tick " << tick;
        EXPECT_EQ(animation->fileHeight(), fileHeight) << "tick " << tick;
        EXPECT_EQ(add.frame->geometry(), toolkit::twipsRect(120, 0, 1695, addHeight));
        EXPECT_EQ(files.frame->geometry(), toolkit::twipsRect(120, fileTop, 1695, fileHeight));
    }
    QStringList visibleHeaders() const
    {
        // Add panel before file panel, header before opener: expected lists must follow this
        // order.
        QStringList result;
        for (QWidget* w :
             {static_cast<QWidget*>(add.header), static_cast<QWidget*>(add.opener),
              static_cast<QWidget*>(files.header), static_cast<QWidget*>(files.opener)}) {
            if (w->isVisible())
                result << w->objectName();
        }
        return result;
    }
    QTimer* timer1() const { return host.findChild<QTimer*>(QStringLiteral("Timer1")); }

    QWidget host;
    quillmere::AddPanel add;
    quillmere::FileOperationsPanel files;
    PanelAnimation* animation;
};

TEST_F(PanelAnimationTest, StartsWithTheFileOperationsPanelOpen)
{
    expectPlaces(600, 720, 2865, 0);
    EXPECT_EQ(visibleHeaders(),
              (QStringList{QStringLiteral("Command15"), QStringLiteral("FOperationsL")}));
    EXPECT_EQ(animation->state(), State::Idle);
    // ASSERT, since the next lines dereference the pointer.
    ASSERT_NE(timer1(), nullptr);
    EXPECT_EQ(timer1()->interval(), 1);
    EXPECT_FALSE(timer1()->isActive());
    EXPECT_FALSE(files.saveStructure->isEnabled());
    EXPECT_EQ(add.opener->toolTip(),
              QStringLiteral("Click Here To Add Another Source To Your Bibliography"));
}

TEST_F(PanelAnimationTest, OpensTheAddPanelInThirtyFiveTicksAndBackInThirtyFive)
{
    QTest::mouseClick(add.opener, Qt::LeftButton);
    EXPECT_TRUE(timer1()->isActive());
    const QStringList moving{QStringLiteral("AddL"), QStringLiteral("FOperationsL")};
    EXPECT_EQ(visibleHeaders(), moving);
    timer1()->stop();  // the ticks are driven by hand below
    for (int tick = 1; tick <= 35; ++tick) {
        animation->tick();
        // The file panel shrinks from 2865 to 565 by tick 23, then keeps that height while its top
        // moves on to 4220 at tick 35.
        expectPlaces(600 + 100 * tick, 720 + 100 * tick, std::max(565, 2865 - 100 * tick), tick);
        EXPECT_EQ(animation->state(), tick < 35 ? State::OpeningAdd : State::Idle) << tick;
        // Both openers stay hidden until the last tick, which brings back the one of the panel now
        // shut.
        if (tick < 35) {
            EXPECT_EQ(visibleHeaders(), moving) << tick;
        }
    }
    expectPlaces(4100, 4220, 565, 35);
    EXPECT_EQ(visibleHeaders(), (QStringList{QStringLiteral("AddL"), QStringLiteral("Command16")}));
    animation->tick();  // idle: nothing moves
    expectPlaces(4100, 4220, 565, 36);

    QTest::mouseClick(files.opener, Qt::LeftButton);
    EXPECT_EQ(visibleHeaders(), moving);
    timer1()->stop();
    for (int tick = 1; tick <= 35; ++tick) {
        animation->tick();
        // Growth stops at 2765, reached at tick 22 (565 + 2200), so a round trip leaves the panel
        // 100 twips shorter than its initial 2865.
        expectPlaces(4100 - 100 * tick, 4220 - 100 * tick, std::min(2765, 565 + 100 * tick), tick);
        EXPECT_EQ(animation->state(), tick < 35 ? State::OpeningFileOperations : State::Idle)
            << tick;
    }
    expectPlaces(600, 720, 2765, 35);
    EXPECT_EQ(visibleHeaders(),
              (QStringList{QStringLiteral("Command15"), QStringLiteral("FOperationsL")}));
}

TEST_F(PanelAnimationTest, Timer1RunsTheAnimationToItsEndAndStops)
{
    QTest::mouseClick(add.opener, Qt::LeftButton);
    // Idle is also the state before the click, so the final places below are what prove that a
    // move took place.
    ASSERT_TRUE(waitUntil([&] { return animation->state() == State::Idle; },
                          std::chrono::milliseconds(5000)));
    EXPECT_FALSE(timer1()->isActive());
    expectPlaces(4100, 4220, 565, 35);
    // The kind buttons lie inside the open panel now, the file commands outside their clip.
    EXPECT_TRUE(add.frame->rect().contains(add.encyclopedia->geometry()));
    // contains() is already false when a single edge sticks out, so a partly clipped button passes
    // here too.
    EXPECT_FALSE(files.frame->rect().contains(files.loadStructure->geometry()));
}

}  // namespace
