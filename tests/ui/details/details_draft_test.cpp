// The Source Details draft: the reference it makes gives back whatever the user left alone
// exactly as it was (unknown variables, particles, numbers, odd shapes), and each edit changes
// only its own part.
#include "quillmere/ui/details/details_draft.h"
#include "support/json_text.h"
#include "support/printers.h"

#include <QJsonArray>

#include <gtest/gtest.h>

namespace {

using namespace quillmere;

const char* const kReference = R"({"id":7,"type":"chapter","title":"Letters",
    "author":[{"family":"Gogh","non-dropping-particle":"van","given":"Vincent"},
              {"literal":"Van Gogh Museum"}],
    "editor":[{"family":"Jansen","given":"Leo","suffix":"Jr."}],
    "translator":"not a list of names",
    "issued":{"date-parts":[[2009,10]],"raw":"October 2009"},
    "volume":3,"citation-key":"vangogh2009","custom":{"stars":5},"abstract":["odd"]})";

// The index of the box of `variable`, which the test expects to have one.
int fieldIndex(const DetailsDraft& draft, const QString& variable)
{
    const std::optional<int> index = draft.fieldIndex(variable);
    EXPECT_TRUE(index) << variable.toStdString();
    return index.value_or(-1);
}

TEST(DetailsDraft, ShowsTheReferenceAndGivesBackWhatWasLeftAlone)
{
    const DetailsDraft draft(jsonObject(kReference));
    EXPECT_EQ(draft.item(), jsonObject(kReference));
    EXPECT_EQ(draft.type(), u"chapter"_qs);

    ASSERT_EQ(draft.contributors().size(), 3u);
    const Contributor& van = draft.contributors()[0];
    EXPECT_EQ(van.role, u"author"_qs);
    EXPECT_EQ(van.family, u"van Gogh"_qs);
    EXPECT_EQ(van.given, u"Vincent"_qs);
    EXPECT_EQ(draft.contributors()[1].institution, u"Van Gogh Museum"_qs);
    EXPECT_EQ(draft.contributors()[2].given, u"Leo Jr."_qs);

    const auto text = [&](const char* variable) {
        const std::optional<int> i = draft.fieldIndex(QString::fromLatin1(variable));
        return i ? draft.fields()[std::size_t(*i)].text : u"(no box)"_qs;
    };
    EXPECT_EQ(text("id"), u"7"_qs);
    EXPECT_EQ(text("volume"), u"3"_qs);
    EXPECT_EQ(text("issued"), u"2009-10"_qs);
    EXPECT_EQ(text("DOI"), u""_qs);
    // A value no box can show, bookkeeping and unknown variables have no box.
    for (const char* hidden : {"abstract", "citation-key", "custom", "translator"})
        EXPECT_EQ(text(hidden), u"(no box)"_qs) << hidden;
    for (const char* taken : {"abstract", "citation-key", "translator", "title", "locator"})
        EXPECT_FALSE(draft.addableFields().contains(QString::fromLatin1(taken))) << taken;
    EXPECT_TRUE(draft.addableFields().contains(u"archive"_qs));
}

TEST(DetailsDraft, EachEditChangesItsOwnPart)
{
    DetailsDraft draft(jsonObject(kReference));
    draft.setType(u"book"_qs);
    draft.setNamePart(0, NamePart::Given, u"Vincent Willem"_qs);  // the particle stays
    draft.setRole(2, u"translator"_qs);  // the odd translator value gives way to a real one
    ASSERT_EQ(draft.moveContributor(1, -1), 0);
    EXPECT_EQ(draft.moveContributor(0, -1), std::nullopt);
    draft.setNamePart(draft.addContributor(), NamePart::Family, u"Doe"_qs);
    draft.addContributor();  // left empty: no name at all
    draft.setFieldText(fieldIndex(draft, u"issued"_qs), u"Spring 2009"_qs);
    draft.setFieldText(fieldIndex(draft, u"volume"_qs), u""_qs);
    draft.setFieldText(fieldIndex(draft, u"id"_qs), u" vangogh "_qs);
    draft.setFieldText(*draft.addField(u"archive"_qs), u"Amsterdam"_qs);
    EXPECT_EQ(draft.addField(u"archive"_qs), std::nullopt);  // it has its box now

    QJsonObject expected = jsonObject(kReference);
    expected.insert(u"type"_qs, u"book"_qs);
    expected.insert(u"author"_qs, jsonObject(R"({"a":[{"literal":"Van Gogh Museum"},
        {"family":"Gogh","non-dropping-particle":"van","given":"Vincent Willem"},
        {"family":"Doe"}]})")
                                      .value(u"a"));
    expected.remove(u"editor"_qs);
    expected.insert(u"translator"_qs,
                    jsonObject(R"({"t":[{"family":"Jansen","given":"Leo","suffix":"Jr."}]})")
                        .value(u"t"));
    expected.insert(u"issued"_qs, jsonObject(R"({"date-parts":[[2009]],"season":1})"));
    expected.remove(u"volume"_qs);
    expected.insert(u"id"_qs, u"vangogh"_qs);
    expected.insert(u"archive"_qs, u"Amsterdam"_qs);
    EXPECT_EQ(draft.item(), expected);
}

TEST(DetailsDraft, TellsWhatKeepsItFromBeingTaken)
{
    DetailsDraft draft(jsonObject(kReference));
    EXPECT_EQ(draft.problem({u"7"_qs}), std::nullopt);  // its own key, left as it was
    draft.setNamePart(1, NamePart::Family, u"Museum"_qs);
    EXPECT_EQ(draft.problem({}), u"Contributor 2 has a person's name and an institution's: keep "
                                 "one of them."_qs);
    draft.setNamePart(1, NamePart::Family, u""_qs);
    draft.setFieldText(fieldIndex(draft, u"id"_qs), u"source2 "_qs);
    EXPECT_EQ(draft.problem({u"source2"_qs}),
              u"Another source has the citation key \u201csource2\u201d already."_qs);
    EXPECT_EQ(draft.problem({u"source3"_qs}), std::nullopt);
}

}  // namespace
