// Edit > Source Details… in the window, as a user drives it: the dialog edits the current
// source's whole reference, OK applies it as one edit and the frame follows, Cancel changes
// nothing, dates are read as typed, and a .QMF document is told what its file cannot keep.
#include "quillmere/ui/details/contributors_editor.h"
#include "quillmere/ui/details/fields_editor.h"
#include "quillmere/ui/details/source_details.h"
#include "quillmere/ui/details/source_details_dialog.h"
#include "quillmere/ui/main_window.h"
#include "support/json_text.h"
#include "support/printers.h"
#include "support/toolkit_doubles.h"
#include "support/wait_until.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

namespace {

using namespace quillmere;

const char* const kBook = R"({"id":"miller1998","type":"book","title":"Rivers",
    "author":[{"family":"Miller","given":"Ann"},{"family":"Chen","given":"Bo"}],
    "editor":[{"family":"Ortiz","given":"Luz"}],
    "issued":{"date-parts":[[1998]]},"publisher":"Norton","custom":{"kept":true}})";

class SourceDetailsTest : public ::testing::Test {
protected:
    SourceDetailsTest()
    {
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    BibliographyDocument& document() { return window.document(); }
    const SourceSlot& current()
    {
        return std::as_const(document()).slot(*document().currentSource());
    }
    QLineEdit* frameField(const char* name) const
    {
        return window.findChild<QLineEdit*>(QString::fromLatin1(name));
    }
    // A book source holding `item`, in a document of `form`, shown.
    void addBook(DocumentForm form, const char* item = kBook)
    {
        document().setForm(form);
        window.addSource(SourceKind::Book);
        if (item)
            document().setItem(*document().currentSource(), jsonObject(item));
        window.showDocument();
    }
    // Opens the dialog as a user does, with Ctrl+D from inside the frame's first field.
    SourceDetailsDialog* open(const char* field = "BookAL")
    {
        frameField(field)->setFocus();
        QTest::keyClick(frameField(field), Qt::Key_D, Qt::ControlModifier);
        auto* dialog = window.findChild<SourceDetailsDialog*>();
        EXPECT_NE(dialog, nullptr);
        // A dialog shares the activation of its window; typing needs it active itself.
        if (dialog) {
            dialog->activateWindow();
            EXPECT_TRUE(waitUntil([&] { return QApplication::activeWindow() == dialog; }));
        }
        return dialog;
    }
    void press(SourceDetailsDialog* dialog, QDialogButtonBox::StandardButton which)
    {
        QTest::mouseClick(dialog->findChild<QDialogButtonBox*>()->button(which), Qt::LeftButton);
    }
    // The dialog is gone and typing goes on in the window, which has the focus back: no
    // window manager gives it back here.
    bool closed()
    {
        return waitUntil([&] {
            return window.findChild<SourceDetailsDialog*>() == nullptr
                   && QApplication::activeWindow() == &window;
        });
    }
    // Types `text` into a cell of the contributors' table as a user does: F2, the text, Return.
    void typeInCell(QTableWidget* table, int row, int column, const QString& text)
    {
        table->setFocus();
        table->setCurrentCell(row, column);
        QTest::keyClick(table, Qt::Key_F2);
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_NE(editor, nullptr);
        editor->selectAll();
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
        // The cell takes the text once the key has been handled.
        EXPECT_TRUE(waitUntil([&] { return table->item(row, column)->text() == text; }));
    }
    void typeInField(SourceDetailsDialog* dialog, const char* variable, const QString& text)
    {
        QLineEdit* box = dialog->fields()->box(QString::fromLatin1(variable));
        ASSERT_NE(box, nullptr) << variable;
        box->setFocus();
        box->selectAll();
        if (text.isEmpty())
            QTest::keyClick(box, Qt::Key_Backspace);
        else
            QTest::keyClicks(box, text);
    }
    QString losses(SourceDetailsDialog* dialog) const
    {
        auto* note = dialog->findChild<QLabel*>(QStringLiteral("Losses"));
        return note->isVisible() ? note->text() : QString();
    }

    RecordingMessageBox boxes;
    MainWindow window;
};

TEST_F(SourceDetailsTest, AContributorMovedUpBecomesTheFirstAuthorAndTheFrameFollows)
{
    addBook(DocumentForm::CslJson);
    EXPECT_EQ(frameField("BookAL")->text(), u"Miller"_qs);
    const QByteArray before = document().fingerprint();
    SourceDetailsDialog* dialog = open();
    ASSERT_NE(dialog, nullptr);
    QTableWidget* table = dialog->contributors()->table();
    ASSERT_EQ(table->rowCount(), 3);
    EXPECT_EQ(table->item(1, 1)->text(), u"Chen"_qs);

    // By mouse: Chen up; by keyboard: the editor down and back up again.
    table->setCurrentCell(1, 1);
    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("MoveContributorUp")),
                      Qt::LeftButton);
    EXPECT_EQ(table->item(0, 1)->text(), u"Chen"_qs);
    EXPECT_EQ(table->currentRow(), 0);
    table->setFocus();
    table->setCurrentCell(2, 1);
    QTest::keyClick(table, Qt::Key_Up, Qt::ControlModifier);
    EXPECT_EQ(table->item(1, 1)->text(), u"Ortiz"_qs);
    QTest::keyClick(table, Qt::Key_Down, Qt::ControlModifier);
    EXPECT_EQ(table->item(2, 1)->text(), u"Ortiz"_qs);
    typeInCell(table, 0, 2, u"Bo Wen"_qs);
    EXPECT_EQ(document().fingerprint(), before);  // nothing reaches the document before OK

    press(dialog, QDialogButtonBox::Ok);
    ASSERT_TRUE(closed());
    QJsonObject expected = jsonObject(kBook);
    expected.insert(u"author"_qs, jsonObject(R"({"a":[{"family":"Chen","given":"Bo Wen"},
        {"family":"Miller","given":"Ann"}]})")
                                      .value(u"a"));
    EXPECT_EQ(current().item(), expected);
    EXPECT_EQ(frameField("BookAL")->text(), u"Chen"_qs);
    EXPECT_EQ(frameField("BookAF")->text(), u"B"_qs);
    EXPECT_TRUE(boxes.texts.isEmpty());
}

TEST_F(SourceDetailsTest, CancelLeavesTheDocumentEqualAndAnOkWithoutChangesToo)
{
    addBook(DocumentForm::Structure, nullptr);  // a .QMF source: its frame's fields alone
    QTest::keyClicks(frameField("BookAL"), u"Miller"_qs);
    const QByteArray before = document().fingerprint();

    SourceDetailsDialog* dialog = open();
    ASSERT_NE(dialog, nullptr);
    dialog->findChild<QComboBox*>(QStringLiteral("SourceType"))->setCurrentIndex(0);
    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("AddContributor")),
                      Qt::LeftButton);
    typeInField(dialog, "DOI", u"10.1000/1"_qs);
    press(dialog, QDialogButtonBox::Cancel);
    ASSERT_TRUE(closed());
    EXPECT_EQ(document().fingerprint(), before);

    dialog = open();
    ASSERT_NE(dialog, nullptr);
    press(dialog, QDialogButtonBox::Ok);
    ASSERT_TRUE(closed());
    EXPECT_EQ(document().fingerprint(), before);
    EXPECT_FALSE(current().holdsWholeItem());  // the file still keeps all of it
}

TEST_F(SourceDetailsTest, ADateTypedIsStoredAsCslAndShownAsRead)
{
    addBook(DocumentForm::CslJson);
    SourceDetailsDialog* dialog = open();
    ASSERT_NE(dialog, nullptr);
    auto* reading = dialog->findChild<QLabel*>(QStringLiteral("Reading-issued"));
    EXPECT_EQ(reading->text(), u"Read as: 1998"_qs);
    typeInField(dialog, "issued", u"2019-02-30"_qs);
    EXPECT_EQ(reading->text(), u"\u201c2019-02-30\u201d, not read as a date"_qs);
    typeInField(dialog, "issued", u"Spring 2004"_qs);
    EXPECT_EQ(reading->text(), u"Read as: Spring 2004"_qs);
    // A date the source had no box for gets one.
    auto* choices = dialog->findChild<QComboBox*>(QStringLiteral("FieldChoices"));
    choices->setCurrentIndex(choices->findData(u"original-date"_qs));
    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("AddField")), Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), dialog->fields()->box(u"original-date"_qs));
    QTest::keyClicks(QApplication::focusWidget(), u"c. 1850"_qs);
    // Tab goes from the contributors' buttons to the first box, from the new box to the list.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), u"FieldChoices"_qs);
    dialog->contributors()->table()->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), u"AddContributor"_qs);
    auto* down = dialog->findChild<QPushButton*>(QStringLiteral("MoveContributorDown"));
    down->setFocus();
    QTest::keyClick(down, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), dialog->fields()->box(u"title"_qs));
    EXPECT_EQ(dialog->findChild<QLabel*>(QStringLiteral("Reading-original-date"))->text(),
              u"Read as: circa 1850"_qs);

    press(dialog, QDialogButtonBox::Ok);
    ASSERT_TRUE(closed());
    EXPECT_EQ(current().item().value(u"issued"),
              jsonObject(R"({"date-parts":[[2004]],"season":1})"));
    EXPECT_EQ(current().item().value(u"original-date"),
              jsonObject(R"({"date-parts":[[1850]],"circa":true})"));
    EXPECT_EQ(frameField("BookPY")->text(), u"2004"_qs);
}

TEST_F(SourceDetailsTest, AStructureFilesDialogNamesWhatTheFileCannotKeep)
{
    addBook(DocumentForm::Structure, nullptr);
    QTest::keyClicks(frameField("BookAL"), u"Miller"_qs);
    SourceDetailsDialog* dialog = open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(losses(dialog), QString());

    QTableWidget* table = dialog->contributors()->table();
    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("AddContributor")),
                      Qt::LeftButton);
    typeInCell(table, 1, 1, u"Chen"_qs);
    typeInCell(table, 0, 2, u"Ann"_qs);
    typeInField(dialog, "DOI", u"10.1000/1"_qs);
    auto* types = dialog->findChild<QComboBox*>(QStringLiteral("SourceType"));
    types->setCurrentIndex(types->findData(u"thesis"_qs));
    EXPECT_EQ(losses(dialog), u"A .QMF file cannot keep: 1 more author, DOI, its type (Thesis), "
                              "'Ann' \u2192 'A'."_qs);
    typeInField(dialog, "DOI", QString());
    types->setCurrentIndex(types->findData(u"book"_qs));
    EXPECT_EQ(losses(dialog), u"A .QMF file cannot keep: 1 more author, 'Ann' \u2192 'A'."_qs);
    press(dialog, QDialogButtonBox::Cancel);
    ASSERT_TRUE(closed());

    // A source of a type the file has no kind for is left out whole.
    document().addSource(SourceKind::OtherType,
                         jsonObject(R"({"type":"thesis","title":"Deltas"})"));
    window.showDocument();
    dialog = open("OtherAL");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(losses(dialog), u"A .QMF file cannot keep this source: it is left out: a structure "
                              "file has no place for its type (Thesis)."_qs);
    press(dialog, QDialogButtonBox::Cancel);
    ASSERT_TRUE(closed());

    // A CSL-JSON bibliography keeps everything: no such note.
    addBook(DocumentForm::CslJson);
    dialog = open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(losses(dialog), QString());
    press(dialog, QDialogButtonBox::Cancel);
}

TEST_F(SourceDetailsTest, BadInputIsToldAndLosesNothing)
{
    addBook(DocumentForm::CslJson);
    addBook(DocumentForm::CslJson, R"({"type":"book","title":"Second"})");
    const QByteArray before = document().fingerprint();
    SourceDetailsDialog* dialog = open();
    ASSERT_NE(dialog, nullptr);
    typeInField(dialog, "id", u"miller1998"_qs);
    press(dialog, QDialogButtonBox::Ok);
    EXPECT_EQ(boxes.texts.value(0),
              u"Another source has the citation key \u201cmiller1998\u201d already."_qs);
    typeInField(dialog, "id", u"source1"_qs);  // the key the first source is written with
    press(dialog, QDialogButtonBox::Ok);
    EXPECT_EQ(boxes.texts.size(), 1);  // the first source is cited as "miller1998"
    ASSERT_TRUE(closed());
    EXPECT_EQ(current().item().value(u"id"), u"source1"_qs);
    EXPECT_NE(document().fingerprint(), before);

    dialog = open();
    ASSERT_NE(dialog, nullptr);
    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("AddContributor")),
                      Qt::LeftButton);
    QTableWidget* table = dialog->contributors()->table();
    typeInCell(table, 0, 1, u"Museum"_qs);
    typeInCell(table, 0, 3, u"Van Gogh Museum"_qs);
    press(dialog, QDialogButtonBox::Ok);
    EXPECT_EQ(boxes.texts.value(1),
              u"Contributor 1 has a person's name and an institution's: keep one of them."_qs);
    EXPECT_EQ(window.findChild<SourceDetailsDialog*>(), dialog);  // still open, still typed
    EXPECT_EQ(table->item(0, 3)->text(), u"Van Gogh Museum"_qs);
    press(dialog, QDialogButtonBox::Cancel);
}

TEST_F(SourceDetailsTest, TheEditMenuEntryAndItsKeysTellWhenThereIsNoSource)
{
    auto* entry = window.findChild<QAction*>(QStringLiteral("MnSourceDetails"));
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->text(), u"Source De&tails\u2026"_qs);
    EXPECT_EQ(entry->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_D));
    // Each entry of the Edit menu has a letter of its own, so Alt+E and that letter choose it.
    auto* edit = window.findChild<QMenu*>(QStringLiteral("MnEdit"));
    QStringList letters;
    for (const QAction* action : edit->actions()) {
        const qsizetype at = action->text().indexOf(u'&');
        if (at >= 0)
            letters << action->text().mid(at + 1, 1).toLower();
    }
    EXPECT_EQ(letters.size(), QSet<QString>(letters.begin(), letters.end()).size())
        << letters.join(u' ').toStdString();

    QTest::keyClick(&window, Qt::Key_E, Qt::AltModifier);
    ASSERT_TRUE(waitUntil([&] { return edit->isVisible(); }));
    QTest::keyClick(edit, Qt::Key_T);
    EXPECT_TRUE(waitUntil([&] { return !boxes.texts.isEmpty(); }));
    EXPECT_EQ(boxes.texts, QStringList{QString::fromUtf16(kNoSourceForDetails)});
    EXPECT_EQ(window.findChild<SourceDetailsDialog*>(), nullptr);
}

}  // namespace
