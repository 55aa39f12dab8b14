// Closing the main window: every request refused and answered by "Save Before Exit?",
// the answers carried out by Timer2 and Timer4.
#include "quillmere/ui/closing_sequence.h"
#include "quillmere/ui/save_before_exit_dialog.h"
#include "support/printers.h"
#include "support/toolkit_doubles.h"
#include "support/wait_until.h"
#include "toolkit/twips.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

using quillmere::SaveOutcome;

// Holds a shown window with a ClosingSequence whose save step is replaced by a callback. A test
// sets the outcome, closes the window, answers the dialog and lets the timers run; the counters
// then tell how often a save and a program end were asked for.
class ClosingSequenceTest : public ::testing::Test {
protected:
    ClosingSequenceTest()
    {
        window.setGeometry(100, 80, 640, 400);
        closing = new quillmere::ClosingSequence(&window, [this] {
            ++saves;
            // Sampled inside the callback, because after the save it could no longer be told
            // whether the timer had been stopped before or after it.
            timer2RunningDuringSave = timer("Timer2")->isActive();
            return outcome;
        });
        window.show();
    }

    quillmere::SaveBeforeExitDialog* dialog() const { return closing->dialog(); }
    QTimer* timer(const char* name) const
    {
        // The timers are reached by object name among the window's children.
        return window.findChild<QTimer*>(QString::fromLatin1(name));
    }
    // Lets the save and close timers deliver their one tick.
    void settle()
    {
        // Returns at once when neither timer runs, as after Cancel, so it can follow any answer.
        ASSERT_TRUE(waitUntil(
            [&] { return !timer("Timer2")->isActive() && !timer("Timer4")->isActive(); }));
    }

    // Declared before the window, so it is built first and destroyed last: a program end asked for
    // during the window's life is recorded.
    RecordingProgramEnd end;
    QWidget window;
    quillmere::ClosingSequence* closing = nullptr;
    SaveOutcome outcome = SaveOutcome::Saved;
    int saves = 0;
    // Starts as true, so a later false proves that the callback ran.
    bool timer2RunningDuringSave = true;
};

TEST_F(ClosingSequenceTest, ACloseRequestIsRefusedAndAsksBesideTheWindow)
{
    EXPECT_FALSE(window.close());
    EXPECT_TRUE(window.isVisible());
    ASSERT_TRUE(dialog()->isVisible());
    EXPECT_EQ(dialog()->windowTitle(), QStringLiteral("Save Before Exit?"));
    EXPECT_EQ(dialog()->findChild<QLabel*>(QStringLiteral("Label1"))->text(),
              QStringLiteral("Do you want to save before exiting?"));
    // The offset is (233, 100) pixels, measured from frame corner to frame corner.
    EXPECT_EQ(dialog()->frameGeometry().topLeft(),
              window.frameGeometry().topLeft() + toolkit::twipsPoint(3500, 1500));
    EXPECT_EQ(dialog()->size(), toolkit::twipsSize(4650, 1095));
    EXPECT_FALSE(dialog()->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(dialog()->windowFlags() & Qt::WindowMaximizeButtonHint);

    // Yes, No, Cancel in tab order, the focus starting on Yes.
    EXPECT_EQ(dialog()->yesButton()->text(), QStringLiteral("&Yes"));
    EXPECT_EQ(dialog()->focusWidget(), dialog()->yesButton());
    EXPECT_EQ(dialog()->yesButton()->nextInFocusChain(), dialog()->noButton());
    EXPECT_EQ(dialog()->noButton()->nextInFocusChain(), dialog()->cancelButton());

    // Closing again while asking shows the one dialog, placed by where the window is now.
    window.move(300, 200);
    EXPECT_FALSE(window.close());
    // With the window's frame now at (300, 200), the dialog belongs at (533, 300).
    EXPECT_EQ(dialog()->frameGeometry().topLeft(),
              window.frameGeometry().topLeft() + toolkit::twipsPoint(3500, 1500));
    EXPECT_EQ(window.findChildren<quillmere::SaveBeforeExitDialog*>().size(), 1);
    EXPECT_EQ(end.ends, 0);
}

TEST_F(ClosingSequenceTest, EscapeDoesNothingAndEnterPressesTheFocusedAnswer)
{
    window.close();
    // A plain QDialog would be rejected by Escape; this one has to stay open until it is answered
    // or closed.
    QTest::keyClick(dialog(), Qt::Key_Escape);
    EXPECT_TRUE(dialog()->isVisible());
    QTest::keyClick(dialog()->yesButton(), Qt::Key_Return);
    // The answer only starts the timer; the save itself waits for its tick.
    EXPECT_TRUE(timer("Timer2")->isActive());
}

TEST_F(ClosingSequenceTest, EveryNewQuestionStartsOnYes)
{
    window.close();
    // Walks the focus from Yes over No to Cancel and presses it with Space, which leaves Cancel as
    // the last focused button.
    QTest::keyClick(dialog()->yesButton(), Qt::Key_Tab);
    QTest::keyClick(dialog()->noButton(), Qt::Key_Tab);
    QTest::keyClick(dialog()->cancelButton(), Qt::Key_Space);
    ASSERT_FALSE(dialog()->isVisible());

    // Asked again, Enter must not land on the Cancel pressed last time.
    window.close();
    EXPECT_EQ(dialog()->focusWidget(), dialog()->yesButton());
}

// One answer to the dialog, the outcome the save callback is to report, and the state expected
// once the timers have settled. The two counts cover that case alone.
struct AnswerCase {
    const char* name;
    std::function<void(quillmere::SaveBeforeExitDialog*)> answer;
    SaveOutcome outcome;
    int saves;
    int ends;
    bool dialogShown;
    bool windowShown;
};

void click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

TEST_F(ClosingSequenceTest, EachAnswerEndsOrReturnsToEditing)
{
    // Only a successful save ends the program. The dialog is still shown in that row because the
    // recorded end closes nothing; in the other rows it has gone and the window stays for editing.
    const AnswerCase cases[] = {
        {"Cancel", [](auto* d) { click(d->cancelButton()); }, SaveOutcome::Saved, 0, 0, false,
         true},
        {"close box", [](auto* d) { d->close(); }, SaveOutcome::Saved, 0, 0, false, true},
        {"Yes, saved", [](auto* d) { click(d->yesButton()); }, SaveOutcome::Saved, 1, 1, true,
         true},
        // A user who answered "&Yes" asked to save: neither a cancelled file dialog nor a
        // failed save ends the program and throws the bibliography away.
        {"Yes, file dialog cancelled", [](auto* d) { click(d->yesButton()); },
         SaveOutcome::Cancelled, 1, 0, false, true},
        {"Yes, save failed", [](auto* d) { click(d->yesButton()); }, SaveOutcome::Failed, 1, 0,
         false, true},
    };
    for (const AnswerCase& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one fixture, so the counters start over for each.
        end.ends = 0;
        saves = 0;
        outcome = c.outcome;
        window.close();
        c.answer(dialog());
        settle();
        EXPECT_EQ(saves, c.saves);
        EXPECT_EQ(end.ends, c.ends);
        EXPECT_EQ(dialog()->isVisible(), c.dialogShown);
        EXPECT_EQ(window.isVisible(), c.windowShown);
        EXPECT_FALSE(timer("Timer2")->isActive());
        // None of these answers may leave the pass set, or the next close request would go through
        // without a question.
        EXPECT_FALSE(closing->closeAllowed());
        // Needed after "Yes, saved", which leaves the dialog open; the next case then starts from
        // a hidden one.
        dialog()->hide();
    }
    // Timer2 is already stopped when the save begins. Still active, it could tick again within an
    // event loop run by the save, such as a file dialog's, and start a second one.
    EXPECT_FALSE(timer2RunningDuringSave);
}

TEST_F(ClosingSequenceTest, NoSetsThePassAndClosesTheWindowThroughTimer4)
{
    window.close();
    click(dialog()->noButton());
    // The pass is set by the click itself, before Timer4 ticks, because the close that follows
    // would otherwise be refused like the first.
    EXPECT_TRUE(closing->closeAllowed());
    EXPECT_FALSE(dialog()->isVisible());
    EXPECT_TRUE(timer("Timer4")->isActive());
    EXPECT_EQ(timer("Timer4")->interval(), 10);
    EXPECT_EQ(end.ends, 0);
    settle();
    // Timer4's tick closes the window, and this time the request is let through and ends the
    // program exactly once.
    EXPECT_EQ(end.ends, 1);
    EXPECT_FALSE(window.isVisible());
    EXPECT_FALSE(timer("Timer4")->isActive());
    EXPECT_EQ(saves, 0);
}

}  // namespace
