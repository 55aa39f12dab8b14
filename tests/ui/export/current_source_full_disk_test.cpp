// "Save This Source To Text File" on a full disk: the window says why instead of confirming,
// and the file that was there stays as it was.
#include "support/fixtures/slot_fixture.h"

#include "quillmere/document/bibliography_document.h"
#include "quillmere/ui/export/current_source_export.h"
#include "support/fixtures/file_contents.h"
#include "support/printers.h"
#include "support/small_tmpfs.h"
#include "support/toolkit_doubles.h"
#include "toolkit/rich_text_box.h"

#include <gtest/gtest.h>

namespace {

// Uses a real file system with no room left, so the reason in the message is the system's own.
// Mounting needs root; without it the test is skipped and does not fail.
TEST(CurrentSourceFullDisk, SaysWhyInsteadOfConfirmingAndKeepsTheOldFile)
{
    SmallTmpfs disk;
    if (!disk.mount())
        GTEST_SKIP() << "cannot mount a tmpfs here (needs root)";
    quillmere::BibliographyDocument document;
    addFilledSource(document, quillmere::SourceKind::Book,
                    {u"BookAL=Miller", u"BookT=Rivers of the North"});
    toolkit::RichTextBox preview;
    quillmere::CurrentSourceExport exporter{document, preview, nullptr};
    exporter.previewTick();
    RecordingMessageBox messages;
    ScriptedFileDialog dialogs;

    const QString path = disk.filePath(QStringLiteral("entry.txt"));
    const QByteArray old = "{\\rtf1 an older source}";
    {
        // The inner scope closes the file, which brings its bytes onto the disk before the space
        // is taken away.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(old);
    }
    // This has to follow the writing of the old file: with 0 free pages there would be no room for
    // it.
    ASSERT_TRUE(disk.leaveFreePages(0));
    dialogs.answer(path);
    exporter.saveThisSourceToTextFile();
    EXPECT_EQ(messages.texts,
              QStringList{u"The current source could not be saved to\n    "_qs + path
                          + u"\nReason: No space left on device\n\n"
                            "A file that was there before is unchanged."_qs});
    EXPECT_EQ(fileContents(path), old);
    // A temporary file left behind by the failed save would show up as a second entry.
    EXPECT_EQ(disk.entries(), QStringList{QStringLiteral("entry.txt")});
}

}  // namespace
