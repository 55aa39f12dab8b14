/*
 * Checks the toolkit's unit conversion, dialogs, program end, close filter, window styling and
 * timers, mostly at their edges. Doubles such as ScriptedFileDialog and RecordingProgramEnd must
 * exist before the toolkit call they observe: they then supply its answer or record what it asked
 * for. Two tests open real modal dialogs instead. Because the call under test blocks, they queue a
 * zero-delay callback first, which reads and answers the dialog from inside its event loop.
 */
#include "support/printers.h"
#include "support/toolkit_doubles.h"
#include "toolkit/file_dialog.h"
#include "toolkit/message_box.h"
#include "toolkit/program_end.h"
#include "toolkit/timer.h"
#include "toolkit/top_level_window.h"
#include "toolkit/twips.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace {

TEST(Twips, FifteenTwipsMakeAPixel)
{
    // A compile-time check: the conversion must stay usable in constant expressions, or the build
    // stops here.
    static_assert(toolkit::twipsToPixels(15) == 1);
    EXPECT_EQ(toolkit::twipsRect(120, 240, 1695, 600), QRect(8, 16, 113, 40));
    EXPECT_EQ(toolkit::twipsSize(9690, 6225), QSize(646, 415));
    EXPECT_EQ(toolkit::twipsToPixels(-180), -12);
    // Rounding goes to the nearest pixel, not down: 7/15 is 0.47 and gives 0, 8/15 is 0.53 and
    // gives 1. As 15 is odd, no whole number of twips falls exactly between two pixels.
    EXPECT_EQ(toolkit::twipsToPixels(7), 0);
    EXPECT_EQ(toolkit::twipsToPixels(8), 1);
}

TEST(FileDialog, FilterStringsBecomeNameFilters)
{
    // The string alternates description and pattern, separated by bars. A description that already
    // shows its pattern in parentheses is taken as it is, without a second "(*.QMF)".
    EXPECT_EQ(toolkit::nameFiltersFrom(QStringLiteral("Quillmere File (*.QMF)|*.QMF")),
              QStringList{QStringLiteral("Quillmere File (*.QMF)")});
    EXPECT_EQ(toolkit::nameFiltersFrom(QStringLiteral("Text File (*.txt)|*.txt")),
              QStringList{QStringLiteral("Text File (*.txt)")});
    // Here the descriptions lack the pattern, so it is appended in parentheses, which is where Qt
    // reads a name filter's patterns. The outer parentheses keep the macro from splitting the list
    // at its comma.
    EXPECT_EQ(toolkit::nameFiltersFrom(QStringLiteral("Notes|*.n|All|*")),
              (QStringList{QStringLiteral("Notes (*.n)"), QStringLiteral("All (*)")}));
}

TEST(FileDialog, GivesPathAndTitleAndRemembersTheLastName)
{
    ScriptedFileDialog dialogs;
    toolkit::FileDialog dialog(QStringLiteral("Quillmere File (*.QMF)|*.QMF"));

    // The answer has to be set before the call that consumes it.
    dialogs.answer(QStringLiteral("/home/ann/work/essay"));
    const auto saved = dialog.showSave(nullptr);
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->path, QStringLiteral("/home/ann/work/essay"));
    EXPECT_EQ(saved->title, QStringLiteral("essay"));  // no extension added

    dialogs.answer(std::nullopt);  // Cancel
    EXPECT_FALSE(dialog.showOpen(nullptr).has_value());
    // Cancel gives no result but leaves the remembered name alone, so the next request can still
    // propose it.
    EXPECT_EQ(dialog.fileName(), QStringLiteral("/home/ann/work/essay"));

    dialogs.answer(QStringLiteral("/tmp/other.QMF"));
    EXPECT_EQ(dialog.showOpen(nullptr)->title, QStringLiteral("other.QMF"));

    // An assertion, because the checks below index into the list.
    ASSERT_EQ(dialogs.requests.size(), 3);
    EXPECT_EQ(dialogs.requests[0].mode, toolkit::DialogMode::Save);
    EXPECT_EQ(dialogs.requests[0].proposedName, QString());
    EXPECT_EQ(dialogs.requests[1].mode, toolkit::DialogMode::Open);
    EXPECT_EQ(dialogs.requests[1].proposedName, QStringLiteral("/home/ann/work/essay"));
    // Saving and opening share one remembered name, and it survived the Cancel between them.
    EXPECT_EQ(dialogs.requests[2].proposedName, QStringLiteral("/home/ann/work/essay"));
    EXPECT_EQ(dialogs.requests[2].nameFilters,
              QStringList{QStringLiteral("Quillmere File (*.QMF)")});
    EXPECT_EQ(dialog.fileName(), QStringLiteral("/tmp/other.QMF"));
}

TEST(FileDialog, EachDialogObjectKeepsItsOwnName)
{
    ScriptedFileDialog dialogs;
    toolkit::FileDialog structure(QStringLiteral("Quillmere File (*.QMF)|*.QMF"));
    toolkit::FileDialog text(QStringLiteral("Text File (*.txt)|*.txt"));
    dialogs.answer(QStringLiteral("/a.QMF"));
    structure.showSave(nullptr);
    dialogs.answer(std::nullopt);
    text.showSave(nullptr);
    // The other object has just chosen "/a.QMF"; an empty proposal here shows that the name
    // belongs to the object and is not shared.
    EXPECT_EQ(dialogs.requests[1].proposedName, QString());
    EXPECT_EQ(text.fileName(), QString());
}

// The real dialog, driven as a user would: the first filter is the one proposed, and a name
// typed without extension comes back as typed, whichever filter is chosen.
TEST(FileDialog, TheRealDialogProposesTheFirstFilterAndAddsNoExtension)
{
    // A fresh directory holds no file called "entry", so the save dialog has no reason to ask
    // about overwriting.
    QTemporaryDir dir;
    toolkit::FileDialog dialog(
        QStringLiteral("Rich Text Format (*.rtf)|*.rtf|Text File (*.txt)|*.txt"));
    QStringList shownFilters;
    QString proposedFilter;
    // Queued before showSave, which returns only once the dialog is finished. The locals captured
    // by reference are therefore still alive when this runs.
    QTimer::singleShot(0, [&] {
        auto* shown = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(shown, nullptr);
        shownFilters = shown->nameFilters();
        proposedFilter = shown->selectedNameFilter();
        // The bare name typed below is resolved against this directory.
        shown->setDirectory(dir.path());
        // This is the object name of the line edit inside Qt's own widget dialog; a native
        // platform dialog would have no such child to type into.
        auto* name = shown->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        QTest::keyClicks(name, QStringLiteral("entry"));
        QTest::keyClick(name, Qt::Key_Return);
    });
    const auto chosen = dialog.showSave(nullptr);
    EXPECT_EQ(shownFilters, (QStringList{QStringLiteral("Rich Text Format (*.rtf)"),
                                         QStringLiteral("Text File (*.txt)")}));
    EXPECT_EQ(proposedFilter, QStringLiteral("Rich Text Format (*.rtf)"));
    ASSERT_TRUE(chosen.has_value());
    // The .rtf filter was selected while "entry" was typed, yet the path ends without ".rtf".
    EXPECT_EQ(chosen->path, dir.filePath(QStringLiteral("entry")));
}

TEST(MessageBox, CarriesTheProgramNameAsTitle)
{
    RecordingMessageBox boxes;
    toolkit::showMessage(nullptr, QStringLiteral("Hello"));
    // The caller passes only the text, so the title must come from the toolkit.
    EXPECT_EQ(boxes.titles, QStringList{QStringLiteral("Quillmere")});
    EXPECT_EQ(boxes.texts, QStringList{QStringLiteral("Hello")});
}

// The real question box, answered from the keyboard and by a click: Enter takes "&Yes", and
// Escape, as the close box, takes the one answer that changes nothing.
TEST(QuestionBox, OffersYesNoCancelAndEscapeCancels)
{
    const struct {
        const char* name;
        std::function<void(QMessageBox*)> answer;
        toolkit::Answer expected;
    } cases[] = {
        {"Enter", [](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Return); },
         toolkit::Answer::Yes},
        {"No",
         [](QMessageBox* box) {
             // The button is found by its caption, since the test has no other handle on it. This
             // one carries no mnemonic, unlike "&Yes".
             for (QAbstractButton* button : box->buttons()) {
                 if (button->text() == QStringLiteral("No"))
                     QTest::mouseClick(button, Qt::LeftButton);
             }
         },
         toolkit::Answer::No},
        {"Escape", [](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Escape); },
         toolkit::Answer::Cancel},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QStringList captions;
        QString title;
        // Each case needs its own callback, queued before the blocking question.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            // Title and captions are copied before the answer, because answering finishes the box.
            title = box->windowTitle();
            for (QAbstractButton* button : box->buttons())
                captions << button->text();
            c.answer(box);
        });
        EXPECT_EQ(toolkit::askYesNoCancel(nullptr, QStringLiteral("Asking?"),
                                          QStringLiteral("Go on?")),
                  c.expected);
        EXPECT_EQ(title, QStringLiteral("Asking?"));
        // Button order depends on the platform's style, so the captions are compared sorted. The
        // ampersand sorts before letters, which puts "&Yes" first.
        captions.sort();
        EXPECT_EQ(captions, (QStringList{QStringLiteral("&Yes"), QStringLiteral("Cancel"),
                                         QStringLiteral("No")}));
    }
}

TEST(ProgramEnd, GoesThroughTheSeam)
{
    // With the recorder in place endProgram returns, and the test process lives on to count the
    // call.
    RecordingProgramEnd end;
    toolkit::endProgram();
    EXPECT_EQ(end.ends, 1);
}

TEST(TopLevelWindow, CloseRequestsCanBeRefused)
{
    QWidget window;
    bool allow = false;
    int asked = 0;
    // The callback is consulted on each close request rather than once, so changing the flag later
    // changes the outcome.
    new toolkit::CloseRequestFilter(&window, [&] {
        ++asked;
        return allow;
    });
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    EXPECT_FALSE(window.close());
    EXPECT_TRUE(window.isVisible());
    allow = true;
    EXPECT_TRUE(window.close());
    EXPECT_FALSE(window.isVisible());
    // One question for the refused close and one for the allowed one.
    EXPECT_EQ(asked, 2);
}

TEST(TopLevelWindow, FixedBorderFixesTheClientSizeAndPlacesBeside)
{
    QWidget window;
    // 4650 by 1095 twips is 310 by 73 pixels; equal minimum and maximum sizes are what stop the
    // user from resizing.
    toolkit::applyWindowStyle(&window, {.minimizeBox = true}, QSize(4650, 1095));
    EXPECT_EQ(window.minimumSize(), QSize(310, 73));
    EXPECT_EQ(window.maximumSize(), QSize(310, 73));
    EXPECT_TRUE(window.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(window.windowFlags() & Qt::WindowMaximizeButtonHint);

    QWidget anchor;
    anchor.move(100, 50);
    anchor.show();
    QWidget beside;
    // Both windows are shown before placing, as a frame's extent is not known until its window has
    // been shown.
    beside.show();
    // 3500/15 is 233.3 and rounds to 233, 1500/15 is exactly 100. The offset runs between the
    // frames' corners, not the client areas.
    toolkit::placeBeside(&beside, &anchor, 3500, 1500);
    EXPECT_EQ(beside.frameGeometry().topLeft(),
              anchor.frameGeometry().topLeft() + QPoint(233, 100));
}

TEST(Timer, CreatedWithNameIntervalAndState)
{
    QObject owner;
    // The last argument tells whether the timer starts running at once; this one waits for
    // start().
    QTimer* fast = toolkit::createTimer(&owner, QStringLiteral("Timer1"), 1, false);
    QTimer* preview = toolkit::createTimer(&owner, QStringLiteral("Preview"), 250, true);
    EXPECT_EQ(fast->objectName(), QStringLiteral("Timer1"));
    EXPECT_FALSE(fast->isActive());
    // Qt's default coarse timers may drift by some percent; precise ones aim at millisecond
    // accuracy.
    EXPECT_EQ(fast->timerType(), Qt::PreciseTimer);
    EXPECT_TRUE(preview->isActive());
    EXPECT_EQ(preview->interval(), 250);

    fast->start();
    QSignalSpy ticks(fast, &QTimer::timeout);
    // The wait ends with the first tick, so the 1000 ms is only a ceiling for a 1 ms timer.
    EXPECT_TRUE(ticks.wait(1000));
}

}  // namespace
