// Files reaching the window from outside its Load dialog: Import Sources…, a drop, Open
// Recent. Each over real files, with the window's modal boxes answered by doubles.
#include "quillmere/ui/files/source_import_operations.h"
#include "quillmere/ui/main_window.h"
#include "support/fixtures/file_contents.h"
#include "support/printers.h"
#include "support/toolkit_doubles.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

namespace {

using quillmere::MainWindow;
using quillmere::SourceKind;

// Slots are counted from 0 within the books. The field is dereferenced unchecked, so its name has
// to be one that findField() knows.
QString bookTitle(MainWindow& window, int slot)
{
    return window.document().slot(SourceKind::Book, slot)->text(*quillmere::findField(u"BookT"));
}

// Shows a real main window whose message boxes and file dialogs are answered by doubles. Members
// are built in the order they are declared and destroyed in reverse: the settings are emptied
// before the window can read its recent files, and they outlive it, so whatever it stores on
// closing is cleared too.
class FileOpeningTest : public ::testing::Test {
protected:
    // Test-mode settings of this suite's own, never the user's, and apart from other suites
    // that save files at the same time.
    struct OwnSettings {
        OwnSettings()
        {
            // The organization name decides which store QSettings opens, so it is set before
            // clearing; otherwise another store would be emptied.
            QCoreApplication::setOrganizationName(QStringLiteral("ui_file_opening_test"));
            QSettings().clear();
        }
        ~OwnSettings()
        {
            // Cleared while the name still stands, for the same reason.
            QSettings().clear();
            QCoreApplication::setOrganizationName(QString());
        }
    };

    FileOpeningTest()
    {
        // The qmf that reads imported files is built beside the programs, not the tests.
        quillmere::setSourceReader(qEnvironmentVariable("QUILLMERE_BIN_DIR") + u"/qmf"_qs);
        window.show();
    }
    // The reader's path is set through a free function and would outlive this fixture, so it is
    // reset for whatever test runs next.
    ~FileOpeningTest() override { quillmere::setSourceReader({}); }

    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    QString writeFile(const char* name, const QByteArray& bytes) const
    {
        QFile file(path(name));
        // An ASSERT needs a function that returns void, so a file that cannot be opened is
        // reported here without ending the test.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path(name);
    }
    QAction* action(const QString& name) const { return window.findChild<QAction*>(name); }
    QMenu* recentMenu() const { return window.findChild<QMenu*>(QStringLiteral("MnOpenRecent")); }
    // The texts include the number and its mnemonic, as in "&1 6.QMF", so comparing them also
    // checks the numbering.
    QStringList recentEntries() const
    {
        QStringList texts;
        for (const QAction* entry : recentMenu()->actions())
            texts << entry->text();
        return texts;
    }
    QString positionText() const
    {
        return window.findChild<QLabel*>(QStringLiteral("Label7"))->text();
    }
    void saveAs(const QString& file)
    {
        // Queued before the click, because the click opens the dialog and returns only when it has
        // been answered.
        dialogs.answer(file);
        QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("Command13")),
                          Qt::LeftButton);
    }
    // A structure file holding one book of that title.
    QString bookFile(const char* name, const QString& title)
    {
        // A second window makes the file, so the window under test keeps its document, title and
        // unsaved state. It has a dialog double of its own for the one save.
        MainWindow other;
        other.addSource(SourceKind::Book);
        other.document().slot(SourceKind::Book, 0)->setText(*quillmere::findField(u"BookT"), title);
        ScriptedFileDialog otherDialogs;
        otherDialogs.answer(path(name));
        QTest::mouseClick(other.findChild<QPushButton*>(QStringLiteral("Command13")),
                          Qt::LeftButton);
        return path(name);
    }
    void drop(const QString& file)
    {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(file)});
        const QPoint at(200, 200);
        // A drop arrives only after its drag has been accepted, so both events are sent in that
        // order. They hold a pointer to the local data, which is enough because sendEvent()
        // returns after the handler has run. The load or the question may come later, which is why
        // callers wait with QTRY_COMPARE.
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&window, &enter);
        // Leaves this helper only; the calling test goes on with the failure noted.
        ASSERT_TRUE(enter.isAccepted()) << file.toStdString();
        QDropEvent dropped(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&window, &dropped);
        EXPECT_TRUE(dropped.isAccepted());
    }

    OwnSettings settings;
    RecordingMessageBox boxes;
    ScriptedFileDialog dialogs;
    QTemporaryDir dir;
    MainWindow window;
};

QByteArray books(int count)
{
    // Titles run from "Book 1" to the count, with a comma before each item but the first; a count
    // of 0 gives an empty array. Two authors in each item bring out the warning about names that
    // are not kept.
    QByteArray json = "[";
    for (int i = 1; i <= count; ++i)
        json += (i > 1 ? "," : "") + QByteArray(R"({"type":"book","title":"Book )")
                + QByteArray::number(i) + R"(","author":[{"family":"A"},{"family":"B"}]})";
    return json + "]";
}

TEST_F(FileOpeningTest, ImportSourcesListsTheOverflowAndCancelChangesNothing)
{
    window.addSource(SourceKind::Book);
    // Saved before the import as the state to compare with.
    saveAs(path("before.QMF"));
    // With one book already in the window and 15 places for books, 14 of the 16 fit and the last
    // two are left over.
    const QString sources = writeFile("sixteen.json", books(16));

    {
        // Answers no and records what was asked. The block ends its life before the agreeing
        // double takes over below.
        ScriptedConfirmation no(false);
        dialogs.answer(sources);
        action(QStringLiteral("MnImportSources"))->trigger();
        ASSERT_EQ(no.questions.size(), 1);
        const QString details = no.questions[0].details;
        EXPECT_TRUE(details.startsWith(u"14 sources will be added:\n  1. Book: Book 1\n"
                                       u"      only the first of 2 author names is kept\n"))
            << details.toStdString();
        // Items that do not fit keep their number from the file, 15 and 16, and do not start again
        // at 1.
        EXPECT_TRUE(details.contains(u"2 items cannot be added:\n"
                                     u"  15. Book 15: Book has no free place left"));
        EXPECT_TRUE(details.contains(u"  16. Book 16: Book has no free place left"));
        EXPECT_EQ(no.questions[0].goAhead, QStringLiteral("&Add"));
        // The dialog offered every format, CSL-JSON among them.
        ASSERT_FALSE(dialogs.requests.isEmpty());
        // The first filter gathers the extensions of the formats, so a user need not pick one; the
        // single formats follow it.
        const QStringList filters = dialogs.requests.last().nameFilters;
        EXPECT_TRUE(filters.first().contains(u"*.bib") && filters.first().contains(u"*.ris"))
            << filters.join(u';').toStdString();
        EXPECT_TRUE(filters.contains(QStringLiteral("CSL-JSON (*.json *.csljson)")));
    }
    EXPECT_EQ(positionText(), QStringLiteral("1 of 1"));
    saveAs(path("after.QMF"));
    // Comparing the saved bytes would also find a change that neither the position nor the count
    // shows.
    EXPECT_EQ(fileContents(path("after.QMF")), fileContents(path("before.QMF")));

    ScriptedConfirmation yes(true);
    dialogs.answer(sources);
    action(QStringLiteral("MnImportSources"))->trigger();
    EXPECT_EQ(window.document().count(), 15);
    // The source imported last becomes the current one.
    EXPECT_EQ(positionText(), QStringLiteral("15 of 15"));
    // The book that was there holds slot 0, so "Book 14", the last that fits, is in slot 14.
    EXPECT_EQ(bookTitle(window, 14), QStringLiteral("Book 14"));
    EXPECT_TRUE(boxes.texts.isEmpty()) << boxes.texts.join(u'\n').toStdString();
}

TEST_F(FileOpeningTest, AFileThatCannotBeImportedIsToldAndChangesNothing)
{
    // It would say yes if asked. An import that got as far as the question would then add
    // something, and the count at the end would show it.
    ScriptedConfirmation never(true);
    // Three ways to fail: JSON that breaks off, text in no known format, and a name for which no
    // file was written.
    for (const QString& file : {writeFile("broken.json", "[{\"type\":"),
                                writeFile("notes.txt", "just text"), path("gone.bib")}) {
        SCOPED_TRACE(file.toStdString());
        // Cleared for each file, so that entry 0 is the message for this one.
        boxes.texts.clear();
        window.importSourcesFrom(file);
        ASSERT_EQ(boxes.texts.size(), 1);
        EXPECT_TRUE(boxes.texts[0].startsWith(file + u" cannot be imported.\n"_qs));
    }
    EXPECT_TRUE(never.questions.isEmpty());
    EXPECT_EQ(window.document().count(), 0);
}

TEST_F(FileOpeningTest, DroppingAStructureFileLoadsItAndASourceFileAsksToImport)
{
    drop(bookFile("dropped.QMF", QStringLiteral("Rivers")));
    // The load may happen after the drop event has returned, so the title is waited for before the
    // rest is read.
    QTRY_COMPARE(window.windowTitle(), QStringLiteral("Quillmere 2.0 - dropped.QMF"));
    EXPECT_EQ(positionText(), QStringLiteral("1 of 1"));
    EXPECT_EQ(bookTitle(window, 0), QStringLiteral("Rivers"));

    ScriptedConfirmation no(false);
    // The TeX command {\ss} has to arrive as ß, so the question shows the title as read and not
    // the bytes of the file.
    drop(writeFile("more.bib", "@book{k, title = {Stra{\\ss}en}, year = {2004}}\n"));
    QTRY_COMPARE(no.questions.size(), 1);
    EXPECT_TRUE(no.questions[0].details.contains(u"1. Book: Straßen"))
        << no.questions[0].details.toStdString();
}

// A drop that is not taken says why; a bibliography is known by its content, so one saved
// without its extension opens too, and a CSL-JSON bibliography opens as the document.
TEST_F(FileOpeningTest, ADroppedFileIsJudgedByItsContentAndOneNotTakenIsTold)
{
    // drop() expects the file to be taken, so these cases need events of their own: the drag is
    // accepted, and only the drop itself is turned down, which is when the reason can be told.
    const auto dropData = [this](QMimeData& data) {
        const QPoint at(200, 200);
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&window, &enter);
        EXPECT_TRUE(enter.isAccepted());
        QDropEvent dropped(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&window, &dropped);
        EXPECT_FALSE(dropped.isAccepted());
    };
    QMimeData picture;
    picture.setUrls({QUrl::fromLocalFile(writeFile("picture.png", "png"))});
    dropData(picture);
    QTRY_COMPARE(boxes.texts.size(), 1);
    EXPECT_TRUE(boxes.texts[0].startsWith(path("picture.png") + u" is neither a bibliography"_qs))
        << boxes.texts[0].toStdString();
    QMimeData two;
    // Neither file exists. The number of files settles the matter before any of them is read, and
    // the message speaks of the count.
    two.setUrls({QUrl::fromLocalFile(path("a.QMF")), QUrl::fromLocalFile(path("b.QMF"))});
    dropData(two);
    QTRY_COMPARE(boxes.texts.size(), 2);
    EXPECT_EQ(boxes.texts[1], u"2 files were dropped: Quillmere opens one file at a time."_qs);
    EXPECT_EQ(window.document().count(), 0);

    // Saved with its extension and then renamed, so that the content is all there is to tell the
    // kind by.
    QFile::rename(bookFile("kept.QMF", QStringLiteral("Rivers")), path("kept"));
    drop(path("kept"));
    QTRY_COMPARE(window.windowTitle(), QStringLiteral("Quillmere 2.0 - kept"));
    EXPECT_EQ(bookTitle(window, 0), QStringLiteral("Rivers"));

    drop(writeFile("library.json", R"([{"id":"k1","type":"thesis","title":"Ice",
        "author":[{"family":"Lee","given":"Min-ho"},{"family":"Ng","given":"Ada"}]}])"));
    QTRY_COMPARE(window.windowTitle(), QStringLiteral("Quillmere 2.0 - library.json"));
    EXPECT_EQ(window.document().form(), quillmere::DocumentForm::CslJson);
    EXPECT_EQ(positionText(), QStringLiteral("1 of 1"));
    // Both authors are still there. A file opened as the document keeps its items whole, while
    // importing into a structure document keeps the first name alone.
    EXPECT_EQ(window.document().slot(*window.document().currentSource()).item().value(u"author"),
              QJsonDocument::fromJson(R"([{"family":"Lee","given":"Min-ho"},
                  {"family":"Ng","given":"Ada"}])")
                  .array());
    // Still the two messages from the refused drops: neither of the files that opened added one.
    EXPECT_EQ(boxes.texts.size(), 2);
}

TEST_F(FileOpeningTest, OpenRecentOffersTheLastFiveAndDropsAMissingOne)
{
    // The settings were cleared before the window was built, so there is nothing to offer yet.
    EXPECT_FALSE(recentMenu()->isEnabled());
    const char* names[] = {"1.QMF", "2.QMF", "3.QMF", "4.QMF", "5.QMF", "6.QMF"};
    for (const char* name : names)
        ASSERT_TRUE(window.openStructureFile(bookFile(name, QString::fromLatin1(name))));
    // The newest comes first and there is room for five, so 1.QMF, opened first of the six, has
    // dropped out.
    EXPECT_EQ(recentEntries(), (QStringList{u"&1 6.QMF"_qs, u"&2 5.QMF"_qs, u"&3 4.QMF"_qs,
                                            u"&4 3.QMF"_qs, u"&5 2.QMF"_qs}));

    // The fourth entry is 3.QMF. Opening it moves it to the front, and the order becomes 3, 6, 5,
    // 4, 2.
    action(QStringLiteral("MnRecent4"))->trigger();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Quillmere 2.0 - 3.QMF"));
    EXPECT_EQ(bookTitle(window, 0), QStringLiteral("3.QMF"));
    EXPECT_EQ(recentEntries().first(), QStringLiteral("&1 3.QMF"));

    ASSERT_TRUE(QFile::remove(path("5.QMF")));
    // After that move the third entry is 5.QMF, the file just removed. The window tells the user,
    // keeps the open document and takes the entry off the list.
    action(QStringLiteral("MnRecent3"))->trigger();
    ASSERT_EQ(boxes.texts.size(), 1);
    EXPECT_TRUE(boxes.texts[0].contains(u"no longer exists")) << boxes.texts[0].toStdString();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Quillmere 2.0 - 3.QMF"));
    // Four entries remain: 1.QMF, pushed out earlier, does not come back to fill the place.
    EXPECT_EQ(recentEntries(),
              (QStringList{u"&1 3.QMF"_qs, u"&2 6.QMF"_qs, u"&3 4.QMF"_qs, u"&4 2.QMF"_qs}));
    // The next start offers the same list.
    MainWindow next;
    // The new window shares no object with the first, so an equal list must have come through the
    // stored settings.
    QStringList nextEntries;
    for (const QAction* entry : next.findChild<QMenu*>(QStringLiteral("MnOpenRecent"))->actions())
        nextEntries << entry->text();
    EXPECT_EQ(nextEntries, recentEntries());
}

// Save Structure As takes a name as typed; a bibliography saved so is known by its content when
// it is opened again, and keeps the form it was saved in.
TEST_F(FileOpeningTest, OpenRecentOpensABibliographySavedWithoutAnExtensionByItsContent)
{
    window.addSource(SourceKind::Book);
    window.document()
        .slot(SourceKind::Book, 0)
        ->setText(*quillmere::findField(u"BookT"), QStringLiteral("Rivers"));
    saveAs(path("thesis"));
    dialogs.answer(path("library"), 1);  // CSL-JSON Bibliography chosen
    QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("Command13")), Qt::LeftButton);
    // Confirms the two forms before they are reopened: a structure file has 256000 bytes even with
    // one book in it, while the other file is a JSON array.
    ASSERT_EQ(fileContents(path("thesis")).size(), 256000);
    ASSERT_TRUE(QJsonDocument::fromJson(fileContents(path("library"))).isArray());
    ASSERT_TRUE(window.openStructureFile(bookFile("other.QMF", QStringLiteral("Other"))));
    // Saving under a name enters it in the list just as opening does, which is how the first two
    // files got there.
    ASSERT_EQ(recentEntries(),
              (QStringList{u"&1 other.QMF"_qs, u"&2 library"_qs, u"&3 thesis"_qs}));

    // Opening thesis moves it to the front and pushes library from second to third place, so the
    // same action opens a different file next time.
    action(QStringLiteral("MnRecent3"))->trigger();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Quillmere 2.0 - thesis"));
    EXPECT_EQ(window.document().form(), quillmere::DocumentForm::Structure);
    EXPECT_EQ(bookTitle(window, 0), QStringLiteral("Rivers"));

    action(QStringLiteral("MnRecent3"))->trigger();  // library, now third
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Quillmere 2.0 - library"));
    EXPECT_EQ(window.document().form(), quillmere::DocumentForm::CslJson);
    EXPECT_EQ(positionText(), QStringLiteral("1 of 1"));
    // Save Structure writes it in the form it was found in.
    window.addSource(SourceKind::WebPage);
    // No dialog answer is queued: the file already has a name. The array then holds two items, the
    // book and the new web page.
    action(QStringLiteral("MnSave"))->trigger();
    EXPECT_EQ(QJsonDocument::fromJson(fileContents(path("library"))).array().size(), 2);
    EXPECT_TRUE(boxes.texts.isEmpty()) << boxes.texts.join(u'\n').toStdString();
}

// Open Recent and a drop replace the bibliography as Load Structure does: a changed one only
// once the user has said whether to save it.
TEST_F(FileOpeningTest, OpenRecentAndADropAskFirstWhetherToSaveAChangedBibliography)
{
    const QString other = bookFile("other.QMF", QStringLiteral("Other"));
    ASSERT_TRUE(window.openStructureFile(other));
    window.addSource(SourceKind::WebPage);
    ScriptedQuestion questions;  // Cancel, unless told otherwise
    action(QStringLiteral("MnRecent1"))->trigger();
    drop(other);
    // The menu entry and the drop each ask once. The drop's question may come later, so both are
    // waited for together.
    QTRY_COMPARE(questions.titles.size(), 2);
    EXPECT_EQ(questions.titles[0], QStringLiteral("Save Before Loading?"));
    EXPECT_EQ(questions.titles[1], QStringLiteral("Save Before Loading?"));
    // Two sources means that cancelling kept both the loaded book and the web page added to it.
    EXPECT_EQ(positionText(), QStringLiteral("2 of 2"));

    questions.answer(toolkit::Answer::No);
    action(QStringLiteral("MnRecent1"))->trigger();
    // Answering No gives up the added web page: the file is read afresh and holds its one book.
    EXPECT_EQ(positionText(), QStringLiteral("1 of 1"));
    EXPECT_EQ(bookTitle(window, 0), QStringLiteral("Other"));
    EXPECT_TRUE(boxes.texts.isEmpty());
}

TEST_F(FileOpeningTest, AStructureFileThatCannotBeLoadedIsToldAndKeepsTheDocument)
{
    window.addSource(SourceKind::Book);
    ScriptedQuestion questions;  // the new book is not saved
    // The added book makes the document a changed one, so each of the two attempts below asks
    // first and needs its own answer.
    questions.answer(toolkit::Answer::No);
    questions.answer(toolkit::Answer::No);
    // It has the length of a real structure file, so the size alone does not give it away; the
    // content has to be looked at.
    EXPECT_FALSE(window.openStructureFile(writeFile("foreign.QMF", QByteArray(256000, '\x07'))));
    EXPECT_FALSE(window.openStructureFile(path("missing.QMF")));
    ASSERT_EQ(boxes.texts.size(), 2);
    // The two failures are worded differently: the first file can be read but is not accepted, the
    // second cannot be read at all.
    EXPECT_TRUE(boxes.texts[0].contains(u"cannot be loaded. It is"))
        << boxes.texts[0].toStdString();
    EXPECT_TRUE(boxes.texts[1].contains(u"cannot be read: ")) << boxes.texts[1].toStdString();
    // The asterisk marks unsaved changes. Answering No to saving must not drop them when the load
    // that follows fails.
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Quillmere 2.0 - Untitled*"));
    EXPECT_EQ(window.document().count(), 1);
    // A file that failed to load is not offered again.
    EXPECT_TRUE(recentEntries().isEmpty());
}

TEST_F(FileOpeningTest, NewMenuEntriesHaveMnemonicsAndAccessibleNames)
{
    // The ampersand marks the mnemonic letter. It belongs in the visible text, but the accessible
    // names checked below must come without it.
    EXPECT_EQ(action(QStringLiteral("MnImportSources"))->text(),
              QStringLiteral("&Import Sources\u2026"));
    EXPECT_EQ(recentMenu()->title(), QStringLiteral("Open &Recent"));
    EXPECT_EQ(recentMenu()->accessibleName(), QStringLiteral("Open Recent"));
    QMenu* file = window.findChild<QMenu*>(QStringLiteral("MnFile"));
    // Asks through the accessibility interface, so the names are those a screen reader is given
    // and not the captions of the actions.
    QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(file);
    ASSERT_NE(menu, nullptr);
    QStringList names;
    for (int i = 0; i < menu->childCount(); ++i)
        names << menu->child(i)->text(QAccessible::Name);
    EXPECT_TRUE(names.contains(QStringLiteral("Import Sources\u2026")))
        << names.join(u'|').toStdString();
    EXPECT_TRUE(names.contains(QStringLiteral("Open Recent"))) << names.join(u'|').toStdString();
    // The file commands of old, the two of other formats together, and Exit set apart by the
    // entry without caption.
    QStringList order;
    // A submenu's entry is an action that Qt makes for the menu, so its name is taken from the
    // menu itself; the other entries carry their own.
    for (const QAction* entry : file->actions())
        order << (entry->menu() ? entry->menu()->objectName() : entry->objectName());
    EXPECT_EQ(order, (QStringList{u"MnLoad"_qs, u"MnSave"_qs, u"MnImportSources"_qs,
                                  u"MnExportBibliography"_qs, u"MnOpenRecent"_qs, u"MnSpace2"_qs,
                                  u"MnExit"_qs}));
}

}  // namespace
