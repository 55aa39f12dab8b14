#include "quillmere/document/source_catalogue.h"
#include "quillmere/document/source_slot.h"
#include "support/printers.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace quillmere;

namespace {

struct KindRow {
    int code;
    const char16_t* prefix;
    const char16_t* frame;
    int height;
    const char16_t* addButton;
    const char16_t* removeButton;
    int textFields;
    int checkBoxes;
};

class KindTable : public ::testing::TestWithParam<KindRow> {};

TEST_P(KindTable, NamesPlacesAndFieldCounts)
{
    const KindRow& row = GetParam();
    const KindSpec* kind = kindSpec(row.code);
    ASSERT_NE(kind, nullptr);
    EXPECT_EQ(kind->code, row.code);
    EXPECT_EQ(kind->prefix, QStringView(row.prefix));
    EXPECT_EQ(kind->slotFrame, QStringView(row.frame));
    EXPECT_EQ(kind->frameHeight, row.height);
    EXPECT_EQ(kind->addButton.name, QStringView(row.addButton));
    EXPECT_EQ(kind->removeButton, QStringView(row.removeButton));

    const auto checks = std::count_if(kind->fields.begin(), kind->fields.end(),
                                      [](const FieldSpec& f) { return f.isCheckBox(); });
    EXPECT_EQ(int(kind->fields.size()) - checks, row.textFields);
    EXPECT_EQ(checks, row.checkBoxes);
    for (const FieldSpec& field : kind->fields) {
        EXPECT_EQ(field.controlName, kind->prefix.toString() + field.code.toString());
        EXPECT_TRUE(field.row >= 1 && field.row <= 5) << field.controlName.toString().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(AllKinds, KindTable, ::testing::Values(
    KindRow{1, u"Book", u"Book", 1335, u"Command5", u"Command17", 6, 0},
    KindRow{2, u"Web", u"WebPage", 2055, u"Command6", u"WebRMV", 10, 0},
    KindRow{3, u"Newspaper", u"Newspaper", 2055, u"Command7", u"NewspaperRMV", 8, 1},
    KindRow{4, u"Mag", u"Mag", 2055, u"Command18", u"MagRMV", 10, 0},
    KindRow{5, u"EncyCD", u"EncyCD", 1695, u"Command10", u"EncyCDRMV", 7, 0},
    KindRow{6, u"Ency", u"Ency", 2055, u"Command10", u"EncyRMV", 10, 1},
    KindRow{7, u"EPer", u"EPer", 2055, u"Command8", u"EPerRMV", 14, 0},
    KindRow{8, u"CD", u"CD", 2055, u"Command9", u"Command19", 10, 0},
    KindRow{9, u"Int", u"IntF", 1695, u"Command11", u"IntRMV", 7, 0},
    KindRow{10, u"Email", u"Email", 1695, u"Command12", u"EmailRMV", 8, 0}));

TEST(Catalogue, CodesOutsideOneToTenNameNoKind)
{
    for (int code : {0, 11, -1, 100}) {
        EXPECT_EQ(kindSpec(code), nullptr) << code;
        EXPECT_EQ(fieldSpec(code, u"BookAL"), nullptr) << code;
    }
    EXPECT_EQ(allKinds().size(), 10u);
    EXPECT_EQ(fieldSpec(1, u"WebAL"), nullptr);
}

TEST(Catalogue, LimitsAndInitialValues)
{
    int limited = 0;
    for (const KindSpec& kind : allKinds()) {
        for (const FieldSpec& field : kind.fields) {
            if (field.limit > 0) {
                ++limited;
                const bool initial = field.code == u"AF" || field.code == u"YF";
                EXPECT_EQ(field.limit, initial ? 1 : 2) << field.controlName.toString().toStdString();
            }
            const bool url = field.code == u"URL";
            EXPECT_EQ(field.initial, url ? QStringView(u"http://") : QStringView());
        }
    }
    EXPECT_EQ(limited, 11);   // ten first initials and the printed encyclopedia's state
    EXPECT_EQ(fieldSpec(6, u"EncyPS")->limit, 2);
}

TEST(Catalogue, LabelsAndPlacesThatDifferFromTheRest)
{
    const FieldSpec* month = fieldSpec(2, u"WebTM");
    EXPECT_EQ(month->labelForSlot(0), QStringView(u"Month of Retreival:"));
    EXPECT_EQ(month->labelForSlot(1), QStringView(u"Month of Retrieval:"));
    EXPECT_EQ(month->labelForSlot(14), QStringView(u"Month of Retrieval:"));
    EXPECT_FALSE(fieldSpec(2, u"WebTD")->label.isEmpty());
    EXPECT_EQ(fieldSpec(2, u"WebTY")->label, QStringView(u"Year of Retreval:"));
    EXPECT_EQ(fieldSpec(3, u"NewspaperAL")->labelHeight, 375);

    const FieldSpec* pc = fieldSpec(3, u"NewspaperPC");
    EXPECT_TRUE(pc->isCheckBox());
    EXPECT_EQ(pc->checkCaption, QStringView(u"More Than One Page"));
    EXPECT_EQ(pc->field.top, 1750);
    EXPECT_EQ(pc->field.height, 195);
    const FieldSpec* pp = fieldSpec(6, u"EncyPP");
    EXPECT_EQ(pp->field.top, 1700);
    EXPECT_EQ(pp->field.height, 255);

    const KindSpec* eper = kindSpec(7);
    ASSERT_TRUE(eper->sharedLabel.has_value());
    const QString expected = QStringLiteral("Volume:") + QString(14, u' ') + QStringLiteral("Issue:")
        + QString(16, u' ') + QStringLiteral("Page(s):") + QString(19, u' ') + QStringLiteral("URL:");
    EXPECT_EQ(eper->sharedLabel->text.toString(), expected);
    EXPECT_EQ(eper->sharedLabel->width, 6735);

    EXPECT_EQ(kindSpec(1)->removePlace.height, 315);
    EXPECT_EQ(kindSpec(9)->removePlace.left, 6120);
    EXPECT_EQ(kindSpec(10)->removePlace.width, 855);
    EXPECT_EQ(kindSpec(5)->chooserCaption, QStringView(u"Electronic (CD-ROM or Internet)"));
    EXPECT_EQ(kindSpec(6)->chooserCaption, QStringView(u"Printed Version"));
}

TEST(SourceSlot, NewSlotHoldsInitialValues)
{
    for (const KindSpec& kind : allKinds()) {
        SourceSlot slot(kind);
        for (int i = 0; i < int(kind.fields.size()); ++i) {
            EXPECT_EQ(slot.text(i), kind.fields[i].initial.toString());
            EXPECT_EQ(slot.checkState(i), 0);
        }
    }
}

TEST(SourceSlot, SettersKeepLimitsAndCheckStates)
{
    SourceSlot ency(*kindSpec(6));
    ency.setText(u"EncyAF", QStringLiteral("Sam"));
    ency.setText(u"EncyPS", QStringLiteral("Ill"));
    ency.setText(u"EncyAT", QString(300, u'x'));
    EXPECT_EQ(ency.text(u"EncyAF"), QStringLiteral("S"));
    EXPECT_EQ(ency.text(u"EncyPS"), QStringLiteral("Il"));
    EXPECT_EQ(ency.text(u"EncyAT").size(), 300);

    // A surrogate pair is never split by the cut.
    ency.setText(u"EncyAF", QString::fromUtf8("\xF0\x9F\x98\x80"));
    EXPECT_EQ(ency.text(u"EncyAF"), QString());

    for (int state : {0, 1, 2})
        EXPECT_TRUE(ency.setCheckState(u"EncyPP", state));
    for (int state : {-1, 3})
        EXPECT_FALSE(ency.setCheckState(u"EncyPP", state));
    EXPECT_EQ(ency.checkState(u"EncyPP"), 2);

    EXPECT_FALSE(ency.setCheckState(u"EncyAL", 1));   // a text field is no check box
    ency.setText(u"EncyPP", QStringLiteral("1"));      // nor a check box a text field
    EXPECT_EQ(ency.checkState(u"EncyPP"), 2);
    ency.setText(u"BookAL", QStringLiteral("x"));      // another kind's field
    EXPECT_EQ(ency.text(u"BookAL"), QString());
}

}  // namespace
