#include "quillmere/document/bibliography_document.h"
#include "quillmere/structure/structure_extension.h"
#include "quillmere/structure/structure_file.h"
#include "quillmere/structure/structure_layout.h"
#include "quillmere/structure/structure_reader.h"
#include "support/fixtures/structure_fixtures.h"
#include "support/printers.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <zlib.h>

using namespace quillmere;
using namespace structure_fixtures;

namespace {

TEST(StructureFile, FreshDocumentGivesTheDocumentedImage)
{
    const QByteArray image = imageOf(BibliographyDocument());
    ASSERT_EQ(image.size(), 256000);
    const QByteArray zero = bytes({2, 0, 0, 0});
    const QByteArray emptyText = bytes({8, 0, 0, 0});
    const QByteArray http = textRecord("http://");
    const QList<int> httpBlocks = {15, 64};  // WebURL, EPerURL
    const QList<int> checkBlocks = {20, 49};  // NewspaperPC, EncyPP
    // CRC-32 of the bytes before record 1764, by its published definition, so that another
    // program can check it.
    const auto checksum = crc32(0, reinterpret_cast<const Bytef*>(image.constData()), 1764 * 128);
    const QByteArray marker = QStringLiteral("Quillmere extension 1 crc32=%1")
                                  .arg(checksum, 8, 16, QLatin1Char('0'))
                                  .toLatin1();
    for (int r = 0; r < kRecordCount; ++r) {
        const QByteArray record = recordOf(image, r);
        QByteArray expected = bytes({0, 0});
        if (r < kFirstFieldRecord) {
            expected = zero;
        } else if (r < 1764) {
            const int block = (r - kFirstFieldRecord) / 15;
            expected = httpBlocks.contains(block)    ? http
                       : checkBlocks.contains(block) ? zero
                                                     : emptyText;
        } else if (r == 1764) {
            expected = textRecord(marker);
        } else if (r < 1810) {
            expected = emptyText;  // the three fields without a block, 15 slots each
        }
        ASSERT_EQ(record.left(expected.size()), expected) << "record " << r;
        ASSERT_EQ(record.mid(expected.size()), QByteArray(kRecordSize - expected.size(), '\0'))
            << "filler of record " << r;
    }
    // The last record starts where a whole file says it does.
    EXPECT_EQ(image.mid(255872, 2), bytes({0, 0}));
}

TEST(StructureFile, RecordsSitWhereTheLayoutPutsThem)
{
    BibliographyDocument document;
    fillEverySource(document);
    document.goTo(5);
    document.slot(SourceKind::ElectronicPeriodical, 3)
        ->setText(fieldRef(u"EPerPD"), QStringLiteral("12"));
    const QByteArray image = imageOf(document);

    EXPECT_EQ(recordOf(image, 0).left(4), integerRecord(5));
    EXPECT_EQ(recordOf(image, 1).left(4), integerRecord(150));
    EXPECT_EQ(recordOf(image, 2).left(4), integerRecord(15));
    // Sources were added kind 1..10 in turn, so position 13 holds kind 4's slot 1.
    EXPECT_EQ(recordOf(image, 12 + 13).left(4), integerRecord(4));
    EXPECT_EQ(recordOf(image, 213 + 13).left(4), integerRecord(1));
    // First, last and a few inner blocks, each with a slot inside it.
    struct Place {
        int record;
        int slot;
        FieldRef field;
    };
    const Place places[] = {
        {414, 0, fieldRef(u"BookAL")},    {503, 14, fieldRef(u"BookT")},
        {639, 0, fieldRef(u"WebURL")},    {654, 0, fieldRef(u"NewspaperAF")},
        {1014, 0, fieldRef(u"EncyCDPN")}, {1374, 0, fieldRef(u"EPerURL")},
        {1404, 0, fieldRef(u"CDAL")},     {1763, 14, fieldRef(u"EmailY")},
    };
    for (const Place& p : places) {
        const QString text = document.slot(p.field.kind, p.slot)->text(p.field);
        EXPECT_EQ(recordOf(image, p.record).left(4 + text.size()), textRecord(text.toLatin1()))
            << p.record;
    }
    EXPECT_EQ(recordOf(image, 714 + 1).left(4), integerRecord(1));  // NewspaperPC slot 1
    EXPECT_EQ(recordOf(image, 1149 + 3).left(4), integerRecord(1));  // EncyPP slot 3
    // Both publication-day blocks hold the one field.
    EXPECT_EQ(recordOf(image, 1269 + 3), recordOf(image, 1284 + 3));
    EXPECT_EQ(recordOf(image, 1284 + 3).left(6), textRecord("12"));
}

TEST(StructureFile, FieldsWithoutABlockGoIntoTheExtensionRecordsOnly)
{
    BibliographyDocument document;
    const QByteArray blank = imageOf(document);
    SourceSlot& periodical0 = *document.slot(SourceKind::ElectronicPeriodical, 0);
    SourceSlot& periodical2 = *document.slot(SourceKind::ElectronicPeriodical, 2);
    periodical0.setText(fieldRef(u"EPerPT"), QStringLiteral("TITLE"));
    periodical2.setText(fieldRef(u"EPerPN"), QStringLiteral("PAGES"));
    document.slot(SourceKind::CdRom, 14)->setText(fieldRef(u"CDPN"), QStringLiteral("CD"));
    const QByteArray image = imageOf(document);

    EXPECT_EQ(recordOf(image, 1765), textRecord("TITLE") + QByteArray(128 - 9, '\0'));
    EXPECT_EQ(recordOf(image, 1780 + 2).left(9), textRecord("PAGES"));
    EXPECT_EQ(recordOf(image, 1795 + 14).left(6), textRecord("CD"));
    // Every other byte is as before: records 0..1763 and so the marker's checksum, and the
    // records after the extension.
    QByteArray withoutTexts = image;
    for (const int r : {1765, 1782, 1809})
        withoutTexts.replace(r * kRecordSize, kRecordSize, recordOf(blank, r));
    EXPECT_EQ(withoutTexts, blank);
}

TEST(StructureFile, EveryFieldOfAFullBibliographyComesBack)
{
    BibliographyDocument saved;
    fillEverySource(saved);
    saved.slot(SourceKind::PrintedEncyclopedia, 4)
        ->setCheckState(fieldRef(u"EncyPP"), 2);  // greyed is written back as it is
    const QByteArray image = imageOf(saved);

    BibliographyDocument loaded;
    StagingArray staging;
    EXPECT_EQ(loadStructureImage(image, loaded, staging), ExtensionState::Kept);
    EXPECT_EQ(loaded.count(), saved.count());
    EXPECT_EQ(loaded.currentPosition(), saved.currentPosition());
    for (const KindDef& kind : allKinds())
        EXPECT_EQ(loaded.usedSlots(kind.kind), saved.usedSlots(kind.kind));
    for (int p = 0; p < kPositionCount; ++p) {
        EXPECT_EQ(loaded.positionKind(p), saved.positionKind(p));
        EXPECT_EQ(loaded.positionSlot(p), saved.positionSlot(p));
    }
    QList<FieldBlock> everyBlock(fieldBlocks().begin(), fieldBlocks().end());
    everyBlock.append(QList<FieldBlock>(extensionBlocks().begin(), extensionBlocks().end()));
    for (const FieldBlock& block : everyBlock) {
        for (int s = 0; s < kSlotsPerKind; ++s) {
            const SourceSlot& a = *saved.slot(block.field.kind, s);
            const SourceSlot& b = *loaded.slot(block.field.kind, s);
            EXPECT_EQ(b.text(block.field), a.text(block.field));
            EXPECT_EQ(b.checkState(block.field), a.checkState(block.field));
        }
    }
    // And the same bytes once more.
    EXPECT_EQ(imageOf(loaded), image);
}

// Saves that follow each other, with edits and a load between them: each file must hold what
// a first save of the same document writes, marker included.
TEST(StructureFile, EverySaveInARowWritesWhatAFirstSaveWould)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("row.QMF"));
    auto onDisk = [&] {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    BibliographyDocument document;
    fillEverySource(document);
    StructureFile file;
    SourceSlot& book = *document.slot(SourceKind::Book, 7);
    const FieldRef title = fieldRef(u"BookT");
    const std::function<void()> edits[] = {
        [] {},  // saved once more unchanged
        [&] { book.setText(title, QStringLiteral("Changed")); },
        [&] { document.slot(SourceKind::Email, 14)->setText(fieldRef(u"EmailY"), {}); },
        [&] {
            document.slot(SourceKind::Newspaper, 0)->setCheckState(fieldRef(u"NewspaperPC"), 2);
        },
        [&] { document.goTo(3); },
    };
    ASSERT_TRUE(file.saveAs(path, document).saved());
    EXPECT_EQ(onDisk(), imageOf(document));
    for (const auto& edit : edits) {
        edit();
        ASSERT_TRUE(file.save(document).saved());
        EXPECT_EQ(onDisk(), imageOf(document));
    }
    // Texts that went in shortened or with '?' are listed by every save, not only by the one
    // after they were typed.
    book.setText(title, QString(200, u'x'));
    document.slot(SourceKind::Email, 3)->setText(fieldRef(u"EmailY"), QStringLiteral("Ω"));
    const StructureSave listed = file.save(document);
    ASSERT_TRUE(listed.saved());
    EXPECT_EQ(listed.unstorable.size(), 2);
    const StructureSave listedAgain = file.save(document);
    EXPECT_EQ(listedAgain.unstorable, listed.unstorable);
    EXPECT_EQ(onDisk(), imageOf(document));
    // A load in between puts another file's values into the staging array, which the next
    // save must write and not the image of the save before.
    BibliographyDocument other;
    fillEverySource(other);
    other.slot(SourceKind::Book, 2)->setText(title, QStringLiteral("From another file"));
    const QString otherPath = dir.filePath(QStringLiteral("other.QMF"));
    ASSERT_TRUE(StructureFile().saveAs(otherPath, other).saved());
    ASSERT_TRUE(file.load(otherPath, document).loaded);
    ASSERT_TRUE(file.saveAs(path, document).saved());
    EXPECT_EQ(onDisk(), imageOf(other));
    // A refused save leaves nothing behind that the next one writes.
    book.setText(title, QString(200, u'x'));
    EXPECT_EQ(file.saveAs(path, document).status, StructureSave::Status::TextsTooLong);
    book.setText(title, QStringLiteral("Fits again"));
    ASSERT_TRUE(file.saveAs(path, document).saved());
    EXPECT_EQ(onDisk(), imageOf(document));
}

}  // namespace
