// The window in a chosen CSL style as a user drives it: the Style menu, the preview, the
// commands that hand out the whole list or an in-text citation, the style dialog, and a
// remembered style that has gone.
#include "quillmere/ui/export/style_choice.h"
#include "quillmere/ui/main_window.h"
#include "quillmere/ui/style_dialog.h"
#include "support/fixtures/file_contents.h"
#include "support/fixtures/slot_fixture.h"
#include "support/libreoffice_reader.h"
#include "support/pandoc_reader.h"
#include "support/printers.h"
#include "support/toolkit_doubles.h"
#include "toolkit/rich_text_box.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>

#include <memory>

namespace {

using quillmere::MainWindow;
using quillmere::SourceKind;

// Checks MainWindow from outside: a test fills the document or types into fields, triggers menu
// actions by object name, then reads back the preview, the clipboard, the exported files or the
// stored settings. The fixture's doubles stand between the window and the desktop, so dialogs are
// answered and messages recorded without a person. Answers to file dialogs, and settings a window
// should find at its start, have to be in place before the action or the first window() call that
// uses them. Text the window produces is compared directly, and RTF, BibTeX and OpenDocument
// output is also read back through pandoc or LibreOffice.
const QString kStyles = QStringLiteral("/usr/share/citation-style-language/styles");

// Holds one window, its doubles and a scratch folder for each test. The window is made on first
// use, so a test can prepare the settings that the window reads as it starts.
class WindowStylesTest : public ::testing::Test {
protected:
    WindowStylesTest()
    {
        // A settings file of its own, so that tests of the window running beside this one
        // keep the built-in style.
        QCoreApplication::setApplicationName(QStringLiteral("QuillmereWindowStylesTest"));
        // Has to follow the change of application name, which decides the settings file being
        // cleared. A style left by an interrupted run would otherwise be the starting style here.
        quillmere::windowSettings()->clear();
    }
    // Leaves no chosen style or language behind for the next test, which shares the same settings
    // file.
    ~WindowStylesTest() override { quillmere::windowSettings()->clear(); }

    // Creates the window at the first call and returns the same one afterwards. A test about
    // start-up, such as the one for a style that has gone, must write its settings before anything
    // here that reaches window(), including action(), find() and addBook().
    MainWindow& window()
    {
        if (!m_window) {
            m_window = std::make_unique<MainWindow>();
            m_window->show();
            m_window->activateWindow();
            // Simulated keys and shortcuts depend on focus, so the window has to be active before
            // a test types into it.
            EXPECT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
        }
        return *m_window;
    }
    // Looks the object up below the window by object name and type. The name goes into the failure
    // text, as the line reported is this one and not the caller's.
    template <typename T = QWidget>
    T* find(const QString& name)
    {
        T* found = window().findChild<T*>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
    QAction* action(const char* name) { return find<QAction>(QString::fromLatin1(name)); }
    // The Language submenu makes its entries as it first opens.
    static QAction* languageEntry(MainWindow& window, const char* name)
    {
        // Takes the window as a parameter because one test asks a second window for its entry, not
        // the fixture's own.
        auto* languages = window.findChild<QMenu*>(u"MnStyleLanguage"_qs);
        EXPECT_NE(languages, nullptr);
        if (!languages)
            return nullptr;
        // Opening the menu is what creates the entries, so the search by name has to come after
        // it. Closing it at once leaves no popup to take the keys a test sends later.
        languages->popup(QPoint());
        languages->close();
        auto* entry = window.findChild<QAction*>(QString::fromLatin1(name));
        EXPECT_NE(entry, nullptr) << name;
        return entry;
    }
    toolkit::RichTextBox* previewBox() { return find<toolkit::RichTextBox>(u"SourcePreview"_qs); }
    QString preview() { return previewBox()->toPlainText(); }
    QLineEdit* field(const char* name) { return find<QLineEdit>(QString::fromLatin1(name)); }

    // Writes the values straight into the document, bypassing the fields, and then has the window
    // show the document again. Tests about typing use addSource() and key clicks instead.
    void addBook(const std::vector<QStringView>& values)
    {
        addFilledSource(window().document(), SourceKind::Book, values);
        window().showDocument();
    }
    // Three books out of alphabetical order; the last, Miller, is current.
    void addThreeBooks()
    {
        // The order Zeller, Adams, Miller tells the two kinds of sorting apart: by author the list
        // is Adams, Miller, Zeller, while a style numbered in the order of adding gives Zeller 1,
        // Adams 2 and Miller 3.
        addBook(
            {u"BookAL=Zeller", u"BookAF=A", u"BookPY=2001", u"BookT=Zebras", u"BookPN=Zoo Press"});
        addBook({u"BookAL=Adams", u"BookAF=B", u"BookPY=1990", u"BookT=Apples", u"BookPN=Orchard"});
        addBook({u"BookAL=Miller", u"BookAF=R", u"BookPY=1998", u"BookT=Rivers of the North",
                 u"BookPN=Harbor Press"});
    }
    QByteArray offered(const QString& type) const { return clipboard.offered(type); }

    // Members are destroyed in reverse order, so the window, declared last, goes first and the
    // doubles outlive it. Keep them above m_window.
    RecordingMessageBox boxes;
    ScriptedFileDialog dialogs;
    RecordingClipboard clipboard;
    // The folder and whatever a test exported into it are deleted with the fixture.
    QTemporaryDir dir;

private:
    std::unique_ptr<MainWindow> m_window;
};

TEST_F(WindowStylesTest, ApaRendersThePreviewAtEachKeystrokeAndBuiltInComesBackUnchanged)
{
    // The source starts empty and is filled through key events, so the preview is tested along the
    // path a user's typing takes.
    window().addSource(SourceKind::Book);
    const char* keys[][2] = {{"BookAL", "Miller"},
                             {"BookAF", "R"},
                             {"BookPY", "1998"},
                             {"BookT", "Rivers of the North"},
                             {"BookPN", "Harbor Press"}};
    for (const auto& [name, text] : keys)
        QTest::keyClicks(field(name), QString::fromLatin1(text));
    // The built-in style keeps the colon before the publisher although nothing stands in front of
    // it. That colon is what distinguishes its line from the APA one below.
    const QString builtInLine = u"Miller, R. (1998). Rivers of the North. : Harbor Press."_qs;
    // The built-in preview is written by a timer, so its text is polled for. The styled preview
    // further down is compared straight after the key or menu action.
    QTRY_VERIFY(preview() == builtInLine);
    EXPECT_EQ(preview(), builtInLine);
    // Kept for the end of the test, where the same fields in the same style must give the same RTF
    // again.
    const QByteArray builtInRtf = previewBox()->textRtf();

    action("MnStyleApa")->trigger();
    EXPECT_TRUE(action("MnStyleApa")->isChecked());
    EXPECT_FALSE(action("MnStyleBuiltIn")->isChecked());
    // At once, without waiting for the timer.
    EXPECT_EQ(preview(), u"Miller, R. (1998). Rivers of the North. Harbor Press."_qs);
    const QTextBlock block = previewBox()->document()->firstBlock();
    EXPECT_LT(block.blockFormat().textIndent(), 0);  // hanging indent
    bool titleItalic = false;
    // A fragment is a run of text in one character format. The title is a fragment of its own when
    // its format differs from the text around it, so a title in the same format as its neighbours
    // matches nothing and the flag stays false.
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        if (it.fragment().text() == u"Rivers of the North")
            titleItalic = it.fragment().charFormat().fontItalic();
    }
    EXPECT_TRUE(titleItalic);

    QTest::keyClicks(field("BookT"), u", Volume 2"_qs);
    EXPECT_EQ(preview(), u"Miller, R. (1998). Rivers of the North, Volume 2. Harbor Press."_qs);
    // The timer's ticks leave the styled preview alone.
    QTest::qWait(300);
    EXPECT_EQ(preview(), u"Miller, R. (1998). Rivers of the North, Volume 2. Harbor Press."_qs);

    // Copy Bibliography now hands out the APA entry in three forms.
    action("MnCopy")->trigger();
    EXPECT_EQ(offered(u"text/plain"_qs),
              "Miller, R. (1998). Rivers of the North, Volume 2. Harbor Press.");

    // Removes ", Volume 2", which is ten characters long, so the fields hold again what they held
    // when builtInRtf was taken.
    for (int i = 0; i < 10; ++i)
        QTest::keyClick(field("BookT"), Qt::Key_Backspace);
    action("MnStyleBuiltIn")->trigger();
    // The next tick writes today's preview again, byte for byte.
    QTRY_VERIFY(previewBox()->textRtf() == builtInRtf);
    EXPECT_EQ(previewBox()->textRtf(), builtInRtf);
}

TEST_F(WindowStylesTest, TheLanguageSpeaksInTheStyleAndTheChoiceIsRememberedBetweenRuns)
{
    // No year is given, which makes the style write its term for a missing date. That term is a
    // word of the language, so it shows whether the language took effect.
    addBook({u"BookAL=Miller", u"BookAF=R", u"BookT=Undated"});
    action("MnStyleApa")->trigger();
    EXPECT_TRUE(preview().contains(u"(n.d.)"_qs)) << preview().toStdString();
    // Before the submenu has opened the entry does not exist, so the lookup is made directly;
    // action() would report the missing object as a failure.
    EXPECT_EQ(window().findChild<QAction*>(u"MnLanguagede-DE"_qs), nullptr);
    languageEntry(window(), "MnLanguagede-DE")->trigger();
    // toPlainText gives the no-break space as a plain one.
    EXPECT_TRUE(preview().contains(u"(o. J.)"_qs)) << preview().toStdString();

    // The first window is still open, so what the second one finds was stored when the choice was
    // made and not when a window closed.
    MainWindow second;
    EXPECT_TRUE(second.findChild<QAction*>(u"MnStyleApa"_qs)->isChecked());
    EXPECT_TRUE(languageEntry(second, "MnLanguagede-DE")->isChecked());
    EXPECT_FALSE(second.findChild<QAction*>(u"MnStyleBuiltIn"_qs)->isChecked());
    // Restoring a style that is still there is silent, in contrast to the fallback tests below.
    EXPECT_TRUE(boxes.texts.isEmpty());
}

TEST_F(WindowStylesTest, CopyWholeBibliographyOffersThreeFormatsSortedAsTheStyleSays)
{
    addThreeBooks();
    // Both styles sort by author, so the expected order is the same and differs from the order of
    // adding. The lines differ in the colon before the publisher.
    const struct {
        const char* style;
        QStringList lines;
    } cases[] = {
        {"MnStyleBuiltIn",
         {u"Adams, B. (1990). Apples. : Orchard."_qs,
          u"Miller, R. (1998). Rivers of the North. : Harbor Press."_qs,
          u"Zeller, A. (2001). Zebras. : Zoo Press."_qs}},
        {"MnStyleApa",
         {u"Adams, B. (1990). Apples. Orchard."_qs,
          u"Miller, R. (1998). Rivers of the North. Harbor Press."_qs,
          u"Zeller, A. (2001). Zebras. Zoo Press."_qs}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.style);
        action(c.style)->trigger();
        // Drops the calls recorded in the previous round, so the comparison below sees this copy
        // alone.
        clipboard.calls.clear();
        // The accelerator acts from inside a field, as the user presses it.
        QTest::keyClick(field("BookAL"), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        // One clearing and one setting: the formats go to the clipboard together, not in a call
        // for each.
        EXPECT_EQ(clipboard.calls, (QStringList{u"clear"_qs, u"set formats"_qs}));
        QStringList types;
        for (const auto& format : clipboard.formats)
            types << format.first;
        // The comparison respects order, so the formatted types have to be offered ahead of plain
        // text.
        EXPECT_EQ(types, (QStringList{u"text/rtf"_qs, u"text/richtext"_qs, u"text/html"_qs,
                                      u"text/plain"_qs}));
        EXPECT_EQ(QString::fromUtf8(offered(u"text/plain"_qs)), c.lines.join(u'\n'));
        const QString html = QString::fromUtf8(offered(u"text/html"_qs));
        EXPECT_TRUE(html.contains(u"text-indent: -0.5in"_qs)) << html.toStdString();
        // APA asks for double spacing, the built-in style does not.
        EXPECT_EQ(offered(u"text/rtf"_qs).contains("\\sl480 "),
                  c.style == std::string_view("MnStyleApa"));
        EXPECT_EQ(html.contains(u"line-height: 2"_qs), c.style == std::string_view("MnStyleApa"));

        // An independent reader finds the entries, in that order, with the titles in italics.
        const QString read = pandocHtml(offered(u"text/rtf"_qs));
        ASSERT_FALSE(read.isNull()) << "pandoc did not run";
        // Each search starts where the previous entry was found, so an entry out of order is
        // missed and gives -1. For the first line, -1 is not greater than 0 - 1, so a missing
        // entry fails there too.
        qsizetype at = 0;
        for (const QString& line : c.lines) {
            // Takes the text before the first bracket, "Adams, B. " for the first line, because
            // the full line would not match once the title is wrapped in tags.
            const qsizetype found = read.indexOf(line.section(u'(', 0, 0), at);
            EXPECT_GT(found, at - 1) << line.toStdString() << "\n" << read.toStdString();
            at = found;
        }
        EXPECT_TRUE(read.contains(u"<em>Rivers of the North</em>"_qs)) << read.toStdString();
    }
}

TEST_F(WindowStylesTest, CopyInTextCitationInEachKindOfStyle)
{
    // Miller is the current source and therefore the one cited.
    addThreeBooks();
    const struct {
        const char* style;
        QString citation;
    } cases[] = {
        {"MnStyleBuiltIn", u"(Miller, 1998)"_qs},
        {"MnStyleApa", u"(Miller, 1998)"_qs},
        {"MnStyleIeee", u"[3]"_qs},  // its number in the whole list
        {"MnStyleChicagoNotes", u"Miller, Rivers of the North."_qs},  // its short note
    };
    for (const auto& c : cases) {
        action(c.style)->trigger();
        action("MnCopyInTextCitation")->trigger();
        EXPECT_EQ(QString::fromUtf8(offered(u"text/plain"_qs)), c.citation) << c.style;
        // Three characters, "(Mi", "[3]" or "Mil", are enough to recognise the citation and end
        // before any italic title, where tags would break up the text.
        EXPECT_TRUE(pandocHtml(offered(u"text/rtf"_qs)).contains(c.citation.left(3))) << c.style;
    }
}

TEST_F(WindowStylesTest, ExportBibliographyWritesTheFormatItsNameSays)
{
    addThreeBooks();
    action("MnStyleApa")->trigger();
    // No filter is passed with these answers, so the extension of the name decides what is
    // written. Comparing the start of the file is enough to tell the formats apart.
    const struct {
        const char* name;
        QByteArray start;
    } cases[] = {{"list.rtf", "{\\rtf1"},
                 {"list.html", "<div class=\"csl-bib-body\" style=\"line-height: 2\">"},
                 {"list.txt", "Adams, B. (1990). Apples. Orchard.\n"},
                 {"list.ris", "TY  - BOOK"}};
    for (const auto& c : cases) {
        const QString path = dir.filePath(QString::fromLatin1(c.name));
        // The answer has to be queued first, as the dialog is asked for while the action runs.
        dialogs.answer(path);
        action("MnExportBibliography")->trigger();
        EXPECT_TRUE(fileContents(path).startsWith(c.start)) << c.name;
    }
    // The reference managers' formats follow the four of word processors and browsers.
    EXPECT_EQ(dialogs.requests.constFirst().nameFilters.mid(0, 5),
              (QStringList{u"Rich Text Format (*.rtf)"_qs, u"OpenDocument Text (*.odt)"_qs,
                           u"Web Page (*.html *.htm)"_qs, u"Plain Text (*.txt)"_qs,
                           u"CSL-JSON (*.json *.csljson)"_qs}));
    EXPECT_TRUE(dialogs.requests.constFirst().nameFilters.contains(u"BibTeX (*.bib *.bibtex)"_qs));
    EXPECT_TRUE(boxes.texts.isEmpty());
    // The sources' fields for a reference manager, as pandoc, a reader of its own, reads them.
    const QString bib = dir.filePath(u"list.bib"_qs);
    dialogs.answer(bib);
    action("MnExportBibliography")->trigger();
    const QJsonArray items =
        QJsonDocument::fromJson(pandocCslJson(fileContents(bib), u"bibtex"_qs)).array();
    ASSERT_EQ(items.size(), 3) << fileContents(bib).toStdString();
    // Titles are collected and searched, since the order of the items in the BibTeX file is not
    // part of what is checked.
    QStringList titles;
    for (const QJsonValue& item : items)
        titles << item[u"title"].toString();
    EXPECT_TRUE(titles.contains(u"Rivers of the North"_qs)) << titles.join(u", ").toStdString();
    // Reads the list.rtf left by the loop above; the later BibTeX export went to a name of its
    // own.
    EXPECT_TRUE(
        pandocHtml(fileContents(dir.filePath(u"list.rtf"_qs)))
            .contains(u"Miller, R. (1998). <em>Rivers of the North</em>. Harbor Press."_qs));
}

// A name typed without an extension takes the chosen filter's format and extension; one whose
// extension names a format Quillmere does not write is told and nothing is written.
TEST_F(WindowStylesTest, ExportBibliographyTakesTheChosenFilterAndRefusesAnUnknownExtension)
{
    addThreeBooks();
    action("MnStyleApa")->trigger();
    // The filter is an index into the dialog's list: 0 is Rich Text, 3 Plain Text, and 5 the entry
    // after CSL-JSON. Inserting a format before these shifts the numbers.
    const struct {
        int filter;
        const char* written;
        QByteArray start;
    } cases[] = {{0, "list.rtf", "{\\rtf1"},
                 {3, "list.txt", "Adams, B. (1990)"},
                 {5, "list.bib", "@"}};
    for (const auto& c : cases) {
        dialogs.answer(dir.filePath(u"list"_qs), c.filter);
        action("MnExportBibliography")->trigger();
        EXPECT_TRUE(fileContents(dir.filePath(QString::fromLatin1(c.written))).startsWith(c.start))
            << c.written;
    }
    // The extension was added to the name before writing, so no file has the bare name.
    EXPECT_FALSE(QFile::exists(dir.filePath(u"list"_qs)));
    EXPECT_TRUE(boxes.texts.isEmpty());

    dialogs.answer(dir.filePath(u"export.docx"_qs));
    action("MnExportBibliography")->trigger();
    ASSERT_EQ(boxes.texts.size(), 1);
    EXPECT_TRUE(boxes.texts[0].startsWith(u"The bibliography was not exported to\n    "_qs
                                          + dir.filePath(u"export.docx"_qs)
                                          + u"\nQuillmere does not write .docx files."_qs))
        << boxes.texts[0].toStdString();
    EXPECT_FALSE(QFile::exists(dir.filePath(u"export.docx"_qs)));
}

// OpenDocument Text as LibreOffice, a word processor of its own, reads it: the entries in the
// style's order with their titles in italics, and the hanging indent and double spacing of a
// style that has them, none in a style that has none.
TEST_F(WindowStylesTest, ExportBibliographyAsOpenDocumentTextKeepsItalicsAndHangingIndents)
{
    addThreeBooks();
    // The two styles differ in spacing and in order: APA sorts by author, IEEE keeps the order of
    // adding.
    const struct {
        const char* style;
        const char* entry;
        QString paragraph;  // how each entry is laid out
        QStringList order;
    } cases[] = {
        {"MnStyleApa",
         "Miller, R. (1998). Rivers of the North. Harbor Press.",
         u"<p style=\"line-height: 0.38in; margin-left: 0.5in; text-indent: -0.5in; "
         u"margin-bottom: 0in\">"_qs,
         {u"Adams"_qs, u"Miller"_qs, u"Zeller"_qs}},
        {"MnStyleIeee",
         "R. Miller, Rivers of the North. Harbor Press, 1998.",
         // A numbered list hangs each entry after its number, as the pasted list does.
         u"<p style=\"line-height: 100%; margin-left: 0.5in; text-indent: -0.5in; "
         u"margin-bottom: 0in\">"_qs,
         {u"Zeller"_qs, u"Adams"_qs, u"Miller"_qs}},
    };
    for (const auto& c : cases) {
        action(c.style)->trigger();
        const QString odt = dir.filePath(QString::fromLatin1(c.style) + u".odt"_qs);
        dialogs.answer(odt);
        action("MnExportBibliography")->trigger();
        // An OpenDocument file is a ZIP package, and those begin with the letters PK.
        ASSERT_TRUE(fileContents(odt).startsWith("PK")) << c.style;

        // Line breaks in the converted HTML can fall inside an entry or a tag's attributes.
        // Collapsing white space lets the one-line strings above match.
        const QString html = QString::fromUtf8(libreOfficeConversion(odt, u"html"_qs)).simplified();
        ASSERT_FALSE(html.isEmpty()) << c.style;
        // The entry runs through the italic title, so the tags have to go before it can be found
        // as one piece of text.
        const QString text = QString(html).remove(QRegularExpression(u"<[^>]*>"_qs)).simplified();
        EXPECT_TRUE(text.contains(QString::fromUtf8(c.entry))) << text.toStdString();
        const qsizetype first = text.indexOf(c.order[0]);
        // The test for first >= 0 is needed because a missing first name gives -1, which would
        // count as coming before the second. A missing second or third name fails the comparisons
        // by itself.
        EXPECT_TRUE(first >= 0 && first < text.indexOf(c.order[1])
                    && text.indexOf(c.order[1]) < text.indexOf(c.order[2]))
            << text.toStdString();
        EXPECT_EQ(html.count(u"<i>Rivers of the North</i>"_qs), 1) << html.toStdString();
        EXPECT_EQ(html.count(c.paragraph), 3) << html.toStdString();
        // Together with the count above this means that the three entries are the only paragraphs
        // carrying attributes: no blank one between them and none laid out differently.
        EXPECT_EQ(html.count(u"<p "_qs), 3) << html.toStdString();
    }
    EXPECT_TRUE(boxes.texts.isEmpty());
}

TEST_F(WindowStylesTest, OtherStyleFindsNatureByTypingAndChoosesItWithTheKeyboard)
{
    addThreeBooks();
    action("MnStyleOther")->trigger();
    auto* dialog = window().findChild<quillmere::StyleDialog*>();
    ASSERT_NE(dialog, nullptr);
    QTRY_VERIFY(dialog->isVisible());
    auto* search = dialog->findChild<QLineEdit*>(u"StyleSearch"_qs);
    auto* list = dialog->findChild<QListWidget*>(u"StyleList"_qs);
    QTest::keyClicks(search, u"natu"_qs);
    QStringList shown;
    // Filtering hides rows and leaves them in the list, so the visible ones have to be picked out
    // by their hidden flag.
    for (int row = 0; row < list->count(); ++row) {
        if (!list->item(row)->isHidden())
            shown << list->item(row)->text();
    }
    EXPECT_TRUE(shown.contains(u"Nature"_qs)) << shown.join(u", "_qs).toStdString();
    // A row may also match through its tooltip, so a visible title without the typed letters is
    // accepted when its tooltip has them.
    for (const QString& title : shown)
        EXPECT_TRUE(title.contains(u"natu"_qs, Qt::CaseInsensitive)
                    || list->findItems(title, Qt::MatchExactly)
                           .constFirst()
                           ->toolTip()
                           .contains(u"natu"_qs));
    // The arrow keys move through the list from the search box; typing on highlights the
    // first title that begins with what is typed.
    QListWidgetItem* before = list->currentItem();
    QTest::keyClick(search, Qt::Key_Down);
    EXPECT_NE(list->currentItem(), before);
    // The box now holds "nature". The highlight had been moved away by the arrow key, and typing
    // has to bring it to the matching title again.
    QTest::keyClicks(search, u"re"_qs);
    ASSERT_NE(list->currentItem(), nullptr);
    EXPECT_EQ(list->currentItem()->text(), u"Nature"_qs);
    QTest::keyClick(search, Qt::Key_Return);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(quillmere::windowSettings()->value(u"style/file"_qs).toString(),
              kStyles + u"/nature.csl"_qs);
    // Either beginning will do: the point is that the preview follows the newly chosen style, not
    // how that style numbers a single entry.
    EXPECT_TRUE(preview().startsWith(u"1."_qs) || preview().contains(u"Miller, R."_qs))
        << preview().toStdString();
}

TEST_F(WindowStylesTest, FromFileTakesAStyleOfOnesOwnAndRefusesABrokenOne)
{
    addThreeBooks();
    const QString mine = dir.filePath(u"mine.csl"_qs);
    // The contents are those of the installed IEEE style, so the path alone can tell the two apart
    // when the menu's check marks are set.
    ASSERT_TRUE(QFile::copy(kStyles + u"/ieee.csl"_qs, mine));
    dialogs.answer(mine);
    action("MnStyleFromFile")->trigger();
    // The preview renders the current source alone; its number in the whole list is the
    // in-text citation's business.
    EXPECT_EQ(dialogs.requests.constLast().mode, toolkit::DialogMode::Open);
    EXPECT_TRUE(preview().startsWith(u"[1]\tR. Miller, Rivers of the North"_qs))
        << preview().toStdString();
    EXPECT_FALSE(action("MnStyleBuiltIn")->isChecked());
    EXPECT_FALSE(action("MnStyleIeee")->isChecked());  // a file of one's own, not the installed one

    const QString broken = dir.filePath(u"broken.csl"_qs);
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Neither element is closed, so this is not well-formed XML and cannot be loaded as a style.
    file.write("<style xmlns=\"http://purl.org/net/xbiblio/csl\"><info>");
    // Closing writes out the buffered text, which has to be on disk before the window opens the
    // file.
    file.close();
    dialogs.answer(broken);
    action("MnStyleFromFile")->trigger();
    ASSERT_EQ(boxes.texts.size(), 1);
    EXPECT_TRUE(boxes.texts.constFirst().contains(broken))
        << boxes.texts.constFirst().toStdString();
    // The style before stays chosen.
    EXPECT_TRUE(preview().startsWith(u"[1]\tR. Miller, Rivers of the North"_qs))
        << preview().toStdString();
    EXPECT_EQ(quillmere::windowSettings()->value(u"style/file"_qs).toString(), mine);
}

TEST_F(WindowStylesTest, AStyleThatHasGoneFallsBackToTheBuiltInOneWithAMessage)
{
    const QString copy = dir.filePath(u"my-style.csl"_qs);
    ASSERT_TRUE(QFile::copy(kStyles + u"/apa.csl"_qs, copy));
    // Stored directly, as if an earlier run had chosen it, and before the window exists to read
    // it.
    quillmere::windowSettings()->setValue(u"style/file"_qs, copy);
    ASSERT_TRUE(QFile::remove(copy));

    // The call is made for its effect: it builds the window, which looks for the remembered style
    // and reports that it is missing.
    window();
    ASSERT_EQ(boxes.texts.size(), 1);
    EXPECT_TRUE(boxes.texts.constFirst().contains(copy)) << boxes.texts.constFirst().toStdString();
    EXPECT_TRUE(boxes.texts.constFirst().contains(u"built-in style"_qs));
    EXPECT_TRUE(action("MnStyleBuiltIn")->isChecked());
    EXPECT_EQ(quillmere::windowSettings()->value(u"style/file"_qs).toString(), QString());
}

TEST_F(WindowStylesTest, ARememberedStyleWhoseParentsLoopFallsBackToTheBuiltInOne)
{
    // Once a crash at every start, until the settings were edited by hand.
    auto dependentOn = [&](const char* name, const char* parent) {
        QFile file(dir.filePath(QString::fromLatin1(name) + u".csl"_qs));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(R"(<style xmlns="http://purl.org/net/xbiblio/csl" version="1.0">)"
                              R"(<info><title>Loop</title><link rel="independent-parent" )"
                              R"(href="http://www.zotero.org/styles/)")
                   + parent + R"("/></info></style>)");
    };
    dependentOn("ping", "pong");
    // Ping names pong and pong names ping, so following the parents never reaches a style with
    // rules. Both files must exist, or the chain would end at a missing parent instead of looping.
    dependentOn("pong", "ping");
    quillmere::windowSettings()->setValue(u"style/file"_qs, dir.filePath(u"ping.csl"_qs));

    window();
    ASSERT_EQ(boxes.texts.size(), 1);
    EXPECT_TRUE(boxes.texts.constFirst().contains(u"loop"_qs))
        << boxes.texts.constFirst().toStdString();
    EXPECT_TRUE(boxes.texts.constFirst().contains(u"built-in style"_qs));
    EXPECT_TRUE(action("MnStyleBuiltIn")->isChecked());
}

TEST_F(WindowStylesTest, ANumberedStyleHangsItsEntryAfterTheNumber)
{
    // IEEE's wrapped lines started under "[1]"; they align after it, at the tab's stop.
    addThreeBooks();
    action("MnStyleIeee")->trigger();
    ASSERT_TRUE(preview().startsWith(u"[1]\t"_qs)) << preview().toStdString();
    const QTextBlockFormat block = previewBox()->document()->firstBlock().blockFormat();
    EXPECT_GT(block.leftMargin(), 0);
    // The first line starts at margin plus indent, which is zero here, and the tab after the
    // number leads to the margin, where wrapped lines start. With a margin of 40, the number
    // stands at 0 and all the text at 40.
    EXPECT_EQ(block.textIndent(), -block.leftMargin());
    ASSERT_EQ(block.tabPositions().size(), 1);
    EXPECT_EQ(block.tabPositions().constFirst().position, block.leftMargin());
}

}  // namespace
