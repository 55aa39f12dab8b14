// Finding a source and citing several, as a user drives the window: the list that narrows as
// the user types, Go to Source, the keys that step through the sources from inside a field, and
// Copy Citation of Several with its locators, through the clipboard's seam.
#include "quillmere/document/csl_items.h"
#include "quillmere/ui/export/style_choice.h"
#include "quillmere/ui/finding/citation_of_several_dialog.h"
#include "quillmere/ui/finding/go_to_source_dialog.h"
#include "quillmere/ui/finding/source_list_model.h"
#include "quillmere/ui/main_window.h"
#include "support/pandoc_reader.h"
#include "support/printers.h"
#include "support/toolkit_doubles.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTreeView>

#include <memory>

namespace {

using namespace quillmere;

// Five sources in list order; two by Miller in 1998.
QJsonArray fiveItems()
{
    return QJsonDocument::fromJson(R"([
      {"type": "book", "title": "A theory of reading", "author": [{"family": "Miller",
       "given": "Anna"}], "issued": {"date-parts": [[1998]]}, "publisher": "Harbor Press"},
      {"type": "article-journal", "title": "Margins of error", "author": [{"family": "Chen",
       "given": "Wei"}, {"family": "Okafor", "given": "Chioma"}], "issued": {"date-parts":
       [[2001]]}, "container-title": "Journal of Things", "volume": 12, "page": "33-51"},
      {"type": "chapter", "title": "Notes on notes", "author": [{"family": "García",
       "given": "José"}], "container-title": "Handbook of Notes", "issued": {"date-parts":
       [[2010]]}},
      {"type": "book", "title": "Practice of reading", "author": [{"family": "Miller",
       "given": "Anna"}], "issued": {"date-parts": [[1998]]}, "publisher": "Harbor Press"},
      {"type": "report", "title": "Counting the uncounted", "author": [{"literal":
       "Institute of Counting"}], "issued": {"literal": "Spring 2019"}}
    ])")
        .array();
}

void fill(BibliographyDocument& document)
{
    document.setForm(DocumentForm::CslJson);
    for (const QJsonValue& item : fiveItems())
        document.addSource(SourceKind::Book, item.toObject());
}

TEST(SourceListModel, NarrowsToTheRowsHoldingEveryWordTyped)
{
    BibliographyDocument document;
    fill(document);
    SourceListModel model(sourceRows(document));
    ASSERT_EQ(model.rowCount(), 5);
    EXPECT_EQ(model.data(model.index(1, SourceListModel::Position), Qt::DisplayRole), 2);
    EXPECT_EQ(model.data(model.index(1, SourceListModel::Type), Qt::DisplayRole),
              u"Journal article"_qs);
    EXPECT_EQ(model.data(model.index(1, SourceListModel::Author), Qt::DisplayRole),
              u"Chen, Wei"_qs);
    EXPECT_EQ(model.data(model.index(4, SourceListModel::Author), Qt::DisplayRole),
              u"Institute of Counting"_qs);
    EXPECT_EQ(model.data(model.index(4, SourceListModel::Year), Qt::DisplayRole),
              u"Spring 2019"_qs);
    const struct {
        const char16_t* typed;
        std::vector<int> positions;
    } cases[] = {
        {u"miller", {0, 3}},      {u"MILLER practice", {3}},  // words in two columns, in any case
        {u"garcia", {2}},  // without its accent
        {u"journal", {1}},  // by its type
        {u"2019", {4}},           {u"4", {3}},  // by its number
        {u"  ", {0, 1, 2, 3, 4}}, {u"reading zebra", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.typed).toStdString());
        model.narrow(QString::fromUtf16(c.typed));
        std::vector<int> shown;
        for (int row = 0; row < model.rowCount(); ++row)
            shown.push_back(model.rowAt(row)->position);
        EXPECT_EQ(shown, c.positions);
    }
    EXPECT_EQ(model.rowAt(5), nullptr);
    EXPECT_EQ(model.rowOf(2)->title, u"Notes on notes"_qs);  // shown or not
    EXPECT_EQ(model.rowOf(5), nullptr);
}

class FindingTest : public ::testing::Test {
protected:
    FindingTest()
    {
        // A settings file of its own, so that the style chosen here stays here.
        QCoreApplication::setApplicationName(QStringLiteral("QuillmereFindingTest"));
        windowSettings()->clear();
        window = std::make_unique<MainWindow>();
        fill(window->document());
        window->document().goTo(0);
        window->showDocument();
        window->show();
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    ~FindingTest() override
    {
        window.reset();
        windowSettings()->clear();
    }

    template <typename T = QWidget>
    T* find(const QString& name) const
    {
        T* found = window->findChild<T*>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
    QAction* action(const char* name) const { return find<QAction>(QString::fromLatin1(name)); }
    QString positionText() const { return find<QLabel>(u"Label7"_qs)->text(); }
    QLineEdit* field(const char* name) const { return find<QLineEdit>(QString::fromLatin1(name)); }
    // Keys typed in the window where its focus is, as a user types them. The window's shortcuts
    // act only while it is active: after a dialog a desktop makes it so, the offscreen platform
    // does not.
    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        QWidget* focus = window->focusWidget();
        QTest::keyClick(focus ? focus : window.get(), Qt::Key(key), modifiers);
    }
    // The dialog the window's `key` opens, its search box holding the focus.
    template <typename Dialog>
    Dialog* openDialog(int key, Qt::KeyboardModifiers modifiers)
    {
        press(key, modifiers);
        auto* dialog = window->findChild<Dialog*>();
        EXPECT_NE(dialog, nullptr);
        if (!dialog)
            return nullptr;
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_TRUE(dialog->isModal());
        EXPECT_EQ(dialog->focusWidget(), search(dialog));
        return dialog;
    }
    static QLineEdit* search(QWidget* dialog)
    {
        return dialog->findChild<QLineEdit*>(u"SourceSearch"_qs);
    }
    QByteArray offered(const QString& type) const { return clipboard.offered(type); }

    RecordingMessageBox boxes;
    RecordingClipboard clipboard;
    std::unique_ptr<MainWindow> window;
};

TEST_F(FindingTest, GoToSourceNarrowsAsTheUserTypesAndReturnGoesThere)
{
    field("BookAL")->setFocus();
    auto* dialog = openDialog<GoToSourceDialog>(Qt::Key_G, Qt::ControlModifier);
    ASSERT_NE(dialog, nullptr);
    auto* list = dialog->findChild<QTreeView*>(u"SourceList"_qs);
    EXPECT_EQ(list->model()->rowCount(), 5);

    QTest::keyClicks(search(dialog), u"miller"_qs);
    EXPECT_EQ(list->model()->rowCount(), 2);
    QTest::keyClick(search(dialog), Qt::Key_Down);  // from the search box to the second Miller
    QTest::keyClick(search(dialog), Qt::Key_Return);
    QTRY_VERIFY(!window->findChild<GoToSourceDialog*>());
    EXPECT_EQ(positionText(), u"4 of 5"_qs);
    EXPECT_EQ(field("BookT")->text(), u"Practice of reading"_qs);

    // Escape goes nowhere; a search that finds nothing leaves Return nothing to go to.
    dialog = openDialog<GoToSourceDialog>(Qt::Key_G, Qt::ControlModifier);
    ASSERT_NE(dialog, nullptr);
    QTest::keyClicks(search(dialog), u"chen"_qs);
    QTest::keyClick(search(dialog), Qt::Key_Escape);
    QTRY_VERIFY(!window->findChild<GoToSourceDialog*>());
    dialog = openDialog<GoToSourceDialog>(Qt::Key_G, Qt::ControlModifier);
    ASSERT_NE(dialog, nullptr);
    QTest::keyClicks(search(dialog), u"zebra"_qs);
    QTest::keyClick(search(dialog), Qt::Key_Return);
    EXPECT_TRUE(dialog->isVisible());
    dialog->reject();
    EXPECT_EQ(positionText(), u"4 of 5"_qs);
}

TEST_F(FindingTest, PagingKeysStepThroughTheSourcesFromInsideAField)
{
    field("BookT")->setFocus();
    const struct {
        int key;
        Qt::KeyboardModifiers modifiers;
        const char16_t* position;
    } steps[] = {
        {Qt::Key_PageDown, Qt::NoModifier, u"2 of 5"},
        {Qt::Key_PageDown, Qt::NoModifier, u"3 of 5"},
        {Qt::Key_PageUp, Qt::NoModifier, u"2 of 5"},
        {Qt::Key_End, Qt::ControlModifier, u"5 of 5"},
        {Qt::Key_PageDown, Qt::NoModifier, u"5 of 5"},  // the last stays, as the arrow does
        {Qt::Key_Home, Qt::ControlModifier, u"1 of 5"},
        {Qt::Key_PageUp, Qt::NoModifier, u"1 of 5"},
    };
    for (const auto& step : steps) {
        press(step.key, step.modifiers);
        EXPECT_EQ(positionText(), QString::fromUtf16(step.position));
        // The field keeps the focus: typing goes on in the source shown.
        EXPECT_EQ(window->focusWidget(), field("BookT"));
    }
    press(Qt::Key_PageDown);
    QTest::keyClicks(window->focusWidget(), u"!"_qs);
    EXPECT_EQ(window->document().slot(*window->document().sourceAt(1)).item()[u"title"],
              u"Margins of error!"_qs);
    // A source of another kind: its frame's first field takes the typing up.
    window->document().addSource(SourceKind::WebPage);
    window->document().goTo(1);
    window->showDocument();
    press(Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(positionText(), u"6 of 6"_qs);
    EXPECT_EQ(window->focusWidget(), field("WebAL"));
}

TEST_F(FindingTest, CitationOfSeveralInTheBuiltInStyleSaysWhatItCites)
{
    press(Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(boxes.texts, QStringList{kBuiltInCitesOneSource.toString()});
    EXPECT_EQ(window->findChild<CitationOfSeveralDialog*>(), nullptr);
    EXPECT_TRUE(clipboard.calls.isEmpty());
    // The current source's citation is copied at once, as ever.
    press(Qt::Key_I, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(QString::fromUtf8(offered(u"text/plain"_qs)), u"(Miller, 1998)"_qs);
}

TEST_F(FindingTest, CopyCitationOfSeveralCopiesOneCitationWithItsLocators)
{
    const struct {
        const char* style;
        const char* file;
        const char16_t* citation;
        const char16_t* page;  // what of it the rich forms are looked for
    } cases[] = {
        {"MnStyleApa", "apa.csl",  // sorted as APA sorts
         u"(Chen & Okafor, 2001, for a review; Institute of Counting, Spring 2019, Chapter 3; "
         u"see Miller, 1998b, p. 12)",
         u"Miller, 1998b, p. 12"},
        {"MnStyleIeee", "ieee.csl",  // numbered as the whole list
         u"[2], for a review, see [4, p. 12], [5, Ch. 3]", u"[4, p. 12]"},
    };
    // The same citation as pandoc --citeproc writes it from the same items, after a citation of
    // each source in list order, so that it numbers and tells apart as the list does.
    const QJsonArray items = cslItems(window->document());
    QByteArray markdown;
    for (const QJsonValue& item : items)
        markdown += "[@" + item[u"id"].toString().toUtf8() + "]\n\n";
    markdown += "[see @source4, p. 12; @source2, for a review; @source5, chap. 3]\n";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.style);
        action(c.style)->trigger();
        clipboard.calls.clear();
        auto* dialog =
            openDialog<CitationOfSeveralDialog>(Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier);
        ASSERT_NE(dialog, nullptr);
        auto* copy = dialog->findChild<QPushButton*>(u"CopyCitation"_qs);
        EXPECT_FALSE(copy->isEnabled());
        // Each source found by typing and added with Return.
        for (const char16_t* typed : {u"practice", u"chen", u"counting"}) {
            search(dialog)->selectAll();
            QTest::keyClicks(search(dialog), QString::fromUtf16(typed));
            QTest::keyClick(search(dialog), Qt::Key_Return);
        }
        auto* cited = dialog->findChild<QTableWidget*>(u"CitedSources"_qs);
        ASSERT_EQ(cited->rowCount(), 3);
        // Tab goes from the search box by the list and "Add to Citation" to the sources cited,
        // the last one's locator current.
        for (const char16_t* next : {u"SourceList", u"AddToCitation", u"CitedSources"}) {
            QTest::keyClick(dialog->focusWidget(), Qt::Key_Tab);
            EXPECT_EQ(dialog->focusWidget()->objectName(), QString::fromUtf16(next));
        }
        EXPECT_EQ(cited->currentRow(), 2);
        EXPECT_EQ(cited->currentColumn(), 1);
        EXPECT_EQ(cited->item(0, 0)->text(),
                  u"4 \u2013 Miller, Anna \u2013 1998 \u2013 Practice of reading"_qs);
        cited->item(0, 1)->setText(u"p. 12"_qs);
        cited->item(1, 3)->setText(u", for a review"_qs);
        cited->item(2, 1)->setText(u"chap. 3"_qs);
        cited->item(0, 2)->setText(u"see"_qs);
        const QString citation = QString::fromUtf16(c.citation);
        EXPECT_EQ(dialog->findChild<QLabel*>(u"CitationText"_qs)->text(),
                  u"Citation: "_qs + citation);

        QTest::mouseClick(copy, Qt::LeftButton);
        QTRY_VERIFY(!window->findChild<CitationOfSeveralDialog*>());
        EXPECT_EQ(clipboard.calls, (QStringList{u"clear"_qs, u"set formats"_qs}));
        EXPECT_EQ(QString::fromUtf8(offered(u"text/plain"_qs)), citation);
        const QString styleFile =
            u"/usr/share/citation-style-language/styles/"_qs + QString::fromLatin1(c.file);
        EXPECT_EQ(pandocCiteproc(items, styleFile, markdown).value(items.size()), citation);
        // Rich text as pandoc, a reader of its own, reads it, and HTML.
        const QString page = QString::fromUtf16(c.page);
        EXPECT_TRUE(QString::fromUtf8(offered(u"text/html"_qs)).contains(page));
        EXPECT_TRUE(pandocHtml(offered(u"text/rtf"_qs)).contains(page));
    }
}

TEST_F(FindingTest, TheCitedSourcesCanBeRemovedAndReordered)
{
    action("MnStyleIeee")->trigger();
    auto* dialog =
        openDialog<CitationOfSeveralDialog>(Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_NE(dialog, nullptr);
    for (int n = 0; n < 3; ++n)  // the first three sources
        dialog->findChild<QPushButton*>(u"AddToCitation"_qs)->click();
    QTest::keyClicks(search(dialog), u"counting"_qs);
    QTest::keyClick(search(dialog), Qt::Key_Return);
    const auto positions = [&] {
        std::vector<int> shown;
        for (const CitedSource& source : dialog->cited())
            shown.push_back(source.position);
        return shown;
    };
    EXPECT_EQ(positions(), (std::vector<int>{0, 0, 0, 4}));
    auto* cited = dialog->findChild<QTableWidget*>(u"CitedSources"_qs);
    cited->setCurrentCell(1, 1);
    dialog->findChild<QPushButton*>(u"RemoveCited"_qs)->click();
    dialog->findChild<QPushButton*>(u"MoveCitedDown"_qs)->click();
    EXPECT_EQ(positions(), (std::vector<int>{0, 4, 0}));
    EXPECT_EQ(cited->currentRow(), 2);
    EXPECT_FALSE(dialog->findChild<QPushButton*>(u"MoveCitedDown"_qs)->isEnabled());
    dialog->findChild<QPushButton*>(u"MoveCitedUp"_qs)->click();
    dialog->findChild<QPushButton*>(u"MoveCitedUp"_qs)->click();
    EXPECT_EQ(positions(), (std::vector<int>{0, 0, 4}));
    EXPECT_EQ(cited->item(2, 0)->text().left(1), u"5"_qs);
    dialog->reject();
    EXPECT_TRUE(clipboard.calls.isEmpty());
}

}  // namespace
