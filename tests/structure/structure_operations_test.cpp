/*
 * Drives the save and load commands from the file dialog's answer to the bytes on disk, the
 * window's caption and the messages shown. Tests queue dialog answers before the commands that use
 * them, then inspect files in a temporary directory. The state that links the commands is the file
 * name last taken from the dialog, to which saveStructure writes without asking. A failed save as
 * still takes over the new name, while a failed load keeps the old one and shows no message.
 */
#include "document/recording_view.h"
#include "quillmere/structure/structure_reader.h"
#include "quillmere/ui/files/structure_operations.h"
#include "structure_fixtures.h"
#include "support/printers.h"
#include "support/special_files.h"
#include "support/toolkit_doubles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <thread>

using namespace quillmere;
using namespace structure_fixtures;

namespace {

const QString kUntitled = QStringLiteral("Quillmere 2.0 - Untitled*");

// Records what the commands do to their window. It starts untitled with saving disabled, and
// nothing turns saving off again, so a test that expects it disabled needs a fresh window.
class FakeWindow final : public WindowFileBinding {
public:
    QString caption() const { return m_caption; }
    void setCaption(const QString& caption) override { m_caption = caption; }
    bool saveStructureEnabled() const { return m_enabled; }
    void enableSaveStructure() override { m_enabled = true; }

private:
    QString m_caption = kUntitled;
    bool m_enabled = false;
};

// A file that cannot be opened gives an empty array, the same as an empty file, so a comparison of
// two results means something only once a save is known to have succeeded.
QByteArray contentsOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A failed ASSERT leaves this helper but not the test that called it. The file is closed on
// return, so the bytes are on disk before a load opens it.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The order of the members matters: the view and the operations are built from the document and
// the window, so those come first and are destroyed last. The dialog and message doubles are not
// passed to the operations, yet receive their requests, and so must exist before a command runs.
class StructureOperationsTest : public ::testing::Test {
protected:
    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }

    QTemporaryDir dir;
    BibliographyDocument document;
    RecordingView view{document};
    FakeWindow window;
    ScriptedFileDialog dialog;
    RecordingMessageBox messages;
    StructureOperations operations{document, window, nullptr};
};

TEST_F(StructureOperationsTest, SaveAsWritesAWholeFileAndBindsTheWindowToIt)
{
    document.addSource(1);
    dialog.answer(path("essay"));   // typed without an extension: saved as typed
    EXPECT_EQ(operations.saveStructureAs(), SaveOutcome::Saved);

    ASSERT_EQ(dialog.requests.size(), 1);
    EXPECT_EQ(dialog.requests[0].mode, toolkit::DialogMode::Save);
    const QStringList filters{QStringLiteral("Quillmere File (*.QMF)")};
    EXPECT_EQ(dialog.requests[0].nameFilters, filters);
    // 2000 records of 128 bytes, whatever the document holds.
    EXPECT_EQ(contentsOf(path("essay")).size(), 256000);
    EXPECT_EQ(window.caption(), QStringLiteral("Quillmere 2.0 - essay"));
    EXPECT_TRUE(window.saveStructureEnabled());
    EXPECT_EQ(operations.documentFileName(), path("essay"));
    EXPECT_TRUE(messages.texts.isEmpty());
    // The directory holds the named file alone, so the save leaves no helper file beside it.
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files) == QStringList{QStringLiteral("essay")});
}

TEST_F(StructureOperationsTest, CancelledSaveAsChangesNothing)
{
    dialog.answer(std::nullopt);
    EXPECT_EQ(operations.saveStructureAs(), SaveOutcome::Cancelled);
    EXPECT_EQ(window.caption(), kUntitled);
    EXPECT_FALSE(window.saveStructureEnabled());
    EXPECT_TRUE(operations.documentFileName().isEmpty());
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

TEST_F(StructureOperationsTest, SaveStructureWritesTheSameRecordsToTheLastFileNamed)
{
    document.addSource(4);
    // Both answers are queued at once and used up in this order, one by each save as.
    dialog.answer(path("a.QMF"));
    dialog.answer(path("b.QMF"));
    ASSERT_EQ(operations.saveStructureAs(), SaveOutcome::Saved);
    ASSERT_EQ(operations.saveStructureAs(), SaveOutcome::Saved);
    // The dialog proposes the name it handed out last.
    EXPECT_EQ(dialog.requests[1].proposedName, path("a.QMF"));
    EXPECT_EQ(window.caption(), QStringLiteral("Quillmere 2.0 - b.QMF"));

    const QByteArray firstB = contentsOf(path("b.QMF"));
    // The bytes depend on the document and not on the file's name, so two saves without an edit
    // between them are equal.
    EXPECT_EQ(firstB, contentsOf(path("a.QMF")));
    document.slot(4, 0)->setText(u"MagAT", QStringLiteral("Changed"));
    EXPECT_EQ(operations.saveStructure(), SaveOutcome::Saved);
    EXPECT_EQ(dialog.requests.size(), 2);   // no dialog
    EXPECT_EQ(window.caption(), QStringLiteral("Quillmere 2.0 - b.QMF"));
    EXPECT_NE(contentsOf(path("b.QMF")), firstB);
    EXPECT_TRUE(contentsOf(path("b.QMF")).contains("Changed"));
    EXPECT_FALSE(contentsOf(path("a.QMF")).contains("Changed"));
}

TEST_F(StructureOperationsTest, OverLongTextStopsSaveAsButIsShortenedBySaveStructure)
{
    document.addSource(2);
    dialog.answer(path("a.QMF"));
    ASSERT_EQ(operations.saveStructureAs(), SaveOutcome::Saved);
    const QByteArray before = contentsOf(path("a.QMF"));

    // 7 + 118 = 125 characters, one over the limit of 124.
    const QString longUrl = QStringLiteral("http://") + QString(118, u'u');   // 125 characters
    document.slot(2, 0)->setText(u"WebURL", longUrl);
    document.slot(7, 1)->setText(u"EPerPD", QString(130, u'd'));
    dialog.answer(path("b.QMF"));
    EXPECT_EQ(operations.saveStructureAs(), SaveOutcome::Failed);
    // The length is judged before the target is created, so a refused save leaves no empty file.
    EXPECT_FALSE(QFile::exists(path("b.QMF")));
    EXPECT_EQ(window.caption(), QStringLiteral("Quillmere 2.0 - a.QMF"));
    EXPECT_EQ(operations.documentFileName(), path("b.QMF"));   // taken from the dialog
    ASSERT_EQ(messages.texts.size(), 1);
    EXPECT_TRUE(messages.texts[0].contains(QStringLiteral("Web Page 1, URL")));
    // The two publication-day blocks are one field to the user.
    EXPECT_EQ(messages.texts[0].count(QStringLiteral("Electronic Periodical 2, Publication Day")),
              1);

    EXPECT_EQ(operations.saveStructure(), SaveOutcome::Saved);
    const QByteArray saved = contentsOf(path("b.QMF"));
    ASSERT_EQ(saved.size(), 256000);
    // The whole record is compared: 4 header bytes and 124 characters fill all 128, which leaves
    // no filler.
    EXPECT_EQ(recordOf(saved, 639), textRecord(longUrl.left(124).toLatin1()));
    EXPECT_EQ(recordOf(saved, 1284 + 1), textRecord(QByteArray(124, 'd')));
    // Tag 8 marks a text. Finding it at the start of record 504 shows that the shortened texts did
    // not shift their neighbours.
    EXPECT_EQ(wordAt(saved, 504 * kRecordSize), 8u);   // the records around it as usual
    ASSERT_EQ(messages.texts.size(), 2);
    EXPECT_TRUE(messages.texts[1].contains(QStringLiteral("shortened")));
    EXPECT_EQ(contentsOf(path("a.QMF")), before);
}

TEST_F(StructureOperationsTest, CharactersOutsideTheCodePageAreSavedAsQuestionMarksAndNamed)
{
    document.addSource(9);
    document.slot(9, 0)->setText(u"IntIL", QStringLiteral("Dvo\u0159\u00e1k"));
    dialog.answer(path("a.QMF"));
    // Unlike a text that is too long, a character that cannot be stored does not stop save as; the
    // file is written and a message names the field.
    EXPECT_EQ(operations.saveStructureAs(), SaveOutcome::Saved);
    // The code page has the single byte E1 for the accented a but nothing for the r with caron.
    // Six letters thus give six bytes, ten with the header.
    EXPECT_EQ(recordOf(contentsOf(path("a.QMF")), 1569).left(10), textRecord("Dvo?\xe1k"));
    ASSERT_EQ(messages.texts.size(), 1);
    EXPECT_TRUE(messages.texts[0].contains(QStringLiteral("Interview 1, Last Name of Person")));
    EXPECT_TRUE(messages.texts[0].contains(QStringLiteral("\"?\"")));
}

TEST_F(StructureOperationsTest, FailedSaveAsKeepsTheOldCaptionAndRedirectsSaveStructure)
{
    dialog.answer(path("a.QMF"));
    ASSERT_EQ(operations.saveStructureAs(), SaveOutcome::Saved);
    // The directory does not exist yet, so the file cannot be created.
    dialog.answer(path("missing/b.QMF"));
    EXPECT_EQ(operations.saveStructureAs(), SaveOutcome::Failed);
    EXPECT_EQ(window.caption(), QStringLiteral("Quillmere 2.0 - a.QMF"));
    ASSERT_EQ(messages.texts.size(), 1);
    EXPECT_TRUE(messages.texts[0].contains(QStringLiteral("b.QMF")));

    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("missing")));
    // The name from the failed save as is still in force, so once the directory exists this writes
    // there without a dialog.
    EXPECT_EQ(operations.saveStructure(), SaveOutcome::Saved);
    EXPECT_EQ(contentsOf(path("missing/b.QMF")).size(), 256000);
}

TEST_F(StructureOperationsTest, LoadReplacesTheDocumentAndBindsTheWindow)
{
    BibliographyDocument saved;
    fillEverySource(saved);
    // A second set of commands with its own file name but the same window and dialog. Its save
    // changes the shared caption, which is why the caption is reset before the load under test.
    StructureOperations saver{saved, window, nullptr};
    dialog.answer(path("full.QMF"));
    ASSERT_EQ(saver.saveStructureAs(), SaveOutcome::Saved);
    window.setCaption(kUntitled);

    document.slot(7, 3)->setText(u"EPerPN", QStringLiteral("p. 4"));
    dialog.answer(path("full.QMF"));
    EXPECT_TRUE(operations.loadStructure());
    EXPECT_EQ(dialog.requests.last().mode, toolkit::DialogMode::Open);
    EXPECT_EQ(window.caption(), QStringLiteral("Quillmere 2.0 - full.QMF"));
    EXPECT_TRUE(window.saveStructureEnabled());
    EXPECT_EQ(operations.documentFileName(), path("full.QMF"));
    EXPECT_EQ(document.count(), 150);
    EXPECT_EQ(document.slot(10, 14)->text(u"EmailRA"), fieldText(10, 14, u"EmailRA"));
    EXPECT_EQ(document.slot(7, 3)->text(u"EPerPN"), QStringLiteral("p. 4"));
    // The window's view still follows the document.
    EXPECT_EQ(view.positionText, QStringLiteral("38 of 150"));
    ASSERT_TRUE(view.shownFrame.has_value());
    EXPECT_EQ(view.shownFrame->kind, saved.currentSource().kind);
    EXPECT_EQ(view.maximum, 149);
    EXPECT_EQ(view.value_, 37);
    EXPECT_TRUE(messages.texts.isEmpty());
}

TEST_F(StructureOperationsTest, FailedLoadChangesNothingAndSaysNothing)
{
    document.addSource(1);
    dialog.answer(path("a.QMF"));
    ASSERT_EQ(operations.saveStructureAs(), SaveOutcome::Saved);
    QByteArray damaged = contentsOf(path("a.QMF"));
    // The record of the source count now holds a text that is no number, which makes the whole
    // file unloadable.
    patchRecord(damaged, 1, textRecord("two"));
    writeFile(path("bad.QMF"), damaged);
    // Counted before the three attempts, so that even a view hidden and shown again with the same
    // content would be noticed.
    const int hides = view.hides;

    dialog.answer(path("bad.QMF"));
    EXPECT_FALSE(operations.loadStructure());
    dialog.answer(path("nowhere.QMF"));
    EXPECT_FALSE(operations.loadStructure());
    dialog.answer(std::nullopt);
    EXPECT_FALSE(operations.loadStructure());

    EXPECT_EQ(window.caption(), QStringLiteral("Quillmere 2.0 - a.QMF"));
    EXPECT_EQ(operations.documentFileName(), path("a.QMF"));
    EXPECT_EQ(document.count(), 1);
    // Element 1 is the source count left by the save; the damaged file's text must not have
    // replaced it.
    EXPECT_EQ(operations.stagingArray()[1], StructureValue::integer(1));
    EXPECT_EQ(view.hides, hides);
    EXPECT_TRUE(messages.texts.isEmpty());

    // The damaged file was closed: it can be replaced and loaded at once.
    dialog.answer(path("bad.QMF"));
    ASSERT_EQ(operations.saveStructureAs(), SaveOutcome::Saved);
    dialog.answer(path("bad.QMF"));
    EXPECT_TRUE(operations.loadStructure());
}

TEST_F(StructureOperationsTest, LoadReadsAWholeFileAndNoMore)
{
    document.addSource(1);
    dialog.answer(path("a.QMF"));
    ASSERT_EQ(operations.saveStructureAs(), SaveOutcome::Saved);
    const QByteArray image = contentsOf(path("a.QMF"));
    // Brings the count to 2, so that the count of 1 after the load can come only from the file.
    document.addSource(2);

    // Bytes after record 1999 mean nothing, also when they never end.
    ASSERT_TRUE(special_files::makeFifo(path("endless.QMF")));
    // Opening a FIFO waits for the other end, so the writer needs its own thread. A load that read
    // on to the end of the file would never return.
    std::thread writer([&] { special_files::feedUntilClosed(path("endless.QMF"), image); });
    dialog.answer(path("endless.QMF"));
    // Kept in a variable and checked after the join: leaving the test early with the thread still
    // joinable would end the whole program.
    const bool loaded = operations.loadStructure();
    writer.join();   // ends only once the load has closed its end
    EXPECT_TRUE(loaded);
    EXPECT_EQ(document.count(), 1);
    EXPECT_EQ(window.caption(), QStringLiteral("Quillmere 2.0 - endless.QMF"));
}

}  // namespace
