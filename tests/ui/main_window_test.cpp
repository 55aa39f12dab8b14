// The whole editor window as a user drives it: buttons, chooser, menus and accelerators,
// the live preview, and the closing sequence over real structure files.
#include "quillmere/ui/encyclopedia_chooser.h"
#include "quillmere/ui/main_window.h"
#include "quillmere/ui/save_before_exit_dialog.h"
#include "quillmere/ui/slot_frame.h"
#include "quillmere/ui/source_editor.h"
#include "support/fixtures/file_contents.h"
#include "support/printers.h"
#include "support/toolkit_doubles.h"
#include "support/wait_until.h"
#include "toolkit/rich_text_box.h"
#include "toolkit/twips.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <optional>

namespace {

using quillmere::MainWindow;
using quillmere::SourceKind;

// The file has this one size however few sources it holds: 2000 records of 128 bytes.
constexpr qint64 kStructureFileSize = 256000;
// Byte 52992. The tests read a text record here as four bytes followed by the characters; bytes
// three and four are the text's length, low byte first.
constexpr qint64 kBookAuthorSlot0 = 414 * 128;  // record of BookAL, slot 0

class MainWindowTest : public ::testing::Test {
protected:
    MainWindowTest()
    {
        window.show();
        window.activateWindow();
        // Focus and shortcuts work only in an active window, so the tests start from one. EXPECT
        // is used because the ASSERT macros return from the function, which a constructor does not
        // allow.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    template <typename T = QWidget>
    T* find(const QString& name) const
    {
        // The search goes down through all descendants by object name. On a wrong name the failure
        // is recorded with that name, but null is still returned, so a caller that dereferences it
        // crashes right after the message.
        T* found = window.findChild<T*>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
    QPushButton* button(const char* name) const
    {
        return find<QPushButton>(QString::fromLatin1(name));
    }
    void click(const char* name) { QTest::mouseClick(button(name), Qt::LeftButton); }
    QAction* action(const char* name) const { return find<QAction>(QString::fromLatin1(name)); }
    QLineEdit* field(const char* name) const { return find<QLineEdit>(QString::fromLatin1(name)); }
    QString positionText() const { return find<QLabel>(QStringLiteral("Label7"))->text(); }
    QString preview() const
    {
        return find<toolkit::RichTextBox>(QStringLiteral("SourcePreview"))->toPlainText();
    }
    // Null until the chooser is first opened. It skips find() because having no chooser is a valid
    // answer that tests check for.
    quillmere::EncyclopediaChooser* chooser() const
    {
        return window.findChild<quillmere::EncyclopediaChooser*>();
    }
    // Null until an exit is first asked for. After that the dialog stays a child of the window,
    // hidden when answered, so tests can still ask whether it is visible.
    quillmere::SaveBeforeExitDialog* saveBeforeExitDialog() const
    {
        return window.findChild<quillmere::SaveBeforeExitDialog*>();
    }
    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    QByteArray fileBytes(const char* name) const { return fileContents(path(name)); }
    void typeInto(const char* name, const QString& text)
    {
        // Giving the focus this way selects nothing, so the keys go in at the cursor and add to
        // the text: "er" typed after "Miller" makes "Millerer".
        field(name)->setFocus();
        QTest::keyClicks(field(name), text);
    }
    // The controls that Tab visits from the focused one, once round, by object name.
    QStringList tabRound() const
    {
        QStringList visited;
        // The starting control ends the round and is not in the result. With no focus at all the
        // list is empty, and the limit of 100 steps stops a round that does not come back to its
        // start.
        QWidget* start = QApplication::focusWidget();
        for (int i = 0; i < 100 && start; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            if (QApplication::focusWidget() == start)
                break;
            visited << QApplication::focusWidget()->objectName();
        }
        return visited;
    }
    void saveAs(const QString& file)
    {
        // The answer has to be waiting before the click, which opens Save As at once.
        dialogs.answer(file);
        click("Command13");
    }

    RecordingMessageBox boxes;
    ScriptedQuestion questions;
    ScriptedFileDialog dialogs;
    RecordingClipboard clipboard;
    // Counts the requests to end the program instead of carrying them out, so a test can check its
    // files and windows afterwards.
    RecordingProgramEnd end;
    QTemporaryDir dir;
    MainWindow window;
};

TEST_F(MainWindowTest, StartsUntitledWithFileOperationsOpenAndNoSource)
{
    EXPECT_EQ(window.objectName(), QStringLiteral("frmQuillmere"));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Quillmere 2.0 - Untitled*"));
    EXPECT_EQ(window.centralWidget()->size(), toolkit::twipsSize(9690, 6225));
    // Equal limits fix the window's size, which goes with the maximize button being absent below.
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
    EXPECT_TRUE(window.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(window.windowFlags() & Qt::WindowMaximizeButtonHint);

    // File Operations is the open panel at the start. Command15 opens the Add panel and Command16
    // goes back, and the visible one of the two tells which panel is open.
    EXPECT_TRUE(button("Command15")->isVisible());
    EXPECT_FALSE(find<QLabel>(QStringLiteral("AddL"))->isVisible());
    EXPECT_TRUE(find<QLabel>(QStringLiteral("FOperationsL"))->isVisible());
    EXPECT_FALSE(button("Command16")->isVisible());
    EXPECT_FALSE(button("Command4")->isEnabled());
    EXPECT_EQ(positionText(), QStringLiteral("0 of 0"));
    EXPECT_TRUE(window.findChildren<quillmere::SlotFrame*>().isEmpty());
    EXPECT_EQ(preview(), QString());
    const QTimer* previewTimer = find<QTimer>(QStringLiteral("Preview"));
    EXPECT_TRUE(previewTimer->isActive());
    EXPECT_EQ(previewTimer->interval(), 250);
    // Measurements in twips. geometry() is relative to the parent widget, so the numbers of a
    // control inside a frame count from that frame, not from the window. Both sides of the
    // comparison are pixels, converted by the toolkit's own function.
    const struct {
        const char* name;
        QRect twips;
    } places[] = {
        {"Frame1", {120, 0, 1695, 600}},           {"Frame3", {120, 720, 1695, 2865}},
        {"Frame4", {1920, 240, 7695, 2655}},       {"Frame5", {1920, 2880, 7695, 3255}},
        {"Scroll", {7320, 240, 255, 2295}},        {"Label7", {5520, 2280, 1575, 255}},
        {"SourcePreview", {120, 360, 7455, 2535}}, {"Command2", {120, 2280, 1455, 410}},
        {"Command8", {120, 2400, 1455, 495}},      {"Command12", {120, 3720, 1455, 255}},
    };
    for (const auto& place : places) {
        const QRect& t = place.twips;
        EXPECT_EQ(find(QString::fromLatin1(place.name))->geometry(),
                  toolkit::twipsRect(t.x(), t.y(), t.width(), t.height()))
            << place.name;
    }
    EXPECT_EQ(find<QLabel>(QStringLiteral("Label8"))->text(),
              QStringLiteral("Use the \"Copy Bibliography\" button in File Operations to copy "
                             "each source you want."));
}

TEST_F(MainWindowTest, EachAddButtonAddsItsKind)
{
    // Command10 is not in this table because it adds nothing by itself: it opens the encyclopedia
    // chooser, which has its own tests.
    const struct {
        const char* button;
        SourceKind kind;
        const char* frame;
    } cases[] = {
        {"Command5", SourceKind::Book, "Book"},
        {"Command6", SourceKind::WebPage, "WebPage"},
        {"Command7", SourceKind::Newspaper, "Newspaper"},
        {"Command18", SourceKind::MonthlyMagazine, "Mag"},
        {"Command8", SourceKind::ElectronicPeriodical, "EPer"},
        {"Command9", SourceKind::CdRom, "CD"},
        {"Command11", SourceKind::Interview, "IntF"},
        {"Command12", SourceKind::Email, "Email"},
    };
    click("Command15");
    // The panels slide, and a mouse click lands on a place. Clicking before Command16 shows could
    // miss the Add buttons.
    ASSERT_TRUE(waitUntil([&] { return button("Command16")->isVisible(); }));
    int count = 0;
    for (const auto& c : cases) {
        click(c.button);
        ++count;
        EXPECT_EQ(window.document().currentSource()->kind, c.kind) << c.button;
        // arg() replaces both markers with the same number, so the third click expects "3 of 3": a
        // new source goes to the end and becomes the current one.
        EXPECT_EQ(positionText(), QStringLiteral("%1 of %1").arg(count));
        EXPECT_TRUE(find<quillmere::SlotFrame>(QString::fromLatin1(c.frame))->isVisible());
    }
}

// Tab used to stop on buttons that a closed panel clips out of sight, where Space would press
// a button nobody can see.
TEST_F(MainWindowTest, TabVisitsOnlyTheButtonsOfTheOpenPanel)
{
    const QStringList addButtons = QStringLiteral("Command5 Command6 Command7 Command18 Command10 "
                                                  "Command8 Command9 Command11 Command12")
                                       .split(u' ');
    const QStringList fileButtons =
        QStringLiteral("Command1 Command13 Command14 Command2").split(u' ');
    // Keeps the names from `buttons` that occur in the round, in the order of `buttons`. The
    // checks below thus prove which buttons Tab reaches, not in which order it does.
    const auto visitedOf = [](const QStringList& round, const QStringList& buttons) {
        QStringList result;
        for (const QString& name : buttons) {
            if (round.contains(name))
                result << name;
        }
        return result;
    };

    // Adding a source puts the focus on its first field, and the round needs such a start:
    // tabRound() leaves its starting control out, so a round begun on a panel button would lack
    // that button.
    window.addSource(SourceKind::Book);
    ASSERT_EQ(QApplication::focusWidget(), field("BookAL"));
    QStringList round = tabRound();
    EXPECT_TRUE(round.contains(QStringLiteral("BookT")));
    EXPECT_TRUE(round.contains(QStringLiteral("Command15")));
    EXPECT_EQ(visitedOf(round, addButtons), QStringList());
    EXPECT_EQ(visitedOf(round, fileButtons), fileButtons);

    // While the panels slide, neither panel's buttons take the focus.
    click("Command15");
    // Checked before the wait below, while the slide is still under way. After the wait the opened
    // panel's buttons accept the focus again.
    for (const QString& name : addButtons + fileButtons)
        EXPECT_EQ(find(name)->focusPolicy(), Qt::NoFocus) << name.toStdString();
    ASSERT_TRUE(waitUntil([&] { return button("Command16")->isVisible(); }));

    // The click may have moved the focus, so the round is started from the field again.
    field("BookAL")->setFocus();
    round = tabRound();
    EXPECT_EQ(visitedOf(round, addButtons), addButtons);
    EXPECT_EQ(visitedOf(round, fileButtons), QStringList());
    EXPECT_TRUE(round.contains(QStringLiteral("Command16")));

    click("Command16");
    ASSERT_TRUE(waitUntil([&] { return button("Command15")->isVisible(); }));
    field("BookAL")->setFocus();
    round = tabRound();
    EXPECT_EQ(visitedOf(round, addButtons), QStringList());
    EXPECT_EQ(visitedOf(round, fileButtons), fileButtons);
}

TEST_F(MainWindowTest, AnAddPutsTheFocusOnTheNewSourcesFirstField)
{
    click("Command15");
    ASSERT_TRUE(waitUntil([&] { return button("Command16")->isVisible(); }));
    button("Command6")->setFocus();
    // Space presses the focused button, which shows that the focus moves on to the field for
    // keyboard users too.
    QTest::keyClick(button("Command6"), Qt::Key_Space);
    EXPECT_EQ(QApplication::focusWidget(), field("WebAL"));

    click("Command10");
    QTest::mouseClick(chooser()->findChild<QPushButton*>(QStringLiteral("Command2")),
                      Qt::LeftButton);
    // The window's own focus widget is set at once, whether or not the window is active. The
    // application's focus follows only when the window becomes active again after the chooser
    // closes, hence the wait on the next line.
    EXPECT_EQ(window.focusWidget(), field("EncyAL"));
    ASSERT_TRUE(waitUntil([&] { return QApplication::focusWidget() == field("EncyAL"); }));
}

TEST_F(MainWindowTest, TheChooserAddsAnEncyclopediaThenCloses)
{
    click("Command10");
    ASSERT_NE(chooser(), nullptr);
    EXPECT_TRUE(chooser()->isVisible());
    EXPECT_TRUE(chooser()->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(chooser()->size(), toolkit::twipsSize(4680, 750));
    // The offset is measured between outer frames, so the window's title bar counts as part of the
    // distance.
    EXPECT_EQ(chooser()->frameGeometry().topLeft(),
              window.frameGeometry().topLeft() + toolkit::twipsPoint(3500, 1500));

    window.move(window.pos() + QPoint(40, 30));  // a second click places it again
    click("Command10");
    EXPECT_EQ(chooser()->frameGeometry().topLeft(),
              window.frameGeometry().topLeft() + toolkit::twipsPoint(3500, 1500));

    // The search starts at the chooser because the main window has a Command1 and a Command2 of
    // its own.
    auto* electronic = chooser()->findChild<QPushButton*>(QStringLiteral("Command1"));
    EXPECT_EQ(electronic->text(), QStringLiteral("Electronic (CD-ROM or Internet)"));
    QTest::mouseClick(electronic, Qt::LeftButton);
    EXPECT_FALSE(chooser()->isVisible());
    EXPECT_EQ(window.document().currentSource()->kind, SourceKind::ElectronicEncyclopedia);

    click("Command10");
    auto* printed = chooser()->findChild<QPushButton*>(QStringLiteral("Command2"));
    EXPECT_EQ(printed->text(), QStringLiteral("Printed Version"));
    QTest::mouseClick(printed, Qt::LeftButton);
    EXPECT_EQ(window.document().currentSource()->kind, SourceKind::PrintedEncyclopedia);
    // Three clicks on Command10 still leave one chooser, which is hidden and shown again rather
    // than created anew.
    EXPECT_EQ(window.findChildren<quillmere::EncyclopediaChooser*>().size(), 1);
}

TEST_F(MainWindowTest, AFullKindChosenInTheChooserIsReportedAndTheChooserCloses)
{
    // A kind has 15 slots, so this fills it. The choice in the chooser would be the sixteenth
    // source: it is refused with a message, and the position stays at 15 of 15.
    for (int i = 0; i < 15; ++i)
        window.addSource(SourceKind::PrintedEncyclopedia);
    click("Command10");
    QTest::mouseClick(chooser()->findChild<QPushButton*>(QStringLiteral("Command2")),
                      Qt::LeftButton);
    EXPECT_EQ(boxes.texts, QStringList{quillmere::kKindFullMessage.toString()});
    EXPECT_FALSE(chooser()->isVisible());
    EXPECT_EQ(positionText(), QStringLiteral("15 of 15"));
}

TEST_F(MainWindowTest, TypingShowsInThePreviewWithinATick)
{
    // The Add panel has to be open before Command5 can be clicked; the fields typed into below
    // belong to the book this adds.
    click("Command15");
    ASSERT_TRUE(waitUntil([&] { return button("Command16")->isVisible(); }));
    click("Command5");
    typeInto("BookAL", QStringLiteral("Miller"));
    typeInto("BookAF", QStringLiteral("R"));
    typeInto("BookPY", QStringLiteral("1998"));
    typeInto("BookT", QStringLiteral("Rivers of the North"));
    typeInto("BookPC", QStringLiteral("Boston"));
    typeInto("BookPN", QStringLiteral("Harbor Press"));
    // The preview timer ticks each 250 ms, so two seconds leave room for eight ticks on a slow
    // machine.
    ASSERT_TRUE(waitUntil(
        [&] {
            return preview()
                   == QStringLiteral(
                       "Miller, R. (1998). Rivers of the North. Boston: Harbor Press.");
        },
        std::chrono::seconds(2)));
}

// The built-in preview used to wait for the timer's next tick: a median 120 ms a keystroke.
// With the timer stopped, every change still reaches the preview at once.
TEST_F(MainWindowTest, EachChangeReachesThePreviewWithoutWaitingForATick)
{
    // With the timer stopped, an update can come only from the change itself. The checks below
    // therefore compare at once instead of waiting.
    find<QTimer>(QStringLiteral("Preview"))->stop();
    window.addSource(SourceKind::Book);
    // A source with nothing filled in shows just the punctuation that stands between its fields.
    EXPECT_EQ(preview(), QStringLiteral(", . (). . : ."));
    typeInto("BookAL", QStringLiteral("Miller"));
    EXPECT_EQ(preview(), QStringLiteral("Miller, . (). . : ."));

    saveAs(path("one.QMF"));
    // Opening a file is a change as well. The second window's timer is stopped before the load, so
    // the text it shows cannot come from a tick.
    MainWindow other;
    other.findChild<QTimer*>(QStringLiteral("Preview"))->stop();
    other.openStructureFile(path("one.QMF"));
    EXPECT_EQ(other.findChild<toolkit::RichTextBox*>(QStringLiteral("SourcePreview"))
                  ->toPlainText(),
              QStringLiteral("Miller, . (). . : ."));
}

// Tab never reached the Add panel's buttons: the Edit menu adds every kind by keyboard, each
// with a key of its own, and any other type in a frame that names it.
TEST_F(MainWindowTest, EditAddSourceAddsEveryKindByKeyboard)
{
    QMenu* add = find<QMenu>(QStringLiteral("MnAddSource"));
    QStringList captions;
    // Separators have no caption and are left out. The shortcut is written in its portable form,
    // so the expected strings hold on any platform.
    for (const QAction* entry : add->actions()) {
        if (!entry->isSeparator())
            captions << entry->text() + u' ' + entry->shortcut().toString();
    }
    EXPECT_EQ(captions,
              (QStringList{u"&Book Ctrl+1"_qs, u"&Web Page Ctrl+2"_qs, u"&Newspaper Ctrl+3"_qs,
                           u"Monthly &Magazine Ctrl+4"_qs, u"&Electronic Encyclopedia Ctrl+5"_qs,
                           u"&Printed Encyclopedia Ctrl+6"_qs, u"Electronic Peri&odical Ctrl+7"_qs,
                           u"&CD-ROM Ctrl+8"_qs, u"&Interview Ctrl+9"_qs, u"E-Mai&l Ctrl+0"_qs,
                           u"Other &Type\u2026 Ctrl+Shift+T"_qs}));
    EXPECT_EQ(add->menuAction()->text(), u"A&dd Source"_qs);

    window.addSource(SourceKind::Book);
    // The key goes to the field, not to the menu, as it would for a user in the middle of typing.
    // Ctrl+6 stands for the sixth entry.
    QTest::keyClick(field("BookAL"), Qt::Key_6, Qt::ControlModifier);
    EXPECT_EQ(window.document().currentSource()->kind, SourceKind::PrintedEncyclopedia);
    EXPECT_EQ(QApplication::focusWidget(), field("EncyAL"));
    EXPECT_EQ(chooser(), nullptr);  // no chooser on the way

    quillmere::BibliographyDocument& document = window.document();
    {
        // Has no answer, so the list is shown and cancelled. The block ends its life before the
        // next scripted choice takes over. The count stays 2: the book and the printed
        // encyclopedia.
        ScriptedItemChoice cancelled;
        QTest::keyClick(field("EncyAL"), Qt::Key_T, Qt::ControlModifier | Qt::ShiftModifier);
        ASSERT_EQ(cancelled.lists.size(), 1);
        EXPECT_TRUE(cancelled.lists[0].contains(u"Thesis"_qs));
        EXPECT_FALSE(cancelled.lists[0].contains(u"Book"_qs));  // the Add panel has it
        EXPECT_EQ(document.count(), 2);
    }
    ScriptedItemChoice thesis;
    thesis.answer(u"Thesis"_qs);
    QTest::keyClick(field("EncyAL"), Qt::Key_T, Qt::ControlModifier | Qt::ShiftModifier);
    // Other types share one kind and one frame; the type chosen shows in the frame's title and in
    // the item's "type".
    ASSERT_EQ(document.currentSource()->kind, SourceKind::OtherType);
    const auto* frame = find<quillmere::SlotFrame>(QStringLiteral("Other"));
    EXPECT_TRUE(frame->isVisible());
    EXPECT_EQ(frame->title(), u"(Thesis Source)"_qs);
    typeInto("OtherAL", QStringLiteral("Lee"));
    typeInto("OtherAG", QStringLiteral("Min-ho"));
    typeInto("OtherT", QStringLiteral("Ice sheets"));
    // The whole item is compared, so this also shows that fields left empty add no members to it.
    EXPECT_EQ(document.slot(*document.currentSource()).item(),
              QJsonDocument::fromJson(R"({"type":"thesis","title":"Ice sheets",
                  "author":[{"family":"Lee","given":"Min-ho"}]})")
                  .object());
    EXPECT_EQ(preview(), QStringLiteral("Lee, Min-ho. (). Ice sheets. , (), . : . "));
}

TEST_F(MainWindowTest, CtrlCInAFieldCopiesTheCitationNotTheSelection)
{
    window.addSource(SourceKind::Book);
    typeInto("BookAL", QStringLiteral("Miller"));
    ASSERT_TRUE(waitUntil([&] { return preview().startsWith(QStringLiteral("Miller, ")); },
                          std::chrono::seconds(2)));
    // With text selected, the field could take Ctrl+C for itself and copy just "Miller". The data
    // checked below is rich text and has the comma after the name, which the selection lacks.
    field("BookAL")->selectAll();
    QTest::keyClick(field("BookAL"), Qt::Key_C, Qt::ControlModifier);
    ASSERT_EQ(clipboard.calls, (QStringList{QStringLiteral("clear"), QStringLiteral("set")}));
    EXPECT_TRUE(clipboard.data.startsWith("{\\rtf1"));
    EXPECT_TRUE(clipboard.data.contains("Miller, "));

    // The record is emptied between the ways of copying, so the menu entry and the button each
    // have to make the two calls, clear and set, on their own.
    clipboard.calls.clear();
    action("MnCopy")->trigger();
    EXPECT_EQ(clipboard.calls.size(), 2);
    clipboard.calls.clear();
    click("Command14");
    EXPECT_EQ(clipboard.calls.size(), 2);
}

TEST_F(MainWindowTest, TheMenusCarryTheirEntriesAndAccelerators)
{
    const struct {
        const char* name;
        const char* caption;
        QKeySequence keys;
    } cases[] = {
        {"MnLoad", "&Load", QKeySequence(Qt::CTRL | Qt::Key_L)},
        {"MnSave", "&Save", QKeySequence(Qt::CTRL | Qt::Key_S)},
        {"MnSpace2", "", QKeySequence()},
        {"MnExit", "&Exit", QKeySequence(Qt::CTRL | Qt::Key_E)},
        {"MnCopy", "&Copy", QKeySequence(Qt::CTRL | Qt::Key_C)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(action(c.name)->text(), QString::fromLatin1(c.caption)) << c.name;
        EXPECT_EQ(action(c.name)->shortcut(), c.keys) << c.name;
    }
    EXPECT_EQ(find<QMenu>(QStringLiteral("MnFile"))->title(), QStringLiteral("&File"));
    EXPECT_EQ(find<QMenu>(QStringLiteral("MnEdit"))->title(), QStringLiteral("&Edit"));

    // The entry without caption does nothing.
    action("MnSpace2")->trigger();
    EXPECT_TRUE(dialogs.requests.isEmpty());
    EXPECT_TRUE(clipboard.calls.isEmpty());
    EXPECT_EQ(saveBeforeExitDialog(), nullptr);
}

TEST_F(MainWindowTest, AcceleratorsActFromInsideAField)
{
    window.addSource(SourceKind::Book);
    field("BookAL")->setFocus();
    // Without this answer the question would count as cancelled, and the Open dialog expected
    // below would not be shown.
    questions.answer(toolkit::Answer::No);  // the new source is not saved
    QTest::keyClick(field("BookAL"), Qt::Key_L, Qt::ControlModifier);  // Load: cancelled
    EXPECT_EQ(questions.texts.size(), 1);
    ASSERT_EQ(dialogs.requests.size(), 1);
    EXPECT_EQ(dialogs.requests[0].mode, toolkit::DialogMode::Open);
    EXPECT_EQ(dialogs.requests[0].nameFilters,
              (QStringList{QStringLiteral("Quillmere File (*.QMF)"),
                           QStringLiteral("CSL-JSON Bibliography (*.json)")}));

    QTest::keyClick(field("BookAL"), Qt::Key_S, Qt::ControlModifier);  // Save As: cancelled
    ASSERT_EQ(dialogs.requests.size(), 2);
    EXPECT_EQ(dialogs.requests[1].mode, toolkit::DialogMode::Save);

    // The exit question does not block: keyClick returns with the dialog open, the window still
    // there and the program not ended.
    QTest::keyClick(field("BookAL"), Qt::Key_E, Qt::ControlModifier);
    EXPECT_TRUE(saveBeforeExitDialog()->isVisible());
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(end.ends, 0);
}

// The menu titles had no mnemonic, so Alt+F in a field typed nothing useful and opened no menu.
TEST_F(MainWindowTest, AltFOpensTheFileMenuFromAFieldAndCtrlCStillCopies)
{
    window.addSource(SourceKind::Book);
    typeInto("BookAL", QStringLiteral("Miller"));
    auto* fileMenu = find<QMenu>(QStringLiteral("MnFile"));
    QTest::keyClick(field("BookAL"), Qt::Key_F, Qt::AltModifier);
    // The menu opens on its own time, so the test waits for it before sending Escape, and then
    // waits for it to close so that later keys reach the window again.
    ASSERT_TRUE(waitUntil([&] { return fileMenu->isVisible(); }));
    // Unchanged text shows that the letter was taken by the menu and not typed.
    EXPECT_EQ(field("BookAL")->text(), QStringLiteral("Miller"));
    QTest::keyClick(fileMenu, Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([&] { return !fileMenu->isVisible(); }));

    QTest::keyClick(field("BookAL"), Qt::Key_E, Qt::AltModifier);
    ASSERT_TRUE(waitUntil([&] { return find<QMenu>(QStringLiteral("MnEdit"))->isVisible(); }));
    QTest::keyClick(find<QMenu>(QStringLiteral("MnEdit")), Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([&] { return !find<QMenu>(QStringLiteral("MnEdit"))->isVisible(); }));

    field("BookAL")->setFocus();
    QTest::keyClick(field("BookAL"), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboard.calls, (QStringList{QStringLiteral("clear"), QStringLiteral("set")}));
}

TEST_F(MainWindowTest, SaveAsksForAFileOnlyUntilOneIsNamed)
{
    window.addSource(SourceKind::Book);
    typeInto("BookAL", QStringLiteral("Miller"));
    dialogs.answer(path("essay.QMF"));
    action("MnSave")->trigger();
    // The first save asks for a name. From then on the window is bound to that file: the title
    // names it without the star, and Command4 becomes available.
    EXPECT_EQ(dialogs.requests.size(), 1);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Quillmere 2.0 - essay.QMF"));
    EXPECT_TRUE(button("Command4")->isEnabled());

    typeInto("BookAL", QStringLiteral("er"));
    action("MnSave")->trigger();
    EXPECT_EQ(dialogs.requests.size(), 1);  // written to the named file without asking
    const QByteArray bytes = fileBytes("essay.QMF");
    EXPECT_EQ(bytes.size(), kStructureFileSize);
    // The length is passed because the literal contains zero bytes and would otherwise end at the
    // first one. Twelve is the four leading bytes plus eight letters. A text beginning with A to F
    // or a digit would have to be split from the last escape, which would swallow that character.
    EXPECT_EQ(bytes.mid(kBookAuthorSlot0, 12), QByteArray("\x08\x00\x08\x00Millerer", 12));
}

TEST_F(MainWindowTest, LoadingBindsTheWindowAndShowsTheSavedSource)
{
    window.addSource(SourceKind::Book);
    typeInto("BookAL", QStringLiteral("Miller"));
    saveAs(path("kept.QMF"));

    // A second window beside the fixture's one. It shares the scripted dialogs, so requests made
    // by either window are counted together.
    MainWindow other;
    other.show();
    dialogs.answer(path("kept.QMF"));
    other.loadStructure();  // a window nobody has edited asks nothing
    EXPECT_TRUE(questions.texts.isEmpty());
    EXPECT_EQ(other.windowTitle(), QStringLiteral("Quillmere 2.0 - kept.QMF"));
    EXPECT_TRUE(other.findChild<QPushButton*>(QStringLiteral("Command4"))->isEnabled());
    EXPECT_EQ(other.findChild<QLineEdit*>(QStringLiteral("BookAL"))->text(),
              QStringLiteral("Miller"));
    EXPECT_EQ(other.findChild<QLabel*>(QStringLiteral("Label7"))->text(), QStringLiteral("1 of 1"));

    // "&Yes" after a load writes to the loaded file without asking.
    QLineEdit* author = other.findChild<QLineEdit*>(QStringLiteral("BookAL"));
    // The loaded text has its cursor at the end, so the "s" makes "Millers", seven letters.
    author->setFocus();
    QTest::keyClicks(author, QStringLiteral("s"));
    other.close();
    QTest::mouseClick(other.findChild<quillmere::SaveBeforeExitDialog*>()->yesButton(),
                      Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return end.ends == 1; })) << end.ends;
    // One request from saving in the first window and one from loading here. The save on "Yes"
    // adds none.
    EXPECT_EQ(dialogs.requests.size(), 2);
    EXPECT_EQ(fileBytes("kept.QMF").mid(kBookAuthorSlot0, 11),
              QByteArray("\x08\x00\x07\x00Millers", 11));
}

// Load Structure used to replace unsaved work without a word.
TEST_F(MainWindowTest, LoadAsksFirstOnlyWhenTheBibliographyChangedSinceItWasSavedOrLoaded)
{
    {
        // Writes a file with a single web page, so that a load of it can be told from the book
        // edited below. It runs in a window of its own to leave the tested one unedited.
        MainWindow writer;
        writer.addSource(SourceKind::WebPage);
        dialogs.answer(path("other.QMF"));
        writer.findChild<QPushButton*>(QStringLiteral("Command13"))->click();
    }
    const QByteArray other = fileBytes("other.QMF");
    ASSERT_EQ(other.size(), kStructureFileSize);
    // Queues the file name and then loads. When the question comes first and is cancelled, no file
    // dialog is reached and the name goes unused.
    const auto load = [this](const char* name) {
        dialogs.answer(path(name));
        action("MnLoad")->trigger();
    };

    // Nothing has written nowhere.QMF, so such a load brings nothing in and the document stays as
    // it was. That lets the test probe whether the question appears without losing the state it is
    // building up.
    load("nowhere.QMF");  // untouched: nothing to ask
    EXPECT_TRUE(questions.texts.isEmpty());

    window.addSource(SourceKind::Book);
    typeInto("BookAL", QStringLiteral("Miller"));
    const qsizetype opened = dialogs.requests.size();
    action("MnLoad")->trigger();  // asked; unscripted, the question answers Cancel
    EXPECT_EQ(questions.titles, QStringList{QStringLiteral("Save Before Loading?")});
    EXPECT_EQ(questions.texts,
              QStringList{QStringLiteral("Do you want to save the changes before loading another "
                                         "bibliography?")});
    EXPECT_EQ(dialogs.requests.size(), opened);  // Cancel: no file dialog, nothing loaded
    EXPECT_EQ(field("BookAL")->text(), QStringLiteral("Miller"));

    saveAs(path("a.QMF"));
    load("nowhere.QMF");  // just saved: nothing to ask
    // Typing and deleting leaves the contents equal to those saved. The count of questions below
    // stays at 1, so being changed depends on the contents, not on whether a key was pressed.
    typeInto("BookAL", QStringLiteral("x"));
    QTest::keyClick(field("BookAL"), Qt::Key_Backspace);  // typed and taken back
    load("nowhere.QMF");
    EXPECT_EQ(questions.texts.size(), 1);

    typeInto("BookAL", QStringLiteral("s"));
    // "No" drops the added "s" and goes on to load. a.QMF therefore still holds the six letters of
    // "Miller", checked at the end of this step.
    questions.answer(toolkit::Answer::No);
    load("other.QMF");
    EXPECT_EQ(questions.texts.size(), 2);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Quillmere 2.0 - other.QMF"));
    EXPECT_EQ(window.document().currentSource()->kind, SourceKind::WebPage);
    EXPECT_EQ(fileBytes("a.QMF").mid(kBookAuthorSlot0, 10),
              QByteArray("\x08\x00\x06\x00Miller", 10));

    load("nowhere.QMF");  // just loaded: nothing to ask
    EXPECT_EQ(questions.texts.size(), 2);
    click("WebRMV");  // an operation of the document is an edit too
    load("nowhere.QMF");
    // The third question has no scripted answer, so it cancels; only its having been asked matters
    // here.
    EXPECT_EQ(questions.texts.size(), 3);
}

TEST_F(MainWindowTest, YesSavesBeforeLoadingAndLoadsNothingWhenTheSaveDoesNotGoThrough)
{
    {
        // An untitled window without sources is saved, so a completed load shows as a count of 0,
        // where the edited window has 1.
        MainWindow writer;
        dialogs.answer(path("other.QMF"));
        writer.findChild<QPushButton*>(QStringLiteral("Command13"))->click();
    }
    const struct {
        const char* name;
        bool boundToFile;
        // Three states: empty means that no Save As is expected, a null pointer inside means that
        // it is shown and cancelled, and a name means that this file is chosen.
        std::optional<const char*> saveAsAnswer;  // the Save As dialog, when it is shown
        bool loaded;
        int messages;
    } cases[] = {
        {"bound: saved to its file, then loaded", true, std::nullopt, true, 0},
        {"untitled: saved as, then loaded", false, "new.QMF", true, 0},
        {"untitled: Save As cancelled", false, std::optional<const char*>(nullptr), false, 0},
        {"untitled: save failed", false, "no-such-folder/x.QMF", false, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The records are shared by all cases. Clearing them lets last() and the message count
        // speak for this case alone.
        dialogs.requests.clear();
        boxes.texts.clear();
        MainWindow edited;
        edited.show();
        edited.addSource(SourceKind::Book);
        if (c.boundToFile) {
            // Saved before the typing, so the file is bound but lacks "Keep". The bytes checked
            // later can come only from the save that "Yes" starts.
            dialogs.answer(path("bound.QMF"));
            edited.findChild<QPushButton*>(QStringLiteral("Command13"))->click();
        }
        auto* author = edited.findChild<QLineEdit*>(QStringLiteral("BookAL"));
        QTest::keyClicks(author, QStringLiteral("Keep"));
        if (c.saveAsAnswer) {
            // Answers are used in the order they are queued, so the one for Save As goes in before
            // the one for Open.
            dialogs.answer(*c.saveAsAnswer ? std::optional(path(*c.saveAsAnswer)) : std::nullopt);
        }
        if (c.loaded)  // else an Open dialog would show as an unscripted, cancelled one
            dialogs.answer(path("other.QMF"));
        questions.answer(toolkit::Answer::Yes);
        edited.loadStructure();

        EXPECT_EQ(boxes.texts.size(), c.messages);
        EXPECT_EQ(edited.document().count(), c.loaded ? 0 : 1);
        // The last dialog shown tells how far the sequence got: Open after a completed save, and
        // still Save when the save was cancelled or failed.
        EXPECT_EQ(dialogs.requests.last().mode,
                  c.loaded ? toolkit::DialogMode::Open : toolkit::DialogMode::Save);
        if (c.loaded) {
            const char* saved = c.boundToFile ? "bound.QMF" : *c.saveAsAnswer;
            EXPECT_EQ(fileBytes(saved).mid(kBookAuthorSlot0, 8),
                      QByteArray("\x08\x00\x04\x00Keep", 8));
            EXPECT_EQ(edited.windowTitle(), QStringLiteral("Quillmere 2.0 - other.QMF"));
        } else {
            EXPECT_EQ(author->text(), QStringLiteral("Keep"));
            EXPECT_EQ(edited.windowTitle(), QStringLiteral("Quillmere 2.0 - Untitled*"));
        }
    }
}

// A load used to show the last source of the bigger document it replaced: the scroll bar's
// maximum was set before its value, Qt clamped the value, and the change came back as a go-to.
TEST_F(MainWindowTest, LoadingShowsTheFilesOwnCurrentSource)
{
    window.addSource(SourceKind::Book);
    typeInto("BookAL", QStringLiteral("First"));
    window.addSource(SourceKind::Book);
    typeInto("BookAL", QStringLiteral("Second"));
    auto* scroll = find<QScrollBar>(QStringLiteral("Scroll"));
    // Moving the scroll bar changes the current source, so a.QMF is saved with its first source
    // current although the second was added last.
    scroll->setValue(0);
    ASSERT_EQ(positionText(), QStringLiteral("1 of 2"));
    saveAs(path("a.QMF"));
    for (int i = 0; i < 3; ++i)
        window.addSource(SourceKind::WebPage);
    ASSERT_EQ(positionText(), QStringLiteral("5 of 5"));

    // Three web pages were added after the save, so the load asks. "No" replaces five sources at
    // position 5 with two at position 1, the larger-to-smaller step this test is about.
    questions.answer(toolkit::Answer::No);
    dialogs.answer(path("a.QMF"));
    window.loadStructure();
    EXPECT_EQ(positionText(), QStringLiteral("1 of 2"));
    EXPECT_EQ(window.document().currentPosition(), 0);
    EXPECT_EQ(field("BookAL")->text(), QStringLiteral("First"));
    // The scroll bar counts from 0, so two sources give a maximum of 1, and the label's "1 of 2"
    // matches value 0.
    EXPECT_EQ(scroll->maximum(), 1);
    EXPECT_EQ(scroll->value(), 0);

    // And the next save writes that current position back.
    action("MnSave")->trigger();
    // The file starts with 2, the number of sources, and 0 for the current position, each in two
    // bytes with the low one first.
    EXPECT_EQ(fileBytes("a.QMF").left(4), QByteArray("\x02\x00\x00\x00", 4));
}

TEST_F(MainWindowTest, ExitAsksAndCancelLeavesEverythingAsItWas)
{
    window.addSource(SourceKind::Book);
    // The menu entry asks just as the close box does further down; both lead to the same dialog.
    action("MnExit")->trigger();
    ASSERT_TRUE(saveBeforeExitDialog()->isVisible());
    // Cancel hides the dialog and nothing else: the source, the untitled title and the window
    // remain, and the next close can ask again.
    QTest::mouseClick(saveBeforeExitDialog()->cancelButton(), Qt::LeftButton);
    EXPECT_FALSE(saveBeforeExitDialog()->isVisible());
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(positionText(), QStringLiteral("1 of 1"));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Quillmere 2.0 - Untitled*"));
    window.close();  // the close box asks again
    EXPECT_TRUE(saveBeforeExitDialog()->isVisible());
    EXPECT_EQ(end.ends, 0);
}

TEST_F(MainWindowTest, YesAfterASaveWritesThatFileWithoutAskingAndEnds)
{
    window.addSource(SourceKind::Book);
    saveAs(path("essay.QMF"));
    typeInto("BookAL", QStringLiteral("Late"));  // edited while the question waits, too
    window.close();
    QTest::mouseClick(saveBeforeExitDialog()->yesButton(), Qt::LeftButton);
    // The save and the end come after the click has returned, so the test waits for the end before
    // it reads the file.
    ASSERT_TRUE(waitUntil([&] { return end.ends == 1; })) << end.ends;
    // The single request is the earlier Save As. A second would mean that "Yes" had asked for a
    // name the window already had.
    EXPECT_EQ(dialogs.requests.size(), 1);
    EXPECT_EQ(fileBytes("essay.QMF").mid(kBookAuthorSlot0, 8),
              QByteArray("\x08\x00\x04\x00Late", 8));
}

TEST_F(MainWindowTest, YesBeforeAnyFileAsksAndACancelledDialogReturnsToEditing)
{
    window.addSource(SourceKind::Book);
    typeInto("BookAL", QStringLiteral("Miller"));
    window.close();
    QTest::mouseClick(saveBeforeExitDialog()->yesButton(),
                      Qt::LeftButton);  // the dialog is not scripted
    ASSERT_TRUE(waitUntil([&] { return dialogs.requests.size() == 1; })) << dialogs.requests.size();
    EXPECT_EQ(dialogs.requests[0].mode, toolkit::DialogMode::Save);
    // Timer2 runs while the closing sequence is under way. Waiting until it stops gives the checks
    // below their meaning: before that, a count of 0 ends could just mean that the end had yet to
    // come.
    ASSERT_TRUE(waitUntil(
        [&] { return !window.findChild<QTimer*>(QStringLiteral("Timer2"))->isActive(); }));
    EXPECT_EQ(end.ends, 0);
    EXPECT_FALSE(saveBeforeExitDialog()->isVisible());
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(field("BookAL")->text(), QStringLiteral("Miller"));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Quillmere 2.0 - Untitled*"));
    // Cancelling the dialog is the user's choice and not a failure, so no message is shown.
    EXPECT_TRUE(boxes.texts.isEmpty());

    // Asked again, "&Yes" with a file chosen this time saves and ends.
    window.close();
    // The first, cancelled attempt left no file bound, so "Yes" asks for a name again and needs an
    // answer this time.
    dialogs.answer(path("essay.QMF"));
    QTest::mouseClick(saveBeforeExitDialog()->yesButton(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return end.ends == 1; })) << end.ends;
    EXPECT_EQ(fileBytes("essay.QMF").mid(kBookAuthorSlot0, 10),
              QByteArray("\x08\x00\x06\x00Miller", 10));
}

TEST_F(MainWindowTest, YesWithAFailingSaveTellsTheUserAndKeepsEditing)
{
    window.addSource(SourceKind::Book);
    window.close();
    // The folder does not exist, so a name is chosen but the file cannot be written. Unlike a
    // cancelled dialog, this gives one message.
    dialogs.answer(path("no-such-folder/essay.QMF"));
    QTest::mouseClick(saveBeforeExitDialog()->yesButton(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return boxes.texts.size() == 1; })) << boxes.texts.size();
    // The message comes before the sequence is over, so the timer is waited for as well before
    // checking that the program goes on.
    ASSERT_TRUE(waitUntil(
        [&] { return !window.findChild<QTimer*>(QStringLiteral("Timer2"))->isActive(); }));
    EXPECT_EQ(end.ends, 0);
    EXPECT_FALSE(saveBeforeExitDialog()->isVisible());
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(positionText(), QStringLiteral("1 of 1"));

    window.close();  // asked again; "No" then ends through the deferred close
    QTest::mouseClick(saveBeforeExitDialog()->noButton(), Qt::LeftButton);
    // "No" ends the program with the book unsaved. It also shows that a failed save leaves the
    // closing sequence able to run again.
    ASSERT_TRUE(waitUntil([&] { return end.ends == 1; })) << end.ends;
}

}  // namespace
