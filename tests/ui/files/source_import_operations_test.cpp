// Import Sources… with the file read in a child process: whatever the child does, the window's
// unsaved sources stay and the user is told why nothing came.
#include "quillmere/document/bibliography_document.h"
#include "quillmere/ui/files/source_import_operations.h"
#include "quillmere/ui/files/structure_operations.h"
#include "support/printers.h"
#include "support/toolkit_doubles.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace quillmere;

namespace {

// Counts the calls that tell the window to redraw, so a test can tell a refused import (0) from a
// finished one (1).
class ShownWindow final : public WindowFileBinding {
public:
    void showFileBound(const QString&) override {}
    void showDocument() override { ++shown; }
    int shown = 0;
};

// Names the program that reads the files for as long as it lives.
struct SourceReader {
    // Set on construction and cleared on destruction, so neither the next pass of a loop nor the
    // next test inherits a reader whose script may be gone.
    explicit SourceReader(const QString& program) { setSourceReader(program); }
    ~SourceReader() { setSourceReader({}); }
};

class SourceImportTest : public ::testing::Test {
protected:
    // The document starts with one book whose title exists only in memory; both tests read it back
    // through unsavedTitle().
    SourceImportTest()
    {
        document.addSource(SourceKind::Book);
        document.slot(SourceKind::Book, 0)->setText(*findField(u"BookT"), u"Not saved yet"_qs);
    }
    QString file(const char* name, const QByteArray& bytes, bool executable = false) const
    {
        const QString path = dir.filePath(QString::fromLatin1(name));
        QFile out(path);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
        // Closed before anyone else uses it: buffered bytes reach the disk, and Linux refuses to
        // start a program that is still open for writing.
        out.close();
        if (executable)
            QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return path;
    }
    QString unsavedTitle() const
    {
        return document.slot(SourceKind::Book, 0)->text(*findField(u"BookT"));
    }

    QTemporaryDir dir;
    BibliographyDocument document;
    ShownWindow window;
    // Built from document and window, so it has to stay declared after them: members are
    // constructed in the order of declaration.
    SourceImportOperations import{document, window, nullptr};
    RecordingMessageBox boxes;
};

TEST_F(SourceImportTest, AReaderThatCrashesOrHangsLeavesTheWindowAndItsSourcesAsTheyWere)
{
    const QString ris = file("catalogue.ris", "TY  - BOOK\nTI  - Rivers\nER  - \n");
    // Would agree if asked, so a question put by mistake would not stop the import; the check on
    // its questions catches that.
    ScriptedConfirmation never(true);
    // The first script kills its own shell by a signal ($$ is the shell's process number), the
    // second ends normally with a non-zero status. Both must be told as a failed read.
    for (const QByteArray& script : {QByteArray("kill -SEGV $$"), QByteArray("exit 3")}) {
        SCOPED_TRACE(script.toStdString());
        // The recorder outlives each pass; without this the second script would find two messages.
        boxes.texts.clear();
        const SourceReader reader(file("reader", "#!/bin/sh\n" + script + "\n", true));
        EXPECT_FALSE(import.importSourcesFrom(ris));
        ASSERT_EQ(boxes.texts.size(), 1);
        EXPECT_TRUE(
            boxes.texts[0].startsWith(ris + u" cannot be imported.\nthe reader of sources "_qs))
            << boxes.texts[0].toStdString();
    }
    EXPECT_TRUE(never.questions.isEmpty());
    EXPECT_EQ(document.count(), 1);
    EXPECT_EQ(unsavedTitle(), u"Not saved yet"_qs);
    EXPECT_EQ(window.shown, 0);
}

TEST_F(SourceImportTest, QmfReadsTheFileAndTheSummarySaysHowItWasRead)
{
    const SourceReader reader(qEnvironmentVariable("QUILLMERE_BIN_DIR") + u"/qmf"_qs);
    // The bytes E9 and FC are é and ü in Windows-1252 but do not form valid UTF-8 here, which
    // forces the fallback that the summary reports.
    const QString latin1 = file("old.ris", "TY  - BOOK\nTI  - Caf\xE9 au lait\nAU  - M\xFCller, J\n"
                                           "PY  - 1998\nER  - \n");
    ScriptedConfirmation yes(true);
    EXPECT_TRUE(import.importSourcesFrom(latin1));
    ASSERT_EQ(yes.questions.size(), 1);
    EXPECT_EQ(yes.questions[0].details, u"1 source will be added:\n  1. Book: Café au lait\n\n"
                                        u"While reading the file:\n"
                                        u"not UTF-8: read as Windows-1252"_qs);
    EXPECT_EQ(document.count(), 2);
    EXPECT_EQ(unsavedTitle(), u"Not saved yet"_qs);
    // The imported book takes slot 1 because the unsaved one holds slot 0; only the part before
    // the comma is the last name.
    EXPECT_EQ(document.slot(SourceKind::Book, 1)->text(*findField(u"BookAL")), u"Müller"_qs);
    EXPECT_EQ(window.shown, 1);
    EXPECT_TRUE(boxes.texts.isEmpty()) << boxes.texts.join(u'\n').toStdString();
}

}  // namespace
