// The "Edit" frame as the document drives it: one lazily built frame per kind, bound to the
// current slot, typing written straight into the document, and the scroll bar kept inert
// while the list is empty.
#include "quillmere/document/bibliography_document.h"
#include "quillmere/ui/slot_frame.h"
#include "quillmere/ui/source_editor.h"
#include "support/printers.h"
#include "support/toolkit_doubles.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

namespace {

using quillmere::BibliographyDocument;
using quillmere::SlotFrame;
using quillmere::SourceEditor;
using quillmere::SourceKind;

// Drives a SourceEditor through its child widgets and checks both what they show and what the
// document then holds. Adding a source appends it to the list and gives it the next slot of its
// kind; the scroll bar picks a list position, and the editor binds that kind's frame to the
// matching slot. Widgets are looked up by object name below a shown host, so a field can be found
// once its kind's frame has been built. Position counts through the whole list while slot counts
// within one kind, and several tests rely on that difference.
constexpr SourceKind kBook = SourceKind::Book;
constexpr SourceKind kWeb = SourceKind::WebPage;

// The document is declared before the host, so it exists when the editor is constructed and is
// still alive when the host is destroyed along with its children.
class SourceEditorTest : public ::testing::Test {
protected:
    SourceEditorTest()
        : editor(new SourceEditor(document, &host))
    {
        host.resize(700, 300);
        host.show();
    }

    template <typename T = QWidget>
    T* find(const QString& name) const
    {
        // Searches the whole tree below the host and yields null when nothing matches. Callers
        // dereference the result directly, so the named widget must exist by then.
        return host.findChild<T*>(name);
    }
    QLineEdit* field(const QString& name) const { return find<QLineEdit>(name); }
    QScrollBar* scroll() const { return find<QScrollBar>(QStringLiteral("Scroll")); }
    QString positionText() const { return find<QLabel>(QStringLiteral("Label7"))->text(); }
    QList<SlotFrame*> visibleFrames() const
    {
        QList<SlotFrame*> result;
        for (SlotFrame* frame : host.findChildren<SlotFrame*>()) {
            // Frames of other kinds stay in the tree once built, so visibility is what tells the
            // current one apart.
            if (frame->isVisible())
                result << frame;
        }
        return result;
    }
    void type(const QString& name, const QString& text)
    {
        QLineEdit* box = field(name);
        box->setFocus();
        // Sends one key event per character, so length limits and textEdited apply as for a user;
        // setText() would not emit that signal.
        QTest::keyClicks(box, text);
    }

    BibliographyDocument document;
    QWidget host;
    SourceEditor* editor;
};

TEST_F(SourceEditorTest, EachKindGetsOneFrameBuiltWhenFirstShown)
{
    EXPECT_TRUE(host.findChildren<SlotFrame*>().isEmpty());
    // A list that has never held a source reads "0 of 0", unlike one that has been emptied, which
    // reads "1 of 0" in a later test.
    EXPECT_EQ(positionText(), QStringLiteral("0 of 0"));

    editor->addSource(kBook);
    editor->addSource(kBook);
    editor->addSource(kWeb);
    ASSERT_EQ(host.findChildren<SlotFrame*>().size(), 2);
    // ASSERT, because constFirst() below needs a non-empty list.
    ASSERT_EQ(visibleFrames().size(), 1);
    SlotFrame* web = visibleFrames().constFirst();
    EXPECT_EQ(web->objectName(), QStringLiteral("WebPage"));
    EXPECT_EQ(web->title(), QStringLiteral("(Web Page Source)"));
    EXPECT_EQ(web->geometry(), QRect(8, 16, 473, 137));
    EXPECT_TRUE(web->findChild<QPushButton*>(QStringLiteral("WebRMV"))->isVisible());
    EXPECT_EQ(field(QStringLiteral("WebURL"))->text(), QStringLiteral("http://"));
    EXPECT_EQ(positionText(), QStringLiteral("3 of 3"));

    scroll()->setValue(1);  // the second book, slot 1 of the same frame
    ASSERT_EQ(visibleFrames().size(), 1);
    EXPECT_EQ(visibleFrames().constFirst()->objectName(), QStringLiteral("Book"));
    EXPECT_EQ(visibleFrames().constFirst()->boundSlot(), 1);
    EXPECT_EQ(positionText(), QStringLiteral("2 of 3"));
    EXPECT_EQ(host.findChildren<SlotFrame*>().size(), 2);
}

TEST_F(SourceEditorTest, TypingWritesThroughAndSwitchingRebindsWithoutWritingBack)
{
    editor->addSource(kBook);
    type(QStringLiteral("BookAL"), QStringLiteral("Miller"));
    EXPECT_EQ(document.slot(kBook, 0)->text(quillmere::fieldRef(u"BookAL")),
              QStringLiteral("Miller"));

    editor->addSource(kBook);
    EXPECT_EQ(field(QStringLiteral("BookAL"))->text(), QString());  // slot 1 is fresh
    type(QStringLiteral("BookAL"), QStringLiteral("Ng"));

    // Back to slot 0 through the same line edit. If rebinding wrote the box's text back, "Ng"
    // could land in slot 0 or "Miller" in slot 1, so both slots are checked.
    scroll()->setValue(0);
    EXPECT_EQ(field(QStringLiteral("BookAL"))->text(), QStringLiteral("Miller"));
    EXPECT_EQ(document.slot(kBook, 0)->text(quillmere::fieldRef(u"BookAL")),
              QStringLiteral("Miller"));
    EXPECT_EQ(document.slot(kBook, 1)->text(quillmere::fieldRef(u"BookAL")), QStringLiteral("Ng"));
}

TEST_F(SourceEditorTest, CheckBoxesWriteThroughAndShowAGreyedState)
{
    const SourceKind newspaper = SourceKind::Newspaper;
    editor->addSource(newspaper);
    // The pointer stays usable for the whole test because the second newspaper reuses this frame
    // and its check box.
    auto* pages = find<QCheckBox>(QStringLiteral("NewspaperPC"));
    EXPECT_EQ(pages->text(), QStringLiteral("More Than One Page"));
    QTest::mouseClick(pages, Qt::LeftButton);
    EXPECT_EQ(document.slot(newspaper, 0)->checkState(quillmere::fieldRef(u"NewspaperPC")), 1);

    // Slot 1 can be set before any source uses it, and the add that follows must keep the value.
    document.slot(newspaper, 1)
        ->setCheckState(quillmere::fieldRef(u"NewspaperPC"), 2);  // as a loaded file can
    editor->addSource(newspaper);
    // The document stores 1 for checked and 2 for greyed, while Qt has PartiallyChecked as 1 and
    // Checked as 2, so a plain cast between them would swap the two states.
    EXPECT_EQ(pages->checkState(), Qt::PartiallyChecked);
    QTest::mouseClick(pages, Qt::LeftButton);
    EXPECT_EQ(document.slot(newspaper, 1)->checkState(quillmere::fieldRef(u"NewspaperPC")), 1);
    EXPECT_EQ(document.slot(newspaper, 0)->checkState(quillmere::fieldRef(u"NewspaperPC")), 1);
}

TEST_F(SourceEditorTest, SlotZeroOfTheWebPageHasItsOwnRetrievalMonthLabel)
{
    const auto monthLabel = [&] {
        // The prefix stops before the letters in which the two labels differ, so the same lookup
        // finds either one.
        for (QLabel* label : visibleFrames().constFirst()->findChildren<QLabel*>()) {
            if (label->text().startsWith(QStringLiteral("Month of Retr")))
                return label->text();
        }
        return QString();
    };
    editor->addSource(kWeb);
    EXPECT_EQ(monthLabel(), QStringLiteral("Month of Retreival:"));
    EXPECT_EQ(field(QStringLiteral("WebTM"))->accessibleName(),
              QStringLiteral("Month of Retreival:"));
    // The second web page takes slot 1 in the same frame, so the label and the accessible name
    // must both change on rebinding.
    editor->addSource(kWeb);
    EXPECT_EQ(monthLabel(), QStringLiteral("Month of Retrieval:"));
    EXPECT_EQ(field(QStringLiteral("WebTM"))->accessibleName(),
              QStringLiteral("Month of Retrieval:"));
}

TEST_F(SourceEditorTest, FieldsCarryTheirLabelsAsAccessibleNames)
{
    // The add builds the frame; before it, field() would find none of these names.
    editor->addSource(SourceKind::ElectronicPeriodical);
    const struct {
        const char16_t* field;
        const char16_t* name;
    } cases[] = {{u"EPerAL", u"Author's Last Name:"},
                 {u"EPerVN", u"Volume:"},
                 {u"EPerIN", u"Issue:"},
                 {u"EPerPN", u"Page(s):"},
                 {u"EPerURL", u"URL:"}};
    for (const auto& c : cases)
        EXPECT_EQ(field(QString::fromUtf16(c.field))->accessibleName(), QString::fromUtf16(c.name));
}

TEST_F(SourceEditorTest, InitialLimitsHoldWhenTypingAndPasting)
{
    // The kept text shows each limit: one character for BookAF and IntYF, two for EncyPS.
    const struct {
        SourceKind kind;
        const char16_t* field;
        const char16_t* typed;
        const char16_t* kept;
    } cases[] = {
        {kBook, u"BookAF", u"RX", u"R"},
        {SourceKind::Interview, u"IntYF", u"JQ", u"J"},
        {SourceKind::PrintedEncyclopedia, u"EncyPS", u"WIS", u"WI"},
    };
    for (const auto& c : cases) {
        const QString name = QString::fromUtf16(c.field);
        editor->addSource(c.kind);
        type(name, QString::fromUtf16(c.typed));
        EXPECT_EQ(field(name)->text(), QString::fromUtf16(c.kept)) << name.toStdString();

        QLineEdit* box = field(name);
        // The box is full after typing, so it has to be emptied before a paste can insert
        // anything.
        box->clear();
        QApplication::clipboard()->setText(QString::fromUtf16(c.typed));
        box->paste();
        EXPECT_EQ(box->text(), QString::fromUtf16(c.kept)) << name.toStdString();
        // The document must hold the shortened text as well, not the whole clipboard content.
        EXPECT_EQ(document.slot(*document.currentSource()).text(*quillmere::findField(name)),
                  QString::fromUtf16(c.kept));
    }
}

TEST_F(SourceEditorTest, RemoveButtonsRemoveTheCurrentSource)
{
    editor->addSource(kBook);
    editor->addSource(kWeb);
    editor->addSource(kBook);
    // The list is book, web page, book, so position 1 is the web page, whose own button is clicked
    // next.
    scroll()->setValue(1);
    QTest::mouseClick(find<QPushButton>(QStringLiteral("WebRMV")), Qt::LeftButton);
    EXPECT_EQ(document.count(), 2);
    // Removing position 1 selects the entry before it: position 0, the first book in slot 0. The
    // maximum is the last position, so two sources give 1.
    EXPECT_EQ(positionText(), QStringLiteral("1 of 2"));
    EXPECT_EQ(visibleFrames().constFirst()->boundSlot(), 0);
    EXPECT_EQ(scroll()->maximum(), 1);
    EXPECT_EQ(scroll()->value(), 0);
}

TEST_F(SourceEditorTest, AnEmptiedListLeavesTheScrollBarInertAndTheNextAddStartsAtZero)
{
    // The spy is attached before the first add so that it records every value emitted, including
    // ones that are gone again by the time value() is read.
    QSignalSpy values(scroll(), &QScrollBar::valueChanged);
    editor->addSource(kBook);
    QTest::mouseClick(find<QPushButton>(QStringLiteral("Command17")), Qt::LeftButton);

    EXPECT_EQ(positionText(), QStringLiteral("1 of 0"));
    EXPECT_TRUE(visibleFrames().isEmpty());
    EXPECT_FALSE(scroll()->isEnabled());
    // With no sources, count - 1 would be -1; the range has to stay at 0 to 0.
    EXPECT_EQ(scroll()->minimum(), 0);
    EXPECT_EQ(scroll()->maximum(), 0);
    for (const QList<QVariant>& change : values)
        EXPECT_GE(change.at(0).toInt(), 0);
    // Up steps a scroll bar towards its minimum, so this would show a position below zero if one
    // could be reached.
    QTest::keyClick(scroll(), Qt::Key_Up);
    EXPECT_EQ(scroll()->value(), 0);

    editor->addSource(kWeb);
    EXPECT_EQ(positionText(), QStringLiteral("1 of 1"));
    EXPECT_TRUE(scroll()->isEnabled());
    EXPECT_EQ(scroll()->minimum(), 0);
    EXPECT_EQ(document.currentPosition(), 0);
    ASSERT_EQ(visibleFrames().size(), 1);
    EXPECT_EQ(visibleFrames().constFirst()->objectName(), QStringLiteral("WebPage"));
    // The spy has kept collecting, so this pass also covers the values emitted by the add after
    // the list was emptied.
    for (const QList<QVariant>& change : values)
        EXPECT_GE(change.at(0).toInt(), 0);
}

TEST_F(SourceEditorTest, AFullKindIsReportedInAMessageBox)
{
    RecordingMessageBox boxes;
    // A kind holds 15 sources: passes 0 to 14 fill it and the sixteenth add is refused with a
    // single message, leaving the position on the last book.
    for (int i = 0; i < 16; ++i)
        editor->addSource(kBook);
    EXPECT_EQ(boxes.texts, QStringList{quillmere::kKindFullMessage.toString()});
    EXPECT_EQ(positionText(), QStringLiteral("15 of 15"));
}

}  // namespace
