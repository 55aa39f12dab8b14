/*
 * Follows text into a rich text box, by paste or by cursor edits, and out again as paragraphs and
 * runs, as RTF bytes and as a saved file. Each box test gets a new box with the same font, which
 * the expected RTF names. The clipboard is shared by the whole application, so a test that reads
 * from it first puts its own content there.
 */
#include "support/fixtures/file_contents.h"
#include "support/pandoc_reader.h"
#include "support/printers.h"
#include "support/toolkit_doubles.h"
#include "toolkit/clipboard.h"
#include "toolkit/rich_text_box.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>

namespace {

class RichTextBoxTest : public ::testing::Test {
protected:
    RichTextBoxTest()
    {
        QFont font(QStringLiteral("Times New Roman"));
        // RTF counts font size in half points: 9.75 points is 19.5 of them, which comes out as
        // \fs20 in the RTF checked below.
        font.setPointSizeF(9.75);
        box.setFont(font);
    }

    toolkit::RichTextBox box;
};

TEST_F(RichTextBoxTest, PastesPlainTextOnly)
{
    auto* rich = new QMimeData;  // the clipboard owns it
    // Had paste() taken the HTML, "slanted" would come back as an italic run of its own.
    rich->setHtml(QStringLiteral("<i>slanted</i> <b>bold</b>"));
    rich->setText(QStringLiteral("slanted bold"));
    QApplication::clipboard()->setMimeData(rich);
    box.paste();

    const toolkit::RtfDocument content = box.rtfDocument();
    ASSERT_EQ(content.paragraphs.size(), 1);
    EXPECT_EQ(content.paragraphs[0].runs,
              (QList<toolkit::RtfRun>{{QStringLiteral("slanted bold"), false, false}}));
}

TEST_F(RichTextBoxTest, GivesItsContentAsRtfWithFontRunsAndIndent)
{
    box.setPlainText(QStringLiteral("Miller, R. Rivers. Boston."));
    QTextCursor cursor(box.document());
    // "Miller, R. " is 11 characters, so 11 to 17 selects "Rivers" without the full stop after it.
    cursor.setPosition(11);
    cursor.setPosition(17, QTextCursor::KeepAnchor);
    QTextCharFormat italic;
    italic.setFontItalic(true);
    cursor.mergeCharFormat(italic);
    QTextBlockFormat hanging;
    // RTF indents are in twips, 1440 to the inch, so 15 to a pixel at 96 dpi: 500 / 15 is 33.3
    // pixels and must come back as 500. The negative text indent cancels the margin for the first
    // line.
    hanging.setLeftMargin(500 / 15.0);
    hanging.setTextIndent(-500 / 15.0);
    cursor.setBlockFormat(hanging);

    const QByteArray rtf = box.textRtf();
    EXPECT_TRUE(rtf.contains(R"({\f0 \fnil \fcharset0 Times New Roman;})")) << rtf.constData();
    EXPECT_TRUE(rtf.contains(R"(\pard \li500 \fi-500 \plain \f0 \fs20 Miller, R. {\i Rivers}. )"))
        << rtf.constData();
    EXPECT_EQ(pandocHtml(rtf), QStringLiteral("<p>Miller, R. <em>Rivers</em>. Boston.</p>"));
}

TEST_F(RichTextBoxTest, FragmentsOfOneStyleMakeOneRun)
{
    QTextCursor cursor(box.document());
    cursor.insertText(QStringLiteral("ab"));
    QTextCharFormat coloured;
    // The colour makes "cd" a fragment of its own in the document, but the expected run holds only
    // text and two style flags, which are the same for both, so the two must be joined.
    coloured.setForeground(Qt::red);
    cursor.insertText(QStringLiteral("cd"), coloured);
    EXPECT_EQ(box.rtfDocument().paragraphs[0].runs,
              (QList<toolkit::RtfRun>{{QStringLiteral("abcd"), false, false}}));
}

TEST_F(RichTextBoxTest, SavesTheSameBytesReplacingAnOlderFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("entry"));
    QFile older(path);
    ASSERT_TRUE(older.open(QIODevice::WriteOnly));
    // Longer than the new content, so bytes left over from the old file would show in the
    // comparison.
    older.write(QByteArray(4096, 'x'));
    older.close();

    box.setPlainText(QStringLiteral("short"));
    ASSERT_TRUE(box.saveFile(path).saved);
    EXPECT_EQ(fileContents(path), box.textRtf());

    EXPECT_FALSE(box.saveFile(dir.filePath(QStringLiteral("missing/entry"))).saved);
    EXPECT_FALSE(box.saveFile(dir.path()).saved);  // a folder
    EXPECT_EQ(fileContents(path), box.textRtf());
}

TEST(Clipboard, OffersTheRtfUnderTheRichTextTypesAlone)
{
    QClipboard* clipboard = QApplication::clipboard();
    auto* before = new QMimeData;
    before->setText(QStringLiteral("old"));
    before->setHtml(QStringLiteral("<b>old</b>"));
    clipboard->setMimeData(before);

    toolkit::copyRichText(QByteArrayLiteral(R"({\rtf1 x})"));

    const QMimeData* after = clipboard->mimeData();
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(after->formats(),
              (QStringList{QStringLiteral("text/rtf"), QStringLiteral("text/richtext")}));
    EXPECT_EQ(after->data(QStringLiteral("text/rtf")), QByteArrayLiteral(R"({\rtf1 x})"));
    EXPECT_EQ(after->data(QStringLiteral("text/richtext")), QByteArrayLiteral(R"({\rtf1 x})"));
    EXPECT_FALSE(after->hasText());
    EXPECT_FALSE(after->hasHtml());
}

TEST(Clipboard, EmptiesTheClipboardBeforeSettingIt)
{
    // Nothing hands this to copyRichText(), so it has to exist before the call for the calls to be
    // recorded.
    RecordingClipboard clipboard;
    toolkit::copyRichText(QByteArrayLiteral("rtf"));
    EXPECT_EQ(clipboard.calls, (QStringList{QStringLiteral("clear"), QStringLiteral("set")}));
    EXPECT_EQ(clipboard.types, toolkit::richTextMimeTypes());
    EXPECT_EQ(clipboard.data, QByteArrayLiteral("rtf"));
}

}  // namespace
