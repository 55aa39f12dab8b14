// Dates typed as people type them: what each reads as in CSL, how it is spoken back, and that
// the text shown for a stored date reads back as that same date.
#include "quillmere/document/typed_date.h"
#include "support/json_text.h"
#include "support/printers.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

namespace {

using namespace quillmere;

// Gives one line of JSON for comparing and for failure messages. QJsonObject keeps its keys
// sorted, so the order in which a table row writes them does not matter.
QString compact(const QJsonObject& object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

TEST(TypedDate, ReadsWhatUsersTypeAndSpeaksItBack)
{
    // One row gives the text as typed, the date object it must become and the words it is spoken
    // with. Text that is no date still gives an object, with the whole text under "literal", so
    // nothing typed is lost. In a range the first end may borrow from the second: "12–14 May 2019"
    // gives May and 2019 to the 12 as well. The strings are UTF-8, since some hold dashes and
    // quotation marks.
    const struct {
        const char* typed;
        const char* csl;
        const char* spoken;
    } cases[] = {
        {"2019", R"({"date-parts":[[2019]]})", "2019"},
        {"2019-03", R"({"date-parts":[[2019,3]]})", "March 2019"},
        {"2019-03-14", R"({"date-parts":[[2019,3,14]]})", "14 March 2019"},
        {" 2019-3-4 ", R"({"date-parts":[[2019,3,4]]})", "4 March 2019"},
        {"14 March 2019", R"({"date-parts":[[2019,3,14]]})", "14 March 2019"},
        {"March 14, 2019", R"({"date-parts":[[2019,3,14]]})", "14 March 2019"},
        {"Mar. 14th 2019", R"({"date-parts":[[2019,3,14]]})", "14 March 2019"},
        {"mar 2019", R"({"date-parts":[[2019,3]]})", "March 2019"},
        {"2000-02-29", R"({"date-parts":[[2000,2,29]]})", "29 February 2000"},
        {"Spring 2004", R"({"date-parts":[[2004]],"season":1})", "Spring 2004"},
        {"fall 1999", R"({"date-parts":[[1999]],"season":3})", "Autumn 1999"},
        {"1998/2001", R"({"date-parts":[[1998],[2001]]})", "1998 \u2013 2001"},
        {"1998-2001", R"({"date-parts":[[1998],[2001]]})", "1998 \u2013 2001"},
        {"1998 \u2013 2001", R"({"date-parts":[[1998],[2001]]})", "1998 \u2013 2001"},
        {"2019-03/2019-05", R"({"date-parts":[[2019,3],[2019,5]]})", "March 2019 \u2013 May 2019"},
        {"12\u201314 May 2019", R"({"date-parts":[[2019,5,12],[2019,5,14]]})",
         "12 May 2019 \u2013 14 May 2019"},
        {"March \u2013 May 2019", R"({"date-parts":[[2019,3],[2019,5]]})",
         "March 2019 \u2013 May 2019"},
        {"c. 1850", R"({"circa":true,"date-parts":[[1850]]})", "circa 1850"},
        {"ca 1850", R"({"circa":true,"date-parts":[[1850]]})", "circa 1850"},
        {"circa 1850/1860", R"({"circa":true,"date-parts":[[1850],[1860]]})",
         "circa 1850 \u2013 1860"},
        {"850", R"({"date-parts":[[850]]})", "850"},
        // Not read, so kept as typed: an impossible day, a guess at the order, a backward
        // range, a range of seasons, words that are no date.
        {"2019-02-29", R"({"literal":"2019-02-29"})", "\u201c2019-02-29\u201d, not read as a date"},
        {"2019-13", R"({"literal":"2019-13"})", "\u201c2019-13\u201d, not read as a date"},
        {"2019-00-10", R"({"literal":"2019-00-10"})", "\u201c2019-00-10\u201d, not read as a date"},
        {"14/03/2019", R"({"literal":"14/03/2019"})", "\u201c14/03/2019\u201d, not read as a date"},
        {"2001/1998", R"({"literal":"2001/1998"})", "\u201c2001/1998\u201d, not read as a date"},
        {"Spring\u2013Summer 2004", R"({"literal":"Spring\u2013Summer 2004"})",
         "\u201cSpring\u2013Summer 2004\u201d, not read as a date"},
        {"14 2019", R"({"literal":"14 2019"})", "\u201c14 2019\u201d, not read as a date"},
        {"n.d.", R"({"literal":"n.d."})", "\u201cn.d.\u201d, not read as a date"},
        {"forthcoming", R"({"literal":"forthcoming"})",
         "\u201cforthcoming\u201d, not read as a date"},
    };
    for (const auto& c : cases) {
        const QString typed = QString::fromUtf8(c.typed);
        const std::optional<QJsonObject> date = readTypedDate(typed);
        // The date is dereferenced below, so a row that gives none has to end the test here.
        ASSERT_TRUE(date) << c.typed;
        // Both sides pass through the same serialiser, so spaces in the table's JSON make no
        // difference.
        EXPECT_EQ(compact(*date), compact(jsonObject(c.csl))) << c.typed;
        EXPECT_EQ(spokenDate(*date), QString::fromUtf8(c.spoken)) << c.typed;
        // What is shown for the stored date reads back as the same date.
        EXPECT_EQ(readTypedDate(typedDateText(*date)), date) << c.typed;
    }
    // Blank text is the absence of a date, not a date kept as a literal.
    EXPECT_EQ(readTypedDate(u"  "), std::nullopt);
}

TEST(TypedDate, StoredDatesShowAsTheyWouldBeTyped)
{
    // Stored dates come in more forms than readTypedDate() writes: numbers as strings, a season as
    // month 14 and circa as 1. The text uses one form for them, with two digits for month and day,
    // so [2019,3,14] shows as 2019-03-14. Each end of a range keeps its own precision, as in
    // 1998/2001-06.
    const struct {
        const char* csl;
        const char* typed;
    } cases[] = {
        {R"({"date-parts":[[2019,3,14]]})", "2019-03-14"},
        {R"({"date-parts":[["2019","3"]]})", "2019-03"},
        {R"({"date-parts":[[2004,14]]})", "Summer 2004"},
        {R"({"date-parts":[[2004]],"season":"4"})", "Winter 2004"},
        {R"({"date-parts":[[1998],[2001,6]]})", "1998/2001-06"},
        {R"({"date-parts":[[1850]],"circa":1})", "c. 1850"},
        {R"({"literal":"Easter 1916"})", "Easter 1916"},
        {R"({"raw":"2019-03-14"})", "2019-03-14"},
        {R"({})", ""},
    };
    // Checked in one direction, because reading the text back need not give the same object: the
    // year "2019" stored as a string would come back as a number.
    for (const auto& c : cases)
        EXPECT_EQ(typedDateText(jsonObject(c.csl)), QString::fromUtf8(c.typed)) << c.csl;
    // A raw date is shown as it stands but is read as a date before it is spoken.
    EXPECT_EQ(spokenDate(jsonObject(R"({"raw":"2019-03-14"})")), u"14 March 2019"_qs);
    // A bare number is not a date object, even when it looks like a year, so it shows as empty
    // text.
    EXPECT_EQ(typedDateText(QJsonValue(2019)), QString());
}

}  // namespace
