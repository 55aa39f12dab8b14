#include "quillmere/document/csl_date.h"
#include "quillmere/document/csl_items.h"
#include "quillmere/document/csl_name.h"
#include "quillmere/document/frame_view.h"

#include "quillmere/document/source_slot.h"
#include "support/printers.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

namespace {

using namespace quillmere;

QJsonObject json(const char* text) { return QJsonDocument::fromJson(text).object(); }

SourceSlot slotOf(int kind) { return SourceSlot(*sourceKind(kind)); }

TEST(CslDate, FieldsToCsl)
{
    struct Case {
        DateFields fields;
        const char* csl;  // empty: no date at all
    };
    const Case cases[] = {
        {{u"1998"_qs, {}, {}}, R"({"date-parts":[[1998]]})"},
        {{u"2003"_qs, u"March"_qs, u"4"_qs}, R"({"date-parts":[[2003,3,4]]})"},
        {{u"2003"_qs, u"mar."_qs, u"04"_qs}, R"({"date-parts":[[2003,3,4]]})"},
        {{u"2003"_qs, u"SEPTEMBER"_qs, {}}, R"({"date-parts":[[2003,9]]})"},
        {{u"2003"_qs, u"11"_qs, {}}, R"({"date-parts":[[2003,11]]})"},
        {{u"circa 1998"_qs, {}, {}}, R"({"literal":"circa 1998"})"},
        {{u"2004"_qs, u"Spring"_qs, {}}, R"({"literal":"2004, Spring"})"},
        {{u"2004"_qs, {}, u"12"_qs}, R"({"literal":"2004, 12"})"},  // a day needs a month
        {{u"2004"_qs, u"June"_qs, u"32"_qs}, R"({"literal":"2004, June 32"})"},
        {{u"2004"_qs, u"13"_qs, {}}, R"({"literal":"2004, 13"})"},
        {{u" 1998"_qs, {}, {}}, R"({"literal":" 1998"})"},  // texts stay as typed
        {{{}, u"May"_qs, u"2"_qs}, R"({"literal":"May 2"})"},
        {{}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.csl);
        const auto date = cslDate(c.fields);
        if (*c.csl == '\0')
            EXPECT_FALSE(date);
        else
            EXPECT_EQ(date, json(c.csl));
    }
}

TEST(CslDate, CslToFields)
{
    struct Case {
        const char* csl;
        DateFields fields;
    };
    const Case cases[] = {
        {R"({"date-parts":[[2003,3,4]]})", {u"2003"_qs, u"March"_qs, u"4"_qs}},
        {R"({"date-parts":[["2003","12"]]})", {u"2003"_qs, u"December"_qs, {}}},
        {R"({"date-parts":[[2001],[2002]]})", {u"2001"_qs, {}, {}}},  // a range keeps its start
        {R"({"date-parts":[[2003,21]]})", {u"2003"_qs, u"21"_qs, {}}},  // a season is no month
        {R"({"literal":"Spring 2004"})", {u"Spring 2004"_qs, {}, {}}},
        {R"({"raw":"2004-06-12"})", {u"2004-06-12"_qs, {}, {}}},
        {R"({})", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.csl);
        EXPECT_EQ(dateFields(json(c.csl)), c.fields);
    }
}

TEST(CslName, PartsAndLiterals)
{
    EXPECT_EQ(cslName({u"Miller"_qs, u"R"_qs}), json(R"({"family":"Miller","given":"R"})"));
    EXPECT_EQ(cslName({u"Miller"_qs, {}}), json(R"({"family":"Miller"})"));
    EXPECT_FALSE(cslName({}));
    EXPECT_EQ(nameFields(
                  json(R"({"family":"Gogh","given":"Vincent","non-dropping-particle":"van"})")),
              (NameFields{u"van Gogh"_qs, u"Vincent"_qs}));
    EXPECT_EQ(nameFields(json(R"({"family":"King","given":"Martin Luther","suffix":"Jr."})")),
              (NameFields{u"King"_qs, u"Martin Luther Jr."_qs}));
    EXPECT_EQ(nameFields(json(R"({"literal":"World Health Organization"})")),
              (NameFields{u"World Health Organization"_qs, {}}));
}

TEST(CslImport, EachItemGoesToTheKindThatFitsIt)
{
    struct Case {
        const char* item;
        std::optional<int> kind;  // the kind code
    };
    const Case cases[] = {
        {R"({"type":"book"})", 1},
        {R"({"type":"webpage"})", 2},
        {R"({"type":"post-weblog"})", 2},
        {R"({"type":"article-newspaper"})", 3},
        {R"({"type":"article-magazine"})", 4},
        {R"({"type":"entry-encyclopedia","medium":"DVD","title":"x"})", 5},
        {R"({"type":"entry-encyclopedia","volume":"7","page":"3","publisher-place":"Rome"})", 6},
        {R"({"type":"entry-dictionary","volume":"7","page":"3"})", 6},
        {R"({"type":"article-journal","URL":"http://j.example/","accessed":{}})", 7},
        {R"({"type":"article-journal","medium":"cd-rom","source":"Sea Library"})", 8},
        {R"({"type":"article-journal","medium":"online"})", 7},
        // What a BibTeX @article and @inproceedings become: the periodical keeps journal or
        // proceedings, volume, issue, pages and URL, which the CD-ROM cannot all hold.
        {R"({"type":"article-journal","container-title":"J","volume":"6","issue":"2",
             "page":"4-9","URL":"https://j.example/"})",
         7},
        {R"({"type":"paper-conference","container-title":"Proc.","page":"12-19"})", 7},
        {R"({"type":"interview"})", 9},
        {R"({"type":"personal_communication"})", 10},
        {R"({"type":"thesis"})", std::nullopt},
        {R"({"title":"no type"})", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        const std::optional<SourceKind> kind = kindForItem(json(c.item));
        EXPECT_EQ(kind ? std::optional<int>(kindCode(*kind)) : std::nullopt, c.kind);
    }
}

TEST(CslImport, FieldsTakeWhatTheyCanHold)
{
    SourceSlot ency = slotOf(6);
    const QStringList notes = fillSlot(json(R"({"type":"entry-encyclopedia",
        "author":[{"family":"Evans","given":"Sarah"},{"family":"Lund","given":"O"}],
        "publisher-place":"Chicago, IL","page":"210-214","volume":7})"),
                                       ency);
    EXPECT_EQ(ency.text(fieldRef(u"EncyAL")), u"Evans"_qs);
    EXPECT_EQ(ency.text(fieldRef(u"EncyAF")), u"S"_qs);  // a first-initial field keeps the initial
    EXPECT_EQ(ency.text(fieldRef(u"EncyPC")), u"Chicago"_qs);
    EXPECT_EQ(ency.text(fieldRef(u"EncyPS")), u"IL"_qs);
    EXPECT_EQ(ency.text(fieldRef(u"EncyV")), u"7"_qs);
    EXPECT_EQ(ency.checkState(fieldRef(u"EncyPP")), 1);
    EXPECT_EQ(notes, QStringList{u"only the first of 2 author names is kept"_qs});

    // A state longer than its field stays with the city; a single page clears the box.
    SourceSlot other = slotOf(6);
    fillSlot(json(R"({"publisher-place":"Washington, D.C.","page":"210"})"), other);
    EXPECT_EQ(other.text(fieldRef(u"EncyPC")), u"Washington, D.C."_qs);
    EXPECT_EQ(other.text(fieldRef(u"EncyPS")), QString());
    EXPECT_EQ(other.checkState(fieldRef(u"EncyPP")), 0);

    SourceSlot newspaper = slotOf(3);
    fillSlot(json(R"({"page":"A1, A4"})"), newspaper);
    EXPECT_EQ(newspaper.checkState(fieldRef(u"NewspaperPC")), 1);

    // A number is written as it was given, not with the binary fraction's noise digits.
    SourceSlot magazine = slotOf(4);
    fillSlot(json(R"({"volume":1.1,"issue":12})"), magazine);
    EXPECT_EQ(magazine.text(fieldRef(u"MagV")), u"1.1"_qs);
    EXPECT_EQ(magazine.text(fieldRef(u"MagI")), u"12"_qs);
}

TEST(CslExport, VariablesOfAKindFromItsFields)
{
    SourceSlot web = slotOf(2);
    web.setText(fieldRef(u"WebT"), u"Backyard birds"_qs);
    EXPECT_EQ(cslItem(web, u"w"_qs),
              json(R"({"id":"w","type":"webpage","title":"Backyard birds"})"))
        << "a URL still at its initial http:// is no URL";

    SourceSlot ency = slotOf(6);
    ency.setText(fieldRef(u"EncyPC"), u"Chicago"_qs);
    ency.setText(fieldRef(u"EncyPS"), u"IL"_qs);
    EXPECT_EQ(cslItem(ency, u"e"_qs),
              json(R"({"id":"e","type":"entry-encyclopedia","publisher-place":"Chicago, IL"})"));

    SourceSlot cd = slotOf(8);
    EXPECT_EQ(cslItem(cd, u"c"_qs),
              json(R"({"id":"c","type":"article-journal","medium":"CD-ROM"})"));

    // The interviewee is the CSL author; the user, who interviewed, is the interviewer.
    SourceSlot interview = slotOf(9);
    interview.setText(fieldRef(u"IntYL"), u"Hill"_qs);
    interview.setText(fieldRef(u"IntIL"), u"Quinn"_qs);
    interview.setText(fieldRef(u"IntIF"), u"Nora"_qs);
    EXPECT_EQ(cslItem(interview, u"i"_qs), json(R"({"id":"i","type":"interview",
        "author":[{"family":"Quinn","given":"Nora"}],"interviewer":[{"family":"Hill"}]})"));
}

}  // namespace
