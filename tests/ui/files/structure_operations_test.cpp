/*
 * Runs saving and loading against real files in a temporary folder, with the file dialog, the
 * questions and the message boxes replaced by scripted doubles. A test queues the dialog's
 * answers, calls an operation, then compares the bytes on disk, the caption, the messages and the
 * document. The operations object remembers the last file named and its form from one call to the
 * next, so the order of saves and loads within a test is part of what is tested. What a save had
 * to cut or replace must also show in the document afterwards, so that window and file agree.
 */
#include "quillmere/structure/structure_reader.h"
#include "quillmere/ui/files/structure_operations.h"
#include "support/file_nodes.h"
#include "support/fixtures/structure_fixtures.h"
#include "support/printers.h"
#include "support/toolkit_doubles.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace quillmere;
using namespace structure_fixtures;

namespace {

// The caption before any file is bound. FakeWindow starts with it, so finding it again after an
// operation shows that nothing was bound.
const QString kUntitled = QStringLiteral("Quillmere 2.0 - Untitled*");

// Records what the window is told: the caption and Save Structure, and what it shows of the
// document after a load.
class FakeWindow final : public WindowFileBinding {
public:
    // Keeps a reference, so the document has to outlive the window; the fixture and the tests
    // declare the document first.
    explicit FakeWindow(const BibliographyDocument& document)
        : m_document(document)
    {
    }

    QString caption() const { return m_caption; }
    void setCaption(const QString& caption) { m_caption = caption; }
    bool saveStructureEnabled() const { return m_enabled; }
    // The only place that enables Save Structure, so the flag tells whether a file was ever bound.
    void showFileBound(const QString& title) override
    {
        m_caption = QStringLiteral("Quillmere 2.0 - ") + title;
        m_enabled = true;
    }
    // Takes a copy of the display at the moment of the call; later changes to the document do not
    // alter it.
    void showDocument() override { shown = m_document.display(); }

    // Empty until showDocument() is called, which lets a test tell "never told" from "told to show
    // an empty document".
    std::optional<DocumentDisplay> shown;

private:
    const BibliographyDocument& m_document;
    QString m_caption = kUntitled;
    bool m_enabled = false;
};

// A file that is missing or cannot be opened gives an empty array, so a comparison of size or
// content fails instead of the test breaking off.
QByteArray contentsOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A failed ASSERT leaves only this helper, and the test goes on. The file is flushed and closed
// when it goes out of scope.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

class StructureOperationsTest : public ::testing::Test {
protected:
    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }

    QTemporaryDir dir;
    BibliographyDocument document;
    FakeWindow window{document};
    ScriptedFileDialog dialog;
    RecordingMessageBox messages;
    // Declared last because it is built from document and window, which must exist by then.
    StructureOperations operations{document, window, nullptr};
};

TEST_F(StructureOperationsTest, SaveAsWritesAWholeFileAndBindsTheWindowToIt)
{
    document.addSource(SourceKind::Book);
    dialog.answer(path("essay"));  // typed without an extension: saved as typed
    EXPECT_EQ(operations.saveStructureAs(), SaveOutcome::Saved);

    ASSERT_EQ(dialog.requests.size(), 1);
    EXPECT_EQ(dialog.requests[0].mode, toolkit::DialogMode::Save);
    const QStringList filters{QStringLiteral("Quillmere File (*.QMF)"),
                              QStringLiteral("CSL-JSON Bibliography (*.json)")};
    EXPECT_EQ(dialog.requests[0].nameFilters, filters);
    // 2000 records, numbered 0 to 1999, of 128 bytes each. The size is the same however few
    // sources there are.
    EXPECT_EQ(contentsOf(path("essay")).size(), 256000);
    EXPECT_EQ(window.caption(), QStringLiteral("Quillmere 2.0 - essay"));
    EXPECT_TRUE(window.saveStructureEnabled());
    EXPECT_EQ(operations.file().path(), path("essay"));
    EXPECT_TRUE(messages.texts.isEmpty());
    // The folder holds this one file and nothing else: no extension was added and no working file
    // was left beside it.
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files) == QStringList{QStringLiteral("essay")});
}

TEST_F(StructureOperationsTest, CancelledSaveAsChangesNothing)
{
    // An empty answer stands for a dialog that was cancelled.
    dialog.answer(std::nullopt);
    EXPECT_EQ(operations.saveStructureAs(), SaveOutcome::Cancelled);
    EXPECT_EQ(window.caption(), kUntitled);
    EXPECT_FALSE(window.saveStructureEnabled());
    EXPECT_TRUE(operations.file().path().isEmpty());
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

TEST_F(StructureOperationsTest, SaveStructureWritesTheSameRecordsToTheLastFileNamed)
{
    document.addSource(SourceKind::MonthlyMagazine);
    // Answers wait in a queue: the first save takes a.QMF, the second b.QMF.
    dialog.answer(path("a.QMF"));
    dialog.answer(path("b.QMF"));
    ASSERT_EQ(operations.saveStructureAs(), SaveOutcome::Saved);
    ASSERT_EQ(operations.saveStructureAs(), SaveOutcome::Saved);
    // The dialog proposes the name it handed out last.
    EXPECT_EQ(dialog.requests[1].proposedName, path("a.QMF"));
    EXPECT_EQ(window.caption(), QStringLiteral("Quillmere 2.0 - b.QMF"));

    const QByteArray firstB = contentsOf(path("b.QMF"));
    // Nothing changed between the two saves, so the files must match byte for byte. The later
    // difference in b.QMF can then only come from the edit.
    EXPECT_EQ(firstB, contentsOf(path("a.QMF")));
    document.slot(SourceKind::MonthlyMagazine, 0)
        ->setText(fieldRef(u"MagAT"), QStringLiteral("Changed"));
    EXPECT_EQ(operations.saveStructure(), SaveOutcome::Saved);
    EXPECT_EQ(dialog.requests.size(), 2);  // no dialog
    EXPECT_EQ(window.caption(), QStringLiteral("Quillmere 2.0 - b.QMF"));
    EXPECT_NE(contentsOf(path("b.QMF")), firstB);
    EXPECT_TRUE(contentsOf(path("b.QMF")).contains("Changed"));
    // Save Structure follows the last name given, so the earlier file must not see the edit.
    EXPECT_FALSE(contentsOf(path("a.QMF")).contains("Changed"));
}

TEST_F(StructureOperationsTest, OverLongTextStopsSaveAsButIsShortenedBySaveStructure)
{
    document.addSource(SourceKind::WebPage);
    dialog.answer(path("a.QMF"));
    ASSERT_EQ(operations.saveStructureAs(), SaveOutcome::Saved);
    const QByteArray before = contentsOf(path("a.QMF"));

    // 7 + 118 characters, one more than a record can hold: of its 128 bytes, 4 come before the
    // text, which leaves 124.
    const QString longUrl = QStringLiteral("http://") + QString(118, u'u');  // 125 characters
    document.slot(SourceKind::WebPage, 0)->setText(fieldRef(u"WebURL"), longUrl);
    // No electronic periodical was added, so this text sits in a slot that is not in the list. It
    // is still written to the file, and so it must be checked for length as well.
    document.slot(SourceKind::ElectronicPeriodical, 1)
        ->setText(fieldRef(u"EPerPD"), QString(130, u'd'));
    dialog.answer(path("b.QMF"));
    EXPECT_EQ(operations.saveStructureAs(), SaveOutcome::Failed);
    // The lengths are checked before anything is written, so a refused save leaves no file behind.
    EXPECT_FALSE(QFile::exists(path("b.QMF")));
    EXPECT_EQ(window.caption(), QStringLiteral("Quillmere 2.0 - a.QMF"));
    EXPECT_EQ(operations.file().path(), path("b.QMF"));  // taken from the dialog
    ASSERT_EQ(messages.texts.size(), 1);
    EXPECT_TRUE(messages.texts[0].contains(QStringLiteral("\n    source 1 of 1, Web Page, URL")));
    // The two publication-day blocks are one field to the user; a removed source's slot keeps
    // its texts in the file, so it is named too.
    EXPECT_EQ(messages.texts[0].count(
                  QStringLiteral("\n    a removed Electronic Periodical, Publication Day")),
              1)
        << messages.texts[0].toStdString();

    // Goes to b.QMF, the name the failed save took over, although the caption still says a.QMF.
    EXPECT_EQ(operations.saveStructure(), SaveOutcome::Saved);
    const QByteArray saved = contentsOf(path("b.QMF"));
    ASSERT_EQ(saved.size(), 256000);
    EXPECT_EQ(recordOf(saved, 639), textRecord(longUrl.left(124).toLatin1()));
    // The record is the first of its block plus the slot's index, here 1. The 130 characters were
    // cut to 124.
    EXPECT_EQ(recordOf(saved, 1284 + 1), textRecord(QByteArray(124, 'd')));
    EXPECT_EQ(wordAt(saved, 504 * kRecordSize), 8u);  // the records around it as usual
    // The refusal from before is still in the list, so the note about shortening is the second
    // message.
    ASSERT_EQ(messages.texts.size(), 2);
    EXPECT_TRUE(messages.texts[1].startsWith(
        QStringLiteral("These fields held more than 124 characters and were saved shortened to "
                       "124:\n    source 1 of 1, Web Page, URL\n")))
        << messages.texts[1].toStdString();
    EXPECT_EQ(contentsOf(path("a.QMF")), before);
    // The window then shows what the file holds.
    EXPECT_EQ(document.slot(SourceKind::WebPage, 0)->text(fieldRef(u"WebURL")), longUrl.left(124));
    EXPECT_TRUE(window.shown.has_value());
    // The cut texts were put back into the document, so it equals the file and there is nothing
    // left to save.
    EXPECT_FALSE(operations.documentChanged());
}

TEST_F(StructureOperationsTest, CharactersOutsideTheCodePageAreSavedAsQuestionMarksAndNamed)
{
    document.addSource(SourceKind::Interview);
    // Of the two accented letters only the first is missing from the code page, so just that one
    // becomes a question mark.
    document.slot(SourceKind::Interview, 0)
        ->setText(fieldRef(u"IntIL"), QStringLiteral("Dvo\u0159\u00e1k"));
    {
        // Asked first; Cancel writes nothing.
        ScriptedConfirmation cancel(false);
        dialog.answer(path("a.QMF"));
        EXPECT_EQ(operations.saveStructureAs(), SaveOutcome::Cancelled);
        ASSERT_EQ(cancel.questions.size(), 1);
        EXPECT_EQ(cancel.questions[0].details,
                  QStringLiteral(
                      "source 1 of 1 (Interview): 'Dvo\u0159\u00e1k' \u2192 'Dvo?\u00e1k'"));
        EXPECT_FALSE(QFile::exists(path("a.QMF")));
    }
    // Made only after the block above has ended, so the refusing script is gone before this one
    // agrees.
    ScriptedConfirmation anyway(true);
    dialog.answer(path("a.QMF"));
    EXPECT_EQ(operations.saveStructureAs(), SaveOutcome::Saved);
    // 4 bytes before the text plus its 6 characters make 10; the rest of the record is not
    // compared. The á is stored as the single byte E1.
    EXPECT_EQ(recordOf(contentsOf(path("a.QMF")), 1569).left(10), textRecord("Dvo?\xe1k"));
    ASSERT_EQ(messages.texts.size(), 1);
    EXPECT_EQ(messages.texts[0],
              QStringLiteral("These fields hold characters that a structure file cannot store; "
                             "each was saved as \"?\":\n    source 1 of 1, Interview, Last Name "
                             "of Person Being Interviewed: 'Dvo\u0159\u00e1k' saved as "
                             "'Dvo?\u00e1k'"));
    // The window then shows what was saved.
    EXPECT_EQ(document.slot(SourceKind::Interview, 0)->text(fieldRef(u"IntIL")),
              QStringLiteral("Dvo?\u00e1k"));
    EXPECT_TRUE(window.shown.has_value());
}

// The message names each source by its place in the list and its kind, as the window shows
// it, also where the file holds it in another slot: a CSL-JSON bibliography goes in as its
// sources in order, so the book after a removed one is the file's second book but the list's
// second source.
TEST_F(StructureOperationsTest, ReplacedCharactersAreNamedByTheSourcesPlaceInTheList)
{
    // A book with nothing but an author's family name, so that name is the only text that can be
    // reported.
    const auto book = [](const QString& family) {
        return QJsonObject{{u"type"_qs, u"book"_qs},
                           {u"author"_qs, QJsonArray{QJsonObject{{u"family"_qs, family}}}}};
    };
    // In both cases the third book added holds the letter that cannot be stored. In the second
    // case the first book is removed, so the same book must be named as 2 of 2.
    const struct {
        DocumentForm form;
        QStringList authors;
        bool removeFirst;
        const char* line;
    } cases[] = {
        {DocumentForm::Structure,
         {u"Miller"_qs, u"Chen"_qs, u"Erd\u0151s"_qs},
         false,
         "source 3 of 3, Book, Author's Last Name"},
        {DocumentForm::CslJson,
         {u"Gone"_qs, u"Miller"_qs, u"Erd\u0151s"_qs},
         true,
         "source 2 of 2, Book, Author's Last Name"},
    };
    for (const auto& c : cases) {
        // Each case has its own document, window and operations, so no file name or form carries
        // over from the case before.
        BibliographyDocument saved;
        saved.setForm(c.form);
        for (const QString& author : c.authors)
            saved.addSource(SourceKind::Book, book(author));
        if (c.removeFirst) {
            // removeCurrent() takes whichever source is current, so the first one has to be made
            // current before it is removed.
            saved.goTo(0);
            saved.removeCurrent();
        }
        FakeWindow savedWindow{saved};
        StructureOperations saver{saved, savedWindow, nullptr};
        ScriptedConfirmation anyway(true);
        // The recorder belongs to the fixture and outlives each case; the count of one below is
        // per case.
        messages.texts.clear();
        dialog.answer(path("list.QMF"));
        ASSERT_EQ(saver.saveStructureAs(), SaveOutcome::Saved);
        ASSERT_EQ(messages.texts.size(), 1);
        // Comparing the end of the message also shows that no other field is listed after this
        // one.
        EXPECT_TRUE(messages.texts[0].endsWith(QStringLiteral("\n    ")
                                               + QString::fromLatin1(c.line)
                                               + u": 'Erd\u0151s' saved as 'Erd?s'"_qs))
            << messages.texts[0].toStdString();
    }
}

TEST_F(StructureOperationsTest, FailedSaveAsKeepsTheOldCaptionAndRedirectsSaveStructure)
{
    dialog.answer(path("a.QMF"));
    ASSERT_EQ(operations.saveStructureAs(), SaveOutcome::Saved);
    // The folder does not exist yet, so the file cannot be created and the save fails after the
    // dialog has given its name.
    dialog.answer(path("missing/b.QMF"));
    EXPECT_EQ(operations.saveStructureAs(), SaveOutcome::Failed);
    EXPECT_EQ(window.caption(), QStringLiteral("Quillmere 2.0 - a.QMF"));
    ASSERT_EQ(messages.texts.size(), 1);
    EXPECT_TRUE(messages.texts[0].contains(QStringLiteral("b.QMF")));

    // With the folder in place the same path can be written. Save Structure reaches it without a
    // dialog, which shows that the failed save's name was kept.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("missing")));
    EXPECT_EQ(operations.saveStructure(), SaveOutcome::Saved);
    EXPECT_EQ(contentsOf(path("missing/b.QMF")).size(), 256000);
}

TEST_F(StructureOperationsTest, LoadReplacesTheDocumentAndBindsTheWindow)
{
    BibliographyDocument saved;
    fillEverySource(saved);
    FakeWindow saverWindow{saved};
    // A second set of operations writes the file, so the one under test has no file bound before
    // it loads.
    StructureOperations saver{saved, saverWindow, nullptr};
    dialog.answer(path("full.QMF"));
    ASSERT_EQ(saver.saveStructureAs(), SaveOutcome::Saved);
    window.setCaption(kUntitled);

    // Typed into a slot that no source in the list uses. A load has to replace such texts too, or
    // they would turn up in the loaded bibliography.
    document.slot(SourceKind::ElectronicPeriodical, 3)
        ->setText(fieldRef(u"EPerPN"), QStringLiteral("p. 4"));
    dialog.answer(path("full.QMF"));
    EXPECT_TRUE(operations.loadStructure());
    EXPECT_EQ(dialog.requests.last().mode, toolkit::DialogMode::Open);
    EXPECT_EQ(window.caption(), QStringLiteral("Quillmere 2.0 - full.QMF"));
    EXPECT_TRUE(window.saveStructureEnabled());
    EXPECT_EQ(operations.file().path(), path("full.QMF"));
    // Fifteen sources for each of ten kinds. Positions count from zero, so the display checked
    // below has 149 as the last position and 37 for the source that reads "38 of 150".
    EXPECT_EQ(document.count(), 150);
    EXPECT_EQ(document.slot(SourceKind::Email, 14)->text(fieldRef(u"EmailRA")),
              fieldText(fieldRef(u"EmailRA"), 14));
    // The file's own page numbers, not what was typed before the load.
    EXPECT_EQ(document.slot(SourceKind::ElectronicPeriodical, 3)->text(fieldRef(u"EPerPN")),
              fieldText(fieldRef(u"EPerPN"), 3));
    // The window is told once to show the loaded document.
    EXPECT_EQ(window.shown,
              (DocumentDisplay{saved.currentSource(), 149, 37, QStringLiteral("38 of 150")}));
    EXPECT_TRUE(messages.texts.isEmpty());
}

TEST_F(StructureOperationsTest, FailedLoadChangesNothingAndSaysWhyInPlainWords)
{
    document.addSource(SourceKind::Book);
    dialog.answer(path("a.QMF"));
    ASSERT_EQ(operations.saveStructureAs(), SaveOutcome::Saved);
    QByteArray damaged = contentsOf(path("a.QMF"));
    // The rest of the file stays as saved, so this one record of the wrong type is the sole reason
    // to refuse it.
    patchRecord(damaged, 1, textRecord("two"));
    writeFile(path("bad.QMF"), damaged);
    // Given the full size, so it is refused for what its records hold and not for being too short.
    writeFile(path("foreign.QMF"), QByteArray(kFileSize, 'x'));  // no record we can read
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.QMF")));

    // Two files with bad content, one that does not exist and one that is a folder. After each
    // refusal the earlier binding to a.QMF has to be intact.
    for (const char* name : {"bad.QMF", "foreign.QMF", "nowhere.QMF", "folder.QMF"}) {
        dialog.answer(path(name));
        EXPECT_FALSE(operations.loadStructure()) << name;
    }
    dialog.answer(std::nullopt);
    EXPECT_FALSE(operations.loadStructure());

    EXPECT_EQ(window.caption(), QStringLiteral("Quillmere 2.0 - a.QMF"));
    EXPECT_EQ(operations.file().path(), path("a.QMF"));
    EXPECT_EQ(document.count(), 1);
    // The records in memory are still those of a.QMF: the text "two" from the damaged file must
    // not have got into them.
    EXPECT_EQ(operations.file().staging()[1], StructureValue::integer(1));
    EXPECT_FALSE(window.shown.has_value());

    // One message for each refused file, none for the cancelled dialog.
    ASSERT_EQ(messages.texts.size(), 4);
    const QString unchanged = QStringLiteral("\n\nThe bibliography you are editing is unchanged.");
    EXPECT_EQ(messages.texts[0],
              QStringLiteral("The file\n    %1\ncannot be loaded. It is a damaged structure file "
                             "(record 1 holds words where a number belongs).")
                      .arg(path("bad.QMF"))
                  + unchanged);
    const QStringList foreign = messages.texts[1].split(u'\n');
    // Three lines of introduction, five problems, the line that counts the rest, an empty line and
    // the closing sentence make 11.
    ASSERT_EQ(foreign.size(), 11) << messages.texts[1].toStdString();
    EXPECT_EQ(foreign[3], QStringLiteral("    not a Quillmere structure file (record 0 holds an "
                                         "unknown value type)"));
    // Every one of the 2000 records is bad: five are listed, which leaves 1995.
    EXPECT_EQ(foreign[8], QStringLiteral("    and 1995 more problems, which \"qmf check\" lists"));
    // The missing file and the folder fail before any record is looked at, so their messages give
    // the reason for the failed read and no list of problems.
    for (const qsizetype i : {2, 3}) {
        EXPECT_TRUE(messages.texts[i].contains(QStringLiteral("cannot be read: ")))
            << messages.texts[i].toStdString();
        EXPECT_TRUE(messages.texts[i].endsWith(unchanged));
    }
    EXPECT_TRUE(messages.texts[2].contains(QStringLiteral("No such file or directory")))
        << messages.texts[2].toStdString();

    // The damaged file was closed: it can be replaced and loaded at once.
    dialog.answer(path("bad.QMF"));
    ASSERT_EQ(operations.saveStructureAs(), SaveOutcome::Saved);
    dialog.answer(path("bad.QMF"));
    EXPECT_TRUE(operations.loadStructure());
}

TEST_F(StructureOperationsTest, SavingOverAnotherWritersSpareRecordsSaysTheFieldsAreNotKept)
{
    BibliographyDocument theirs;
    theirs.addSource(SourceKind::CdRom);
    QByteArray image = imageOf(theirs);
    // Puts another program's text into the record where the first CD-ROM's CDPN field would go. A
    // save must keep it and give up the field instead.
    patchRecord(image, 1764, textRecord("someone else's"));
    writeFile(path("theirs.QMF"), image);
    dialog.answer(path("theirs.QMF"));
    ASSERT_TRUE(operations.loadStructure());

    EXPECT_EQ(operations.saveStructure(), SaveOutcome::Saved);
    EXPECT_TRUE(messages.texts.isEmpty());  // nothing typed in those fields, nothing lost
    // Now there is something to lose: the text has no free record, so the save succeeds but has to
    // say that the field is not in the file.
    document.slot(SourceKind::CdRom, 0)->setText(fieldRef(u"CDPN"), QStringLiteral("3-4"));
    EXPECT_EQ(operations.saveStructure(), SaveOutcome::Saved);
    ASSERT_EQ(messages.texts.size(), 1);
    EXPECT_TRUE(messages.texts[0].contains(QStringLiteral("cannot be kept in this file")));
    // 4 bytes before the text plus its 14 characters make 18. The other program's text has
    // survived both saves.
    EXPECT_EQ(recordOf(contentsOf(path("theirs.QMF")), 1764).left(18),
              textRecord("someone else's"));
}

TEST_F(StructureOperationsTest, LoadReadsAWholeFileAndNoMore)
{
    document.addSource(SourceKind::Book);
    dialog.answer(path("a.QMF"));
    ASSERT_EQ(operations.saveStructureAs(), SaveOutcome::Saved);
    const QByteArray image = contentsOf(path("a.QMF"));
    // A second source that is not in the saved image, so a count of 1 after the load shows that
    // the document was replaced.
    document.addSource(SourceKind::WebPage);

    // Bytes after record 1999 mean nothing.
    writeFile(path("longer.QMF"), image + QByteArray(4096, 'z'));
    dialog.answer(path("longer.QMF"));
    EXPECT_TRUE(operations.loadStructure());
    EXPECT_EQ(document.count(), 1);
    EXPECT_EQ(window.caption(), QStringLiteral("Quillmere 2.0 - longer.QMF"));

    // A FIFO is refused before it is opened, which would wait for a writer and freeze the window.
    ASSERT_TRUE(file_nodes::makeFifo(path("fifo.QMF")));
    dialog.answer(path("fifo.QMF"));
    EXPECT_FALSE(operations.loadStructure());
    ASSERT_EQ(messages.texts.size(), 1);
    EXPECT_TRUE(messages.texts[0].contains(QStringLiteral("cannot be read: is a FIFO, not a "
                                                          "regular file")))
        << messages.texts[0].toStdString();
    // The refused load leaves the window bound to the file loaded before it.
    EXPECT_EQ(window.caption(), QStringLiteral("Quillmere 2.0 - longer.QMF"));
}

}  // namespace

// Save Structure As writes the form its name's extension says, or the chosen filter's for a
// name without one; Save Structure then keeps that form.
TEST_F(StructureOperationsTest, SaveAsWritesTheFormOfTheNameOrOfTheFilter)
{
    document.addSource(SourceKind::Book);
    // The number picks one of the book's fields: 0 ends up as the author's family name, and 3,
    // used further down, as the title.
    document.setFieldText({SourceKind::Book, 0}, 0, QStringLiteral("Erd\u0151s"));
    // The second argument is the place of the chosen filter in the dialog's list: 0 is the
    // structure file, 1 is CSL-JSON.
    dialog.answer(path("refs"), 1);  // no extension, the CSL-JSON filter
    EXPECT_EQ(operations.saveStructureAs(), SaveOutcome::Saved);
    EXPECT_EQ(operations.file().form(), DocumentForm::CslJson);
    const QJsonArray saved = QJsonDocument::fromJson(contentsOf(path("refs"))).array();
    ASSERT_EQ(saved.size(), 1);
    EXPECT_EQ(saved[0].toObject().value(u"author").toArray()[0].toObject().value(u"family"),
              QStringLiteral("Erd\u0151s"));  // Unicode, no question asked
    EXPECT_EQ(window.caption(), QStringLiteral("Quillmere 2.0 - refs"));

    document.setFieldText({SourceKind::Book, 0}, 3, QStringLiteral("Graphs"));
    EXPECT_EQ(operations.saveStructure(), SaveOutcome::Saved);
    // The name has no extension to go by, so the second save writes JSON only because the form was
    // remembered.
    EXPECT_EQ(
        QJsonDocument::fromJson(contentsOf(path("refs"))).array()[0].toObject().value(u"title"),
        QStringLiteral("Graphs"));

    dialog.answer(path("b.json"));  // the extension over the filter
    EXPECT_EQ(operations.saveStructureAs(), SaveOutcome::Saved);
    EXPECT_TRUE(QJsonDocument::fromJson(contentsOf(path("b.json"))).isArray());
    EXPECT_TRUE(messages.texts.isEmpty());
}

// A whole bibliography saved as a structure file: the losses are listed first; Cancel writes
// nothing, "Save as CSL-JSON" goes to a CSL-JSON name, "Anyway" writes the structure file and
// the window then shows what it holds.
TEST_F(StructureOperationsTest, WhatAStructureFileCannotKeepIsAskedAboutFirst)
{
    // Each part meets a different limit of a structure file: a second author, a DOI, a full given
    // name and a type without a place.
    const QByteArray json = R"([{"type":"book","title":"Thinking, Fast and Slow",
        "author":[{"family":"Kahneman","given":"Daniel"},{"family":"Tversky","given":"Amos"}],
        "DOI":"10.1/tfs"},{"type":"thesis","title":"Ice"}])";
    writeFile(path("lib.json"), json);
    // Opens a path directly, without a dialog, so no answer is queued for it.
    ASSERT_TRUE(operations.openStructureFile(path("lib.json")));
    ASSERT_EQ(document.count(), 2);
    // One line for each source that loses something. The book is kept with losses, while the
    // thesis is left out altogether.
    const QString lost =
        QStringLiteral("source 1 of 2 (Book, 'Thinking, Fast and Slow'): 1 more author, DOI, "
                       "'Daniel' \u2192 'D'\n"
                       "source 2 of 2 (Thesis, 'Ice'): left out: a structure file has no "
                       "place for its type (Thesis)");
    {
        ScriptedConfirmation cancel(false);
        dialog.answer(path("lib.QMF"));
        EXPECT_EQ(operations.saveStructureAs(), SaveOutcome::Cancelled);
        ASSERT_EQ(cancel.questions.size(), 1);
        EXPECT_EQ(cancel.questions[0].details, lost);
        EXPECT_EQ(cancel.questions[0].goAhead, QStringLiteral("Save as .QMF &Anyway"));
        EXPECT_EQ(cancel.questions[0].alternative, QStringLiteral("Save as &CSL-JSON"));
        EXPECT_FALSE(QFile::exists(path("lib.QMF")));
    }
    {
        ScriptedConfirmation instead(toolkit::ConfirmationAnswer::Alternative);
        dialog.answer(path("lib.QMF"));
        // Choosing the alternative opens a second dialog, so two answers are queued: the structure
        // name that raised the question, then the CSL-JSON name.
        dialog.answer(path("kept.json"), 1);
        EXPECT_EQ(operations.saveStructureAs(), SaveOutcome::Saved);
        // The second dialog starts from a .json name with the CSL-JSON filter chosen, so accepting
        // it as it stands does not lead back to the same question.
        EXPECT_EQ(dialog.requests.last().proposedName, path("lib.json"));
        EXPECT_EQ(dialog.requests.last().proposedFilter, 1);
        EXPECT_FALSE(QFile::exists(path("lib.QMF")));
        // Both sources are there, the thesis included, since this form has a place for its type.
        EXPECT_EQ(QJsonDocument::fromJson(contentsOf(path("kept.json"))).array().size(), 2);
    }
    // Lives to the end of the test, so its count covers both the save that asks and the plain save
    // after it.
    ScriptedConfirmation anyway(true);
    dialog.answer(path("lib.QMF"));
    EXPECT_EQ(operations.saveStructureAs(), SaveOutcome::Saved);
    EXPECT_EQ(contentsOf(path("lib.QMF")).size(), 256000);
    EXPECT_EQ(operations.file().form(), DocumentForm::Structure);
    // The document takes on the form of the file just written. If it stayed a CSL-JSON
    // bibliography, the next save would have the same losses to ask about.
    EXPECT_EQ(document.form(), DocumentForm::Structure);
    // Two sources went in, but the thesis could not be stored, so one is left.
    EXPECT_EQ(document.count(), 1);
    // What the structure file could not hold is gone from the document too; the slot has only the
    // fields that were saved.
    EXPECT_FALSE(document.slot(*document.currentSource()).holdsWholeItem());
    EXPECT_EQ(window.shown->positionText, QStringLiteral("1 of 1"));
    EXPECT_FALSE(operations.documentChanged());
    EXPECT_EQ(operations.saveStructure(), SaveOutcome::Saved);  // nothing more to lose: asked once
    EXPECT_EQ(anyway.questions.size(), 1);
}

// A bibliography of another form, saved as a structure file once the user has chosen to, goes
// in with a text too long for its record cut to fit, as the question said: it used to be
// refused after "Anyway", so that it could never be saved as one.
TEST_F(StructureOperationsTest, ATextTooLongForItsRecordIsToldAndCutOnceChosen)
{
    // 130 characters, 6 more than a record's text can be.
    const QString title(130, u't');
    writeFile(path("long.json"),
              QStringLiteral(R"([{"type":"book","title":"%1"}])").arg(title).toUtf8());
    ASSERT_TRUE(operations.openStructureFile(path("long.json")));
    ScriptedConfirmation anyway(true);
    dialog.answer(path("long.QMF"));
    // A structure document with such a text is refused by Save Structure As. This one comes from
    // CSL-JSON, so the cut is part of the question and agreeing to it lets the save go through.
    EXPECT_EQ(operations.saveStructureAs(), SaveOutcome::Saved);
    ASSERT_EQ(anyway.questions.size(), 1);
    // The question quotes the title in full, so the user can see what is about to be cut.
    EXPECT_EQ(anyway.questions[0].details,
              QStringLiteral("source 1 of 1 (Book, '%1'): Book Title cut to 124 characters")
                  .arg(title));
    // The document now holds the first 124 characters, the same as the file.
    EXPECT_EQ(document.slot(*document.currentSource()).text(fieldRef(u"BookT")), title.left(124));
}
