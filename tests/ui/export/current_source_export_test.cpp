/*
 * Runs CurrentSourceExport against a real text box: a test adds sources to a bibliography
 * document, previewTick() writes the current source's line into the box, and copyBibliography()
 * and saveThisSourceToTextFile() pass the box's RTF to the clipboard or a file. The tests call the
 * tick themselves, so a changed document is checked after the next call. Doubles answer the file
 * dialog and record the message boxes; an answer is queued before the call that opens the dialog.
 * Where plain text says too little, the RTF is read back through pandoc or compared as bytes.
 */
#include "support/fixtures/file_contents.h"
#include "support/fixtures/slot_fixture.h"

#include "quillmere/document/bibliography_document.h"
#include "quillmere/ui/export/current_source_export.h"
#include "support/pandoc_reader.h"
#include "support/printers.h"
#include "support/toolkit_doubles.h"
#include "support/wait_until.h"
#include "toolkit/rich_text_box.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QMimeData>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>

namespace {

// Each stretch of the preview's one paragraph with its style: "i" italic, "u" underline,
// "-" plain.
QStringList styledStretches(const QTextDocument& document)
{
    QStringList result;
    // Neighbouring characters of equal format form one fragment, so the list also shows where a
    // style starts and stops. document.begin() is the first block: later paragraphs are not
    // visited, and an empty block gives an empty list.
    for (auto it = document.begin().begin(); !it.atEnd(); ++it) {
        const QTextCharFormat format = it.fragment().charFormat();
        // Italic is asked first, so text that is both italic and underlined counts as "i".
        const QString mark = format.fontItalic()      ? QStringLiteral("i")
                             : format.fontUnderline() ? QStringLiteral("u")
                                                      : QStringLiteral("-");
        result << mark + u':' + it.fragment().text();
    }
    return result;
}

// The exporter is built from the document and the preview, so both are declared before it and
// destroyed after it. The doubles belong to the fixture, which gives each test empty records to
// count from.
class CurrentSourceExportTest : public ::testing::Test {
protected:
    void add(quillmere::SourceKind kind, const std::vector<QStringView>& fields)
    {
        // Each field is written as name=value, and blanks in the value are kept. The source added
        // last becomes the current one, the one the next tick shows.
        addFilledSource(document, kind, fields);
    }

    QString savedPath(const QString& name) const { return dir.filePath(name); }

    quillmere::BibliographyDocument document;
    toolkit::RichTextBox preview;
    quillmere::CurrentSourceExport exporter{document, preview, nullptr};
    QTemporaryDir dir;
    RecordingMessageBox messages;
    ScriptedFileDialog dialogs;
};

// One value for each part of the line: author, initial, year, title, place and publisher give
// "Miller, R. (1998). Rivers of the North. Boston: Harbor Press."
const std::vector<QStringView> kBook = {u"BookAL=Miller", u"BookAF=R",
                                        u"BookPY=1998",   u"BookT=Rivers of the North",
                                        u"BookPC=Boston", u"BookPN=Harbor Press"};

TEST_F(CurrentSourceExportTest, TickShowsTheLineInTheBaseFontWithItsRunAndIndent)
{
    add(quillmere::SourceKind::Book, kBook);
    exporter.previewTick();

    EXPECT_EQ(preview.toPlainText(),
              QStringLiteral("Miller, R. (1998). Rivers of the North. Boston: Harbor Press."));
    // The full stop after the title belongs to the plain stretch that follows; the italic run ends
    // with the title's last letter.
    EXPECT_EQ(styledStretches(*preview.document()),
              (QStringList{QStringLiteral("-:Miller, R. (1998). "),
                           QStringLiteral("i:Rivers of the North"),
                           QStringLiteral("-:. Boston: Harbor Press.")}));
    const QFont font = preview.document()->defaultFont();
    EXPECT_EQ(font.family(), QStringLiteral("Times New Roman"));
    // 9.75 points are 19.5 half-points. RTF counts sizes in half-points, which is why the exported
    // bytes are expected to say \fs20 and not the exact size.
    EXPECT_EQ(font.pointSizeF(), 9.75);
    EXPECT_FALSE(font.bold() || font.italic());
    const QTextBlockFormat block = preview.document()->begin().blockFormat();
    // The margins are in pixels, and at 96 to the inch a pixel is 15 twips: 500 twips are 33.33
    // pixels, and rounding the product brings back 500. The negative first-line indent cancels the
    // margin, so the first line starts at the edge and the others hang. The copied RTF has the
    // same pair as \li500 \fi-500.
    EXPECT_EQ(qRound(block.leftMargin() * 15), 500);
    EXPECT_EQ(qRound(block.textIndent() * 15), -500);
    EXPECT_FALSE(preview.textCursor().hasSelection());
}

TEST_F(CurrentSourceExportTest, IdleTicksLeaveTheBoxUntouchedAndTypingIsReplaced)
{
    add(quillmere::SourceKind::CdRom, {u"CDAL=Gray", u"CDJT=Marine Notes", u"CDVN=5"});
    exporter.previewTick();
    // contentsChange is also emitted when text is replaced by the same text or only its format
    // changes, so a count of 0 shows that the ticks wrote nothing, not just that the result looks
    // the same.
    QSignalSpy changes(preview.document(), &QTextDocument::contentsChange);
    exporter.previewTick();
    exporter.previewTick();
    EXPECT_EQ(changes.count(), 0);

    // The edit goes into the box's document and leaves the bibliography as it was. A tick that
    // looked at the bibliography alone would miss it.
    QTextCursor typing(preview.document());
    typing.movePosition(QTextCursor::End);
    typing.insertText(QStringLiteral(" typed"));
    exporter.previewTick();
    EXPECT_FALSE(preview.toPlainText().endsWith(QStringLiteral("typed")));
    // Entry 1 is the stretch after the plain author part. For this kind the run is underlined and
    // takes in the volume and the comma after it, not just the title.
    EXPECT_EQ(styledStretches(*preview.document())[1], QStringLiteral("u:Marine Notes, 5,"));
}

// Idle ticks skip the work when nothing has changed since the last one: each change that
// must still reach the box, after a few idle ticks.
TEST_F(CurrentSourceExportTest, AfterIdleTicksEachChangeStillReachesTheBox)
{
    add(quillmere::SourceKind::Book, kBook);
    add(quillmere::SourceKind::Book, {u"BookAL=Gray"});
    // The first of the three ticks may write; the other two find nothing to do and leave the
    // exporter in its idle state before the next change.
    const auto idle = [&] {
        for (int i = 0; i < 3; ++i)
            exporter.previewTick();
    };
    idle();
    EXPECT_TRUE(preview.toPlainText().startsWith(QStringLiteral("Gray")));

    // Slot 1 is the second book, counted from 0, and it is the current source. Its position stays
    // the same, so the new field text is the sole sign of a change.
    document.slot(quillmere::SourceKind::Book, 1)
        ->setText(quillmere::fieldRef(u"BookAL"), QStringLiteral("Grey"));
    idle();
    EXPECT_TRUE(preview.toPlainText().startsWith(QStringLiteral("Grey")));

    // The opposite case: no field changes, only which source is current.
    document.goTo(0);
    idle();
    EXPECT_TRUE(preview.toPlainText().startsWith(QStringLiteral("Miller")));

    // Styling alone, as a paste of formatted text could leave it.
    QTextCursor all(preview.document());
    // Merging adds the underline and keeps the italics, and the characters stay the same.
    // Comparing plain text would find no difference here, so the tick has to notice the format as
    // well.
    all.select(QTextCursor::Document);
    QTextCharFormat underline;
    underline.setFontUnderline(true);
    all.mergeCharFormat(underline);
    idle();
    EXPECT_EQ(styledStretches(*preview.document()),
              (QStringList{QStringLiteral("-:Miller, R. (1998). "),
                           QStringLiteral("i:Rivers of the North"),
                           QStringLiteral("-:. Boston: Harbor Press.")}));
}

TEST_F(CurrentSourceExportTest, NoStyleCarriesOverToAKindWithoutARun)
{
    add(quillmere::SourceKind::Book, kBook);
    add(quillmere::SourceKind::WebPage, {u"WebT=Rivers of the North"});
    add(quillmere::SourceKind::Interview, {u"IntIF=Rivers"});
    add(quillmere::SourceKind::Email, {u"EmailRA=Rivers"});
    // Positions 1, 2 and 3 are the web page, the interview and the e-mail. Going back to the book
    // each time puts an italic run into the box first; without that step there would be no style
    // that could carry over.
    for (int position : {1, 2, 3}) {
        document.goTo(0);
        exporter.previewTick();
        document.goTo(position);
        exporter.previewTick();
        // One plain stretch holding the whole line: any leftover style would split it or change
        // its mark.
        EXPECT_EQ(styledStretches(*preview.document()),
                  QStringList{QStringLiteral("-:") + preview.toPlainText()});
    }
}

// pandoc folds runs of blanks, so the blanks of a new web page are checked on the bytes.
TEST_F(CurrentSourceExportTest, ExportCarriesBlanksAsTheyStand)
{
    add(quillmere::SourceKind::WebPage, {u"WebAL= Garcia "});
    exporter.previewTick();
    // The first blank after \fs20 ends the control word and is not text; the second is the blank
    // typed before Garcia. The blank typed after the name stands before the comma.
    EXPECT_TRUE(preview.textRtf().contains(
        R"(\fs20  Garcia , . (,  ). . Retrieved  ,  from http://\par })"))
        << preview.textRtf().constData();
}

TEST_F(CurrentSourceExportTest, WithoutASourceThePreviewKeepsWhatItHeld)
{
    exporter.previewTick();
    EXPECT_TRUE(preview.toPlainText().isEmpty());

    add(quillmere::SourceKind::Book, kBook);
    exporter.previewTick();
    // The RTF is kept rather than the plain text, so that a lost style or indent would show too.
    // Removing the only book leaves the document without a current source, and the tick then does
    // not clear the box.
    const QByteArray shown = preview.textRtf();
    document.removeCurrent();
    exporter.previewTick();
    EXPECT_EQ(preview.textRtf(), shown);
}

TEST_F(CurrentSourceExportTest, CopyPutsThePreviewsRtfAloneOnTheClipboard)
{
    add(quillmere::SourceKind::Book, kBook);
    exporter.previewTick();
    exporter.copyBibliography();

    const QMimeData* copied = QApplication::clipboard()->mimeData();
    ASSERT_NE(copied, nullptr);
    // The whole list is compared: there is no text/plain beside the RTF, so a program that pastes
    // from here is offered the formatted line alone. This test reads the application's real
    // clipboard, not the recording one.
    EXPECT_EQ(copied->formats(),
              (QStringList{QStringLiteral("text/rtf"), QStringLiteral("text/richtext")}));
    const QByteArray rtf = copied->data(QStringLiteral("text/rtf"));
    EXPECT_EQ(rtf, preview.textRtf());
    EXPECT_TRUE(rtf.contains(R"(\fcharset0 Times New Roman;)"));
    EXPECT_TRUE(rtf.contains(R"(\li500 \fi-500 )"));
    EXPECT_TRUE(rtf.contains(R"(\fs20 )"));
    EXPECT_EQ(pandocHtml(rtf), QStringLiteral("<p>Miller, R. (1998). <em>Rivers of the North</em>. "
                                              "Boston: Harbor Press.</p>"));
}

TEST_F(CurrentSourceExportTest, CopyWithoutASourceExportsTheEmptyPreview)
{
    RecordingClipboard clipboard;
    exporter.copyBibliography();
    // The old content is cleared before the new is set, even when there is no source to export.
    EXPECT_EQ(clipboard.calls, (QStringList{QStringLiteral("clear"), QStringLiteral("set")}));
    EXPECT_EQ(clipboard.data, preview.textRtf());
    // An empty preview still gives RTF that pandoc can read, with no paragraph in it.
    EXPECT_EQ(pandocHtml(clipboard.data), QString());
}

TEST_F(CurrentSourceExportTest, SaveWritesTheClipboardsBytesToTheChosenPathAndConfirms)
{
    add(quillmere::SourceKind::CdRom, {u"CDJT=Marine Notes", u"CDVN=5"});
    exporter.previewTick();
    RecordingClipboard clipboard;
    exporter.copyBibliography();

    const QString path = savedPath(QStringLiteral("entry"));  // no extension is added
    dialogs.answer(path);
    exporter.saveThisSourceToTextFile();

    // Save writes the same bytes that copy put on the clipboard, so the two exports of one preview
    // cannot drift apart.
    EXPECT_EQ(fileContents(path), clipboard.data);
    // The checks below index the list, so a missing request has to end the test here.
    ASSERT_EQ(dialogs.requests.size(), 1);
    EXPECT_EQ(dialogs.requests[0].mode, toolkit::DialogMode::Save);
    EXPECT_EQ(dialogs.requests[0].nameFilters,
              (QStringList{QStringLiteral("Rich Text Format (*.rtf)"),
                           QStringLiteral("Text File (*.txt)")}));
    EXPECT_EQ(messages.texts,
              QStringList{QStringLiteral(
                  "Current Source Outputed, Open With Wordpad(TM) only! Click Start, All "
                  "Programs, Accessories, WordPad. You May Then Copy It Into Word(TM)")});

    // The next use proposes the last path and replaces the file without asking.
    document.slot(quillmere::SourceKind::CdRom, 0)
        ->setText(quillmere::fieldRef(u"CDVN"), QStringLiteral("6"));
    // The tick has to run before the second save, because the file takes its content from the box
    // and not from the changed slot.
    exporter.previewTick();
    dialogs.answer(path);
    exporter.saveThisSourceToTextFile();
    EXPECT_EQ(dialogs.requests[1].proposedName, path);
    EXPECT_EQ(fileContents(path), preview.textRtf());
    EXPECT_EQ(messages.texts.size(), 2);
}

TEST_F(CurrentSourceExportTest, CancelSavesNothingAndAFailedWriteSaysWhy)
{
    add(quillmere::SourceKind::Book, kBook);
    exporter.previewTick();
    const QString path = savedPath(QStringLiteral("entry.txt"));
    dialogs.answer(path);
    exporter.saveThisSourceToTextFile();
    // This first save leaves a file and a remembered name behind. Its bytes are kept for the
    // comparison at the end, and its confirmation is cleared so that the later checks see new
    // messages alone.
    const QByteArray saved = fileContents(path);
    messages.texts.clear();

    dialogs.answer(std::nullopt);  // Cancel, with a name remembered from the last use
    exporter.saveThisSourceToTextFile();
    EXPECT_TRUE(messages.texts.isEmpty());

    // Instead of the success message, the reason.
    const QString missing = savedPath(QStringLiteral("no such folder/entry.txt"));
    dialogs.answer(missing);
    exporter.saveThisSourceToTextFile();
    EXPECT_EQ(messages.texts,
              QStringList{u"The current source could not be saved to\n    "_qs + missing
                          + u"\nReason: No such file or directory\n\n"
                            "A file that was there before is unchanged."_qs});
    // The failed save went to another path, so the earlier file must still hold its bytes, and the
    // missing folder must not have been created on the way.
    EXPECT_EQ(fileContents(path), saved);
    EXPECT_FALSE(QFile::exists(savedPath(QStringLiteral("no such folder"))));
}

// A loaded file can hold line ends in a field. The box makes a CR LF pair one paragraph
// break, which must not move the styled run off the title.
TEST_F(CurrentSourceExportTest, LineEndsInAFieldDoNotMoveTheRun)
{
    // The author has 8 characters, but the box keeps CR LF as one break and holds 7. A run placed
    // by counting the field's characters would start one place late, at the "i" of Rivers.
    add(quillmere::SourceKind::Book, {u"BookAL=A\r\nB\rC\nD", u"BookT=Rivers"});
    exporter.previewTick();
    // Each of the three line ends starts a new paragraph, and the last one carries the rest of the
    // line. Fields left empty still leave their punctuation.
    EXPECT_EQ(pandocHtml(preview.textRtf()),
              QStringLiteral("<p>A</p>\n<p>B</p>\n<p>C</p>\n<p>D, . (). <em>Rivers</em>. : .</p>"));

    // The box holds what the tick would write, so the next tick leaves it alone.
    QSignalSpy changes(preview.document(), &QTextDocument::contentsChange);
    // If the tick compared the box with the field's own characters, the folded CR LF would never
    // match and the box would be rewritten on every tick.
    exporter.previewTick();
    EXPECT_EQ(changes.count(), 0);
}

// Formatting comes from the writer alone: a field group typed into a title is text.
TEST_F(CurrentSourceExportTest, RtfTypedIntoAFieldComesBackAsTyped)
{
    const QString field =
        QStringLiteral(R"({\field{\*\fldinst{HYPERLINK "http://x.example/"}}{\fldrslt{click}}})");
    document.addSource(quillmere::SourceKind::Book);
    document.slot(quillmere::SourceKind::Book, 0)->setText(quillmere::fieldRef(u"BookT"), field);
    // The doubled backslash is one in the field: \par has to come back as four characters and must
    // not start a paragraph.
    document.slot(quillmere::SourceKind::Book, 0)
        ->setText(quillmere::fieldRef(u"BookAL"), QStringLiteral(u"\u00c9mile \\par"));
    // The euro sign and the curly quotes lie outside Latin-1, and RTF is written in ASCII, so they
    // survive only if the writer escapes them.
    document.slot(quillmere::SourceKind::Book, 0)
        ->setText(quillmere::fieldRef(u"BookPN"), QStringLiteral(u"\u20ac \u201cq\u201d"));
    exporter.previewTick();
    const QString html = pandocHtml(preview.textRtf());
    EXPECT_EQ(html, QStringLiteral(u"<p>\u00c9mile \\par, . (). <em>") + field
                        + QStringLiteral(u"</em>. : \u20ac \u201cq\u201d.</p>"));
}

// A preview inside a window still to be shown is given its face once the window has been
// painted, or before a line is written into it, whichever comes first.
TEST(CurrentSourceExportInAWindow, ThePreviewTakesItsFaceAfterTheFirstPaintOrWithItsFirstLine)
{
    // 9.75 has an exact binary form, so comparing with == is sound here.
    auto hasPreviewFace = [](const toolkit::RichTextBox& box) {
        const QFont font = box.document()->defaultFont();
        return font.family() == u"Times New Roman" && font.pointSizeF() == 9.75;
    };
    quillmere::BibliographyDocument document;
    QWidget shown;
    // Declared after its parent, the box is destroyed first and takes itself off the parent's list
    // of children; the other way round the parent would delete an object on the stack.
    toolkit::RichTextBox painted(&shown);
    quillmere::CurrentSourceExport paintedExport{document, painted, nullptr};
    shown.show();
    // The document is still empty, so no line is written and the face can come only from showing
    // the window.
    EXPECT_TRUE(waitUntil([&] { return hasPreviewFace(painted); }));

    QWidget hidden;
    toolkit::RichTextBox written(&hidden);
    quillmere::CurrentSourceExport writtenExport{document, written, nullptr};
    // This window is never shown, so the face has to come with the written line.
    addFilledSource(document, quillmere::SourceKind::Book, kBook);
    writtenExport.previewTick();
    EXPECT_TRUE(hasPreviewFace(written));
}

}  // namespace
