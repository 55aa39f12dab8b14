/*
 * Checks the fixed table of source kinds and their fields, then the slots built from it. The table
 * tests compare prefixes, field counts, limits and initial values with numbers written out here,
 * and look up each control name to see that it leads back to its own field. The slot tests then
 * show how those definitions act on stored values: a text is cut to its field's limit, and a check
 * box takes just the states 0, 1 and 2. A change to the table therefore needs the matching numbers
 * here changed too.
 */
#include "quillmere/document/source_catalogue.h"
#include "quillmere/document/source_slot.h"
#include "support/printers.h"

#include <gtest/gtest.h>

#include <QSet>

#include <algorithm>

using namespace quillmere;

namespace {

// What one kind must look like. Text fields and check boxes are counted apart, and their sum is
// the number of fields the kind has.
struct KindRow {
    SourceKind kind;
    const char16_t* prefix;
    int textFields;
    int checkBoxes;
};

class KindTable : public ::testing::TestWithParam<KindRow> {};

TEST_P(KindTable, PrefixAndFieldCounts)
{
    const KindRow& row = GetParam();
    const KindDef& kind = kindDef(row.kind);
    EXPECT_EQ(kind.kind, row.kind);
    EXPECT_EQ(kind.prefix, QStringView(row.prefix));
    const auto checks = std::count_if(kind.fields.begin(), kind.fields.end(),
                                      [](const FieldDef& f) { return f.isCheckBox(); });
    // count_if() counts the check boxes; the fields left over are text fields, so Newspaper with 9
    // fields and 1 check box gives 8.
    EXPECT_EQ(int(kind.fields.size()) - checks, row.textFields);
    EXPECT_EQ(checks, row.checkBoxes);
}

INSTANTIATE_TEST_SUITE_P(
    AllKinds, KindTable,
    ::testing::Values(KindRow{SourceKind::Book, u"Book", 6, 0},
                      KindRow{SourceKind::WebPage, u"Web", 10, 0},
                      KindRow{SourceKind::Newspaper, u"Newspaper", 8, 1},
                      KindRow{SourceKind::MonthlyMagazine, u"Mag", 10, 0},
                      KindRow{SourceKind::ElectronicEncyclopedia, u"EncyCD", 7, 0},
                      KindRow{SourceKind::PrintedEncyclopedia, u"Ency", 10, 1},
                      KindRow{SourceKind::ElectronicPeriodical, u"EPer", 14, 0},
                      KindRow{SourceKind::CdRom, u"CD", 10, 0},
                      KindRow{SourceKind::Interview, u"Int", 7, 0},
                      KindRow{SourceKind::Email, u"Email", 8, 0}));

TEST(Catalogue, CodesOutsideOneToTenNameNoKind)
{
    // 0 and 11 lie just outside the valid codes 1 to 10.
    for (int code : {0, 11, -1, 100})
        EXPECT_FALSE(sourceKind(code).has_value()) << code;
    for (int code = 1; code <= kKindCount; ++code)
        EXPECT_EQ(kindCode(*sourceKind(code)), code);
    EXPECT_EQ(allKinds().size(), 10u);
}

// Every control name is the kind's prefix and the field's code, names one field only, and
// resolves back to that field.
TEST(Catalogue, EveryControlNameResolvesToItsField)
{
    QSet<QString> names;
    for (const KindDef& kind : allKinds()) {
        for (int i = 0; i < int(kind.fields.size()); ++i) {
            const FieldRef field{kind.kind, i};
            const QString name = controlName(field);
            // Looked up before the insert, since a set would take a second equal name without a
            // sign.
            EXPECT_FALSE(names.contains(name)) << name.toStdString();
            names.insert(name);
            EXPECT_EQ(findField(name), field) << name.toStdString();
            EXPECT_EQ(fieldWithCode(kind.kind, kind.fields[std::size_t(i)].code), field);
        }
    }
    // The table above adds up to 90 text fields and 2 check boxes.
    EXPECT_EQ(names.size(), 92);
    EXPECT_FALSE(findField(u"BookXX").has_value());
    // A prefix alone names no field, nor does a code that the kind lacks, such as URL for a book.
    EXPECT_FALSE(findField(u"Book").has_value());
    EXPECT_FALSE(fieldWithCode(SourceKind::Book, u"URL").has_value());
    // Worked out at compile time. Index 10 is the last of this kind's 11 fields, its check box.
    static_assert(fieldRef(u"EncyPP") == FieldRef{SourceKind::PrintedEncyclopedia, 10});
}

TEST(Catalogue, LimitsAndInitialValues)
{
    int limited = 0;
    for (const KindDef& kind : allKinds()) {
        for (const FieldDef& field : kind.fields) {
            // A limit of 0 means that the text may have any length, so those fields are not
            // counted.
            if (field.limit > 0) {
                ++limited;
                const bool initial = field.code == u"AF" || field.code == u"YF";
                EXPECT_EQ(field.limit, initial ? 1 : 2) << field.code.toString().toStdString();
            }
            const bool url = field.code == u"URL";
            EXPECT_EQ(field.initial, url ? QStringView(u"http://") : QStringView());
        }
    }
    EXPECT_EQ(limited, 11);  // ten first initials and the printed encyclopedia's state
    // The loop accepts 2 for any limited field that is not an initial; this line ties it to the
    // state field.
    EXPECT_EQ(fieldDef(fieldRef(u"EncyPS")).limit, 2);
}

TEST(SourceSlot, NewSlotHoldsInitialValues)
{
    for (const KindDef& kind : allKinds()) {
        SourceSlot slot(kind.kind);
        for (int i = 0; i < int(kind.fields.size()); ++i) {
            EXPECT_EQ(slot.text(i), kind.fields[std::size_t(i)].initial.toString());
            // Text fields are asked too: they answer 0 as a cleared check box does.
            EXPECT_EQ(slot.checkState(i), 0);
        }
    }
}

TEST(SourceSlot, SettersKeepLimitsAndCheckStates)
{
    SourceSlot ency(SourceKind::PrintedEncyclopedia);
    ency.setText(fieldRef(u"EncyAF"), QStringLiteral("Sam"));
    ency.setText(fieldRef(u"EncyPS"), QStringLiteral("Ill"));
    // This field has no limit, so the 300 characters stay, while "Sam" is cut to 1 and "Ill" to 2.
    ency.setText(fieldRef(u"EncyAT"), QString(300, u'x'));
    EXPECT_EQ(ency.text(fieldRef(u"EncyAF")), QStringLiteral("S"));
    EXPECT_EQ(ency.text(fieldRef(u"EncyPS")), QStringLiteral("Il"));
    EXPECT_EQ(ency.text(fieldRef(u"EncyAT")).size(), 300);

    // A surrogate pair is never split by the cut.
    ency.setText(fieldRef(u"EncyAF"), QString::fromUtf8("\xF0\x9F\x98\x80"));
    // The character takes two UTF-16 units and the limit is 1. Half a pair would be no valid text,
    // so nothing is kept.
    EXPECT_EQ(ency.text(fieldRef(u"EncyAF")), QString());

    for (int state : {0, 1, 2})
        EXPECT_TRUE(ency.setCheckState(fieldRef(u"EncyPP"), state));
    for (int state : {-1, 3})
        EXPECT_FALSE(ency.setCheckState(fieldRef(u"EncyPP"), state));
    // The refused states -1 and 3 leave the last accepted one, 2, in place.
    EXPECT_EQ(ency.checkState(fieldRef(u"EncyPP")), 2);

    EXPECT_FALSE(ency.setCheckState(fieldRef(u"EncyAL"), 1));  // a text field is no check box
    ency.setText(fieldRef(u"EncyPP"), QStringLiteral("1"));  // nor a check box a text field
    EXPECT_EQ(ency.checkState(fieldRef(u"EncyPP")), 2);
    ency.setText(fieldRef(u"BookAL"), QStringLiteral("x"));  // another kind's field
    EXPECT_EQ(ency.text(fieldRef(u"BookAL")), QString());
}

}  // namespace
