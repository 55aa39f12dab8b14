/*
 * Checks how three fields survive in the spare records 1764 to 1809 of a structure file: a marker
 * in 1764, then the texts. Loading compares the marker with the records before it and reports the
 * extension as kept, outdated or absent; only a kept one fills the fields. The first tests work on
 * images in memory, patching single records of a fully filled one, while the fixture's tests go
 * through StructureFile and a temporary directory, where a load must come before the save that
 * writes back to the same path.
 */
#include "quillmere/structure/structure_file.h"
#include "quillmere/structure/structure_reader.h"
#include "support/fixtures/file_contents.h"
#include "support/fixtures/structure_fixtures.h"
#include "support/printers.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace quillmere;
using namespace structure_fixtures;

namespace {

// A text's record is a base plus its slot: titles start at 1765 and CD pages at 1795, so the title
// of slot 5 is record 1770 and the CD pages of slot 6 are record 1801.
const FieldRef kTitle = fieldRef(u"EPerPT");
const FieldRef kPages = fieldRef(u"EPerPN");
const FieldRef kCdPages = fieldRef(u"CDPN");

// The slot is dereferenced unchecked, so callers must pass a number that exists for the field's
// kind.
QString textOf(const BibliographyDocument& document, FieldRef field, int slot)
{
    return document.slot(field.kind, slot)->text(field);
}

// The filled texts are those fieldText gives for the same field and slot, which is what the tests
// expect back after a load.
QByteArray fullImage()
{
    BibliographyDocument document;
    fillEverySource(document);
    return imageOf(document);
}

// A failed open ends only this helper, not the calling test. The file is closed on return, so its
// bytes are on disk before a load reads them.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The three fields come back only from a file whose records 0..1763 are still those the
// marker was written with; otherwise they start afresh, whatever the document held before.
TEST(ExtensionLoad, FieldsAreTakenOnlyFromAFileTheMarkerStillMatches)
{
    const QString written = fieldText(kTitle, 5);
    struct Case {
        const char* what;
        std::function<void(QByteArray&)> change;
        ExtensionState state;
        QString title;  // what slot 5's periodical title loads as
    };
    // What decides the state is where the change falls. Record 1770 lies above 1763, so the marker
    // still matches and the edited text is taken; record 500 lies within the range it covers, so
    // every extension text is dropped.
    const Case cases[] = {
        {"as written", [](QByteArray&) {}, ExtensionState::Kept, written},
        {"only an extension text edited",
         [](QByteArray& i) { patchRecord(i, 1765 + 5, textRecord("edited")); },
         ExtensionState::Kept, QStringLiteral("edited")},
        {"document changed by another program",
         [](QByteArray& i) { patchRecord(i, 500, textRecord("changed")); },
         ExtensionState::Outdated, QString()},
        {"written before the extension",
         [](QByteArray& i) {
             // Blanks 46 records: the marker and 45 texts, three fields of 15 slots each.
             for (int r = 1764; r < 1810; ++r)
                 patchRecord(i, r, bytes({0, 0}));
         },
         ExtensionState::Absent, QString()},
        {"another writer's value", [](QByteArray& i) { patchRecord(i, 1764, integerRecord(5)); },
         ExtensionState::Absent, QString()},
        {"a marker of another form",
         [](QByteArray& i) {
             // The opening words are right but the checksum is not hexadecimal, so this counts as
             // no marker at all rather than as one that fails to match.
             patchRecord(i, 1764, textRecord("Quillmere extension 1 crc32=nothex!"));
         },
         ExtensionState::Absent, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QByteArray image = fullImage();
        c.change(image);
        // Each patched image must still pass the general check, so that the state below comes from
        // the extension alone.
        ASSERT_TRUE(checkStructureImage(image).isEmpty());

        BibliographyDocument document;
        // A value present before the load shows that loading resets the fields: it must give way
        // to the file's text when the extension is kept, and to an empty text otherwise.
        document.slot(SourceKind::ElectronicPeriodical, 3)->setText(kPages, u"typed"_qs);
        StagingArray staging;
        EXPECT_EQ(loadStructureImage(image, document, staging), c.state);
        const bool kept = c.state == ExtensionState::Kept;
        EXPECT_EQ(textOf(document, kTitle, 5), c.title);
        EXPECT_EQ(textOf(document, kPages, 3), kept ? fieldText(kPages, 3) : QString());
        // Slot 14 is the last of its kind; its record, 1795 + 14 = 1809, is the last one of the
        // extension.
        EXPECT_EQ(textOf(document, kCdPages, 14), kept ? fieldText(kCdPages, 14) : QString());
    }
}

TEST(ExtensionSave, OverLongTextsAreRefusedOrShortenedLikeAnyOther)
{
    BibliographyDocument document;
    // At 130 characters the text is 6 over the 124 that a record is expected to hold after
    // shortening.
    document.slot(SourceKind::CdRom, 6)->setText(kCdPages, QString(130, u'p'));
    StagingArray staging;
    const EncodedStructure refused = encodeDocument(document, staging, OverLongTexts::Refuse);
    EXPECT_TRUE(refused.image.isEmpty());
    EXPECT_EQ(refused.unstorable,
              (UnstorableTexts{{kCdPages, 6, UnstorableText::Reason::TooLong}}));

    // A refused save leaves the spare records ours: the next one still carries the fields.
    const EncodedStructure shortened = encodeDocument(document, staging, OverLongTexts::Shorten);
    EXPECT_FALSE(shortened.extensionBlocked);
    EXPECT_EQ(recordOf(shortened.image, 1795 + 6), textRecord(QByteArray(124, 'p')));
    BibliographyDocument loaded;
    StagingArray loadedStaging;
    EXPECT_EQ(loadStructureImage(shortened.image, loaded, loadedStaging), ExtensionState::Kept);
    EXPECT_EQ(textOf(loaded, kCdPages, 6), QString(124, u'p'));
}

class ExtensionFileTest : public ::testing::Test {
protected:
    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }

    QTemporaryDir dir;
    BibliographyDocument document;
    StructureFile file;
};

// Another writer's values in the spare records pass through untouched, and only a save
// that would have had something to keep says that the fields are lost.
TEST_F(ExtensionFileTest, AnotherWritersSpareRecordsAreWrittenBackAndTheLossIsTold)
{
    QByteArray foreign = fullImage();
    // An integer in place of the marker makes the spare records foreign. Record 1800 would be the
    // CD pages of slot 5, so writing the extension would overwrite it.
    patchRecord(foreign, 1764, integerRecord(5));
    patchRecord(foreign, 1800, textRecord("theirs"));
    writeFile(path("foreign.QMF"), foreign);
    ASSERT_TRUE(file.load(path("foreign.QMF"), document).loaded);

    EXPECT_FALSE(file.save(document).extensionFieldsLost);  // nothing in the three fields
    // One text in one of the three fields is enough to turn the flag on; the save itself still
    // succeeds.
    document.slot(SourceKind::ElectronicPeriodical, 0)->setText(kTitle, QStringLiteral("Mine"));
    const StructureSave save = file.save(document);
    EXPECT_TRUE(save.saved());
    EXPECT_TRUE(save.extensionFieldsLost);
    const QByteArray written = fileContents(path("foreign.QMF"));
    const DecodedImage before = decodeStructureImage(foreign);
    const DecodedImage after = decodeStructureImage(written);
    for (int r = 1764; r < 1810; ++r)
        EXPECT_EQ(after.records[std::size_t(r)], before.records[std::size_t(r)]) << r;
    EXPECT_FALSE(written.contains("Mine"));
}

TEST_F(ExtensionFileTest, AnOutdatedExtensionIsRewrittenByTheNextSave)
{
    QByteArray outdated = fullImage();
    // The marker stays as written while a record it covers changes, so the load finds it outdated.
    patchRecord(outdated, 500, textRecord("changed elsewhere"));
    writeFile(path("outdated.QMF"), outdated);
    const StructureLoad load = file.load(path("outdated.QMF"), document);
    ASSERT_TRUE(load.loaded);
    EXPECT_EQ(load.extension, ExtensionState::Outdated);

    document.slot(SourceKind::CdRom, 2)->setText(kCdPages, QStringLiteral("7-9"));
    const StructureSave save = file.save(document);
    // Unlike a foreign value, an outdated marker does not block the extension: the save replaces
    // it with one that matches the new records, and the reload below reports it as kept.
    EXPECT_FALSE(save.extensionFieldsLost);
    BibliographyDocument reloaded;
    StructureFile again;
    EXPECT_EQ(again.load(path("outdated.QMF"), reloaded).extension, ExtensionState::Kept);
    EXPECT_EQ(textOf(reloaded, kCdPages, 2), QStringLiteral("7-9"));
    EXPECT_EQ(textOf(reloaded, kTitle, 0), QString());  // reset by the outdated load
}

}  // namespace
