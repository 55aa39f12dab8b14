/*
 * Checks the layout tables against the catalogue of source kinds and against literal measurements,
 * without opening a window. A parameterized test compares frame and button values kind by kind, a
 * loop then walks the catalogue for rules that hold for any field, and two further tests pin the
 * values and names that stand apart. The lookups chain: a control name gives a field reference,
 * which gives its layout row, which gives its place inside the kind's frame.
 */
#include "quillmere/ui/layout/slot_layout.h"
#include "support/printers.h"

#include <gtest/gtest.h>

#include <QSet>

using namespace quillmere;

namespace {

// One expected row. The frame and button strings are the object names by which the window's
// controls are looked up, so they change together with the controls.
struct KindRow {
    SourceKind kind;
    const char16_t* frame;
    int height;
    const char16_t* addButton;
    const char16_t* removeButton;
};

class KindLayoutTable : public ::testing::TestWithParam<KindRow> {};

TEST_P(KindLayoutTable, FrameAndButtons)
{
    const KindRow& row = GetParam();
    const KindLayout& kind = kindLayout(row.kind);
    EXPECT_EQ(kind.slotFrame, QStringView(row.frame));
    EXPECT_EQ(kind.frameHeight, row.height);
    EXPECT_EQ(kind.addButton.name, QStringView(row.addButton));
    EXPECT_EQ(kind.removeButton, QStringView(row.removeButton));
}

// Both encyclopedia kinds expect Command10, the one button that opens the chooser between them,
// yet each has its own remove button. The heights come in three sizes 360 apart: 1335, 1695 and
// 2055.
INSTANTIATE_TEST_SUITE_P(
    AllKinds, KindLayoutTable,
    ::testing::Values(
        KindRow{SourceKind::Book, u"Book", 1335, u"Command5", u"Command17"},
        KindRow{SourceKind::WebPage, u"WebPage", 2055, u"Command6", u"WebRMV"},
        KindRow{SourceKind::Newspaper, u"Newspaper", 2055, u"Command7", u"NewspaperRMV"},
        KindRow{SourceKind::MonthlyMagazine, u"Mag", 2055, u"Command18", u"MagRMV"},
        KindRow{SourceKind::ElectronicEncyclopedia, u"EncyCD", 1695, u"Command10", u"EncyCDRMV"},
        KindRow{SourceKind::PrintedEncyclopedia, u"Ency", 2055, u"Command10", u"EncyRMV"},
        KindRow{SourceKind::ElectronicPeriodical, u"EPer", 2055, u"Command8", u"EPerRMV"},
        KindRow{SourceKind::CdRom, u"CD", 2055, u"Command9", u"Command19"},
        KindRow{SourceKind::Interview, u"IntF", 1695, u"Command11", u"IntRMV"},
        KindRow{SourceKind::Email, u"Email", 1695, u"Command12", u"EmailRMV"}));

// Every field of the catalogue has one row of the layout, found by its own reference, in a row
// 1..5, labelled unless it stands under a shared label or is a check box, and inside its frame.
TEST(SlotLayout, EveryFieldOfTheCatalogueIsLaidOut)
{
    for (const KindDef& kind : allKinds()) {
        const KindLayout& layout = kindLayout(kind.kind);
        // A count mismatch ends the whole test here, so the per-field checks run on kinds whose
        // rows and fields pair up one to one.
        ASSERT_EQ(layout.fields.size(), kind.fields.size());
        for (int i = 0; i < int(kind.fields.size()); ++i) {
            const FieldRef field{kind.kind, i};
            const FieldLayout& row = fieldLayout(field);
            const std::string name = controlName(field).toStdString();
            EXPECT_EQ(row.field, field) << name;
            EXPECT_TRUE(row.row >= 1 && row.row <= 5) << name;
            // A kind without a shared label gives false for all its fields, which then need labels
            // of their own unless they are check boxes.
            const bool underShared = layout.sharedLabel && row.row == layout.sharedLabel->row;
            EXPECT_EQ(row.hasOwnLabel(), !underShared && !fieldDef(field).isCheckBox()) << name;
            EXPECT_EQ(row.label.isEmpty(), !row.hasOwnLabel()) << name;
            const Place place = row.place();
            EXPECT_GT(place.width, 0) << name;
            // The right and bottom edges may touch the frame but not pass it. NewspaperPC, for
            // one, ends at 1750 + 195 = 1945 in a frame 2055 high.
            EXPECT_LE(place.left + place.width, kFrameWidth) << name;
            EXPECT_LE(place.top + place.height, layout.frameHeight) << name;
        }
    }
}

TEST(SlotLayout, LabelsAndPlacesThatDifferFromTheRest)
{
    // This label depends on the slot: slot 0 has a wording of its own, slots 1 and 14 share
    // another. The comparison is exact to the letter.
    const FieldLayout& month = fieldLayout(fieldRef(u"WebTM"));
    EXPECT_EQ(month.labelForSlot(0), QStringView(u"Month of Retreival:"));
    EXPECT_EQ(month.labelForSlot(1), QStringView(u"Month of Retrieval:"));
    EXPECT_EQ(month.labelForSlot(14), QStringView(u"Month of Retrieval:"));
    EXPECT_FALSE(fieldLayout(fieldRef(u"WebTD")).label.isEmpty());
    EXPECT_EQ(fieldLayout(fieldRef(u"WebTY")).label, QStringView(u"Year of Retreval:"));
    EXPECT_EQ(fieldLayout(fieldRef(u"NewspaperAL")).labelHeight, 375);

    const Place pc = fieldLayout(fieldRef(u"NewspaperPC")).place();
    EXPECT_EQ(pc.top, 1750);
    EXPECT_EQ(pc.height, 195);
    const Place pp = fieldLayout(fieldRef(u"EncyPP")).place();
    EXPECT_EQ(pp.top, 1700);
    EXPECT_EQ(pp.height, 255);

    const KindLayout& eper = kindLayout(SourceKind::ElectronicPeriodical);
    ASSERT_TRUE(eper.sharedLabel.has_value());
    // Four captions share one label, spread by runs of 14, 16 and 19 spaces. The spaces do the
    // positioning, so trimming them would shift the captions against their fields.
    const QString expected =
        QStringLiteral("Volume:") + QString(14, u' ') + QStringLiteral("Issue:") + QString(16, u' ')
        + QStringLiteral("Page(s):") + QString(19, u' ') + QStringLiteral("URL:");
    EXPECT_EQ(eper.sharedLabel->text.toString(), expected);
    EXPECT_EQ(eper.sharedLabel->width, 6735);

    EXPECT_EQ(kindLayout(SourceKind::Book).removePlace.height, 315);
    EXPECT_EQ(kindLayout(SourceKind::Interview).removePlace.left, 6120);
    EXPECT_EQ(kindLayout(SourceKind::Email).removePlace.width, 855);
    EXPECT_EQ(kindLayout(SourceKind::ElectronicEncyclopedia).chooserCaption,
              QStringView(u"Electronic (CD-ROM or Internet)"));
    EXPECT_EQ(kindLayout(SourceKind::PrintedEncyclopedia).chooserCaption,
              QStringView(u"Printed Version"));
}

// Slots count from 0 in the code and from 1 in the text, so slot 14 reads as 15. The label's
// closing colon is left out of the name.
TEST(SlotLayout, FieldsAreNamedAsTheWindowLabelsThem)
{
    EXPECT_EQ(describeField(fieldRef(u"WebT"), 1), QStringLiteral("Web Page 2, Title"));
    EXPECT_EQ(describeField(fieldRef(u"WebTM"), 0),
              QStringLiteral("Web Page 1, Month of Retreival"));
    EXPECT_EQ(describeField(fieldRef(u"EPerPN"), 0),
              QStringLiteral("Electronic Periodical 1, Page(s)"));
    EXPECT_EQ(describeField(fieldRef(u"EPerURL"), 14),
              QStringLiteral("Electronic Periodical 15, URL"));
    EXPECT_EQ(describeField(fieldRef(u"EncyPN"), 2),
              QStringLiteral("Encyclopedia (Printed Version) 3, Publisher Name"));
}

}  // namespace
