#include "quillmere/document/bibliography_document.h"
#include "quillmere/structure/structure_layout.h"
#include "quillmere/structure/structure_reader.h"
#include "support/fixtures/structure_fixtures.h"
#include "support/printers.h"

#include <gtest/gtest.h>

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
    const QList<int> httpBlocks = {15, 64};   // WebURL, EPerURL
    const QList<int> checkBlocks = {20, 49};  // NewspaperPC, EncyPP
    for (int r = 0; r < kRecordCount; ++r) {
        const QByteArray record = recordOf(image, r);
        QByteArray expected = bytes({0, 0});
        if (r < kFirstFieldRecord) {
            expected = zero;
        } else if (r < kFirstUnusedRecord) {
            const int block = (r - kFirstFieldRecord) / 15;
            expected = httpBlocks.contains(block)    ? http
                       : checkBlocks.contains(block) ? zero
                                                     : emptyText;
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
    document.slot(SourceKind::ElectronicPeriodical, 3)->setText(fieldRef(u"EPerPD"), QStringLiteral("12"));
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
        {414, 0, fieldRef(u"BookAL")},        {503, 14, fieldRef(u"BookT")},
        {639, 0, fieldRef(u"WebURL")},        {654, 0, fieldRef(u"NewspaperAF")},
        {1014, 0, fieldRef(u"EncyCDPN")},     {1374, 0, fieldRef(u"EPerURL")},
        {1404, 0, fieldRef(u"CDAL")},         {1763, 14, fieldRef(u"EmailY")},
    };
    for (const Place& p : places) {
        const QString text = document.slot(p.field.kind, p.slot)->text(p.field);
        EXPECT_EQ(recordOf(image, p.record).left(4 + text.size()), textRecord(text.toLatin1()))
            << p.record;
    }
    EXPECT_EQ(recordOf(image, 714 + 1).left(4), integerRecord(1));    // NewspaperPC slot 1
    EXPECT_EQ(recordOf(image, 1149 + 3).left(4), integerRecord(1));   // EncyPP slot 3
    // Both publication-day blocks hold the one field.
    EXPECT_EQ(recordOf(image, 1269 + 3), recordOf(image, 1284 + 3));
    EXPECT_EQ(recordOf(image, 1284 + 3).left(6), textRecord("12"));
}

TEST(StructureFile, FieldsWithoutABlockAreNotInTheFile)
{
    BibliographyDocument document;
    document.slot(SourceKind::ElectronicPeriodical, 0)->setText(fieldRef(u"EPerPN"), QStringLiteral("PAGES-MARK"));
    document.slot(SourceKind::ElectronicPeriodical, 0)->setText(fieldRef(u"EPerPT"), QStringLiteral("TITLE-MARK"));
    document.slot(SourceKind::CdRom, 0)->setText(fieldRef(u"CDPN"), QStringLiteral("CDPN-MARK"));
    const QByteArray image = imageOf(document);
    EXPECT_FALSE(image.contains("MARK"));
}

TEST(StructureFile, EveryFieldOfAFullBibliographyComesBack)
{
    BibliographyDocument saved;
    fillEverySource(saved);
    saved.slot(SourceKind::PrintedEncyclopedia, 4)->setCheckState(fieldRef(u"EncyPP"), 2);   // greyed is written back as it is
    const QByteArray image = imageOf(saved);

    BibliographyDocument loaded;
    StagingArray staging;
    ASSERT_TRUE(loadStructureImage(image, loaded, staging));
    EXPECT_EQ(loaded.count(), saved.count());
    EXPECT_EQ(loaded.currentPosition(), saved.currentPosition());
    for (const KindDef& kind : allKinds())
        EXPECT_EQ(loaded.usedSlots(kind.kind), saved.usedSlots(kind.kind));
    for (int p = 0; p < kPositionCount; ++p) {
        EXPECT_EQ(loaded.positionKind(p), saved.positionKind(p));
        EXPECT_EQ(loaded.positionSlot(p), saved.positionSlot(p));
    }
    for (const FieldBlock& block : fieldBlocks()) {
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

}  // namespace
