/*
 * Feeds item JSON and small styles through the reader and the engine and checks the text, HTML,
 * runs or errors that come out. The reading tests hand raw bytes to readItemsJson, and one sets
 * its items beside those readItems takes from a document parsed by Qt. The rendering tests load a
 * style, build an Engine from it and a locale, set the items and only then render. A loaded style
 * is tested before it is dereferenced, since a failed load leaves none to use.
 */
#include "quillmere/styles/engine.h"
#include "quillmere/styles/locale_loader.h"
#include "quillmere/styles/style.h"
#include "quillmere/styles/style_catalogue.h"

#include "support/printers.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

namespace {

using namespace quillmere::styles;

// Gives one plain-text string per bibliography entry. A style that does not load is reported with
// EXPECT and an empty list, because gtest's ASSERT macros cannot return from a function with a
// value. Errors in reading the items are not reported here, so the caller has to check the
// entries.
QStringList bibliographyOf(const QByteArray& json, const QString& styleId = QStringLiteral("apa"))
{
    const StyleResult style = Style::fromFile(resolveStyle(styleId, defaultStyleFolder()));
    EXPECT_TRUE(style.style) << style.error.toStdString();
    if (!style.style)
        return {};
    Engine engine(*style.style, loadLocale(*style.style, {}, defaultLocaleFolder()));
    const ItemsResult items = readItemsJson(json);
    engine.setItems(items.items);
    QStringList out;
    for (const QString& entry : engine.renderBibliography())
        out << toPlainText(entry, engine.quotes());
    return out;
}

TEST(StyleInput, ValuesOfTheWrongTypeAreLeftOutNotFatal)
{
    // Item a has an array, a string, a number, an object and a boolean where other types belong;
    // item b has a numeric type and a list mixing bad names. Only the count is checked: both items
    // must still give an entry.
    const QStringList out = bibliographyOf(R"([
        {"id": "a", "type": "book", "title": ["not", "text"], "author": "Doe",
         "issued": 2001, "volume": {"x": 1}, "page": true},
        {"id": "b", "type": 7, "title": "Fine", "author": [{"family": 3}, "Roe", null]}])");
    EXPECT_EQ(out.size(), 2);
}

TEST(StyleInput, HostileJsonGetsAClearError)
{
    // Valid JSON of the wrong shape gets its own message: an "items" that is no list, or a list
    // under some other key. The 5000 nested arrays are balanced, so it is their depth alone that
    // has them refused as not JSON.
    const struct {
        QByteArray json;
        const char* error;
    } cases[] = {
        {"{\"id\": ", "not JSON"},
        {"{\"items\": 3, \"x\": [1]}", "not a list of CSL-JSON items"},
        {"{\"x\": [1]}", "not a list of CSL-JSON items"},
        {QByteArray(5000, '[') + QByteArray(5000, ']'), "not JSON"},
        {R"([{"id": "a"}] x)", "not JSON"},
        {R"([{"id": "a}])", "not JSON"},
        {R"([{"id" 1}])", "not JSON"},
        {"[tru]", "not JSON"},
        {R"("items")", "not JSON"},  // a document is an array or an object
    };
    for (const auto& c : cases) {
        const ItemsResult result = readItemsJson(c.json);
        EXPECT_TRUE(result.error.contains(QString::fromUtf8(c.error)))
            << result.error.toStdString();
    }
}

// What an item holds, written out so that two readings can be compared whole.
QStringList described(const Item& item)
{
    QStringList out{item.id, item.type};
    QStringList fields;
    for (const auto& [key, value] : item.fields)
        fields << key + u'=' + value;
    // Sorted, as the dates are below, so that the order in which the container yields its keys
    // cannot make equal items differ.
    fields.sort();
    out << fields;
    // People stay in list order, so a swapped pair of authors counts as a difference. Two flag
    // characters end each line: a family name Kim with static ordering alone gives
    // "author|Kim|||||-s".
    for (const auto& [variable, names] : item.names)
        for (const PersonName& n : names)
            out << QStringList{variable,
                               n.family,
                               n.given,
                               n.droppingParticle,
                               n.nonDroppingParticle,
                               n.suffix,
                               n.literal}
                           .join(u'|')
                       + (n.commaSuffix ? u'c' : u'-') + (n.staticOrdering ? u's' : u'-');
    QStringList dates;
    for (const auto& [key, d] : item.dates) {
        QStringList parts{key, d.literal};
        for (int n : {d.from[0], d.from[1], d.from[2], d.to[0], d.to[1], d.to[2], d.season,
                      d.endSeason, int(d.hasYear), int(d.isRange), int(d.circa), int(d.openEnd)})
            parts << QString::number(n);
        dates << parts.join(u' ');
    }
    dates.sort();
    out << dates;
    return out;
}

TEST(StyleInput, ItemsReadFromBytesAsFromAParsedDocument)
{
    // Qt's JSON document is the independent reader: both paths must give the same items.
    const QByteArray json = R"([
        {"id": "a", "type": "book", "title": "Caf\u00e9 \ud83d\ude00 \"q\" \\ \/ \n end",
         "volume": 12, "page": 3.5, "edition": -0, "number": 1e3, "issue": 12345678901234567,
         "ISBN": true, "note": "original-date: 1901\nmedium: print", "x": null,
         "author": [{"family": "van Gogh", "given": "Vincent"},
                    {"family": "d'Aubignac", "given": "Fran\u00e7ois"},
                    {"family": "Humboldt", "given": "Alexander von"},
                    {"family": "Doe", "given": "John, Jr.", "comma-suffix": 1},
                    {"family": "la Fontaine", "given": "Jean", "parse-names": false},
                    {"literal": "World Health Organization"}, {"name": "Only Name"},
                    {"family": "Kim", "static-ordering": true}, 7, "text"],
         "editor": [],
         "issued": {"date-parts": [[2001, 22], ["2002", 3]], "circa": "yes"},
         "accessed": {"raw": "2020-05-06/2020-06-01"},
         "event-date": {"raw": "Spring term", "season": "2"},
         "original-date": {"literal": "Undated", "date-parts": [[]]}},
        {"id": 42, "type": "article", "categories": ["a", "b"], "title": {"nested": [1]}},
        "not an item"
    ])";
    const ItemsResult fromBytes = readItemsJson(json);
    const ItemsResult fromDocument = readItems(QJsonDocument::fromJson(json).array());
    ASSERT_TRUE(fromBytes.error.isEmpty()) << fromBytes.error.toStdString();
    // Three entries go in and two come out, since the bare string at the end is no item.
    ASSERT_EQ(fromBytes.items.size(), 2u);
    ASSERT_EQ(fromDocument.items.size(), 2u);
    for (size_t i = 0; i < 2; ++i)
        EXPECT_EQ(described(fromBytes.items[i]), described(fromDocument.items[i]));
    EXPECT_EQ(fromBytes.warnings, fromDocument.warnings);
    // Checked against a literal too, so that a mistake shared by both readers would show. The raw
    // string leaves the escapes for the JSON reader to decode: the surrogate pair becomes one
    // character, U+1F600, and \/ becomes a plain slash.
    EXPECT_EQ(fromBytes.items[0].field(QStringLiteral("title")),
              u"Caf\u00e9 \U0001F600 \"q\" \\ / \n end");
    EXPECT_EQ(fromBytes.items[1].id, u"42");
}

TEST(StyleInput, HugeValuesAreCutToABound)
{
    // 1 << 20 is 1,048,576 letters. The size must equal the limit exactly, so a long value is
    // shortened and not dropped.
    const QByteArray title(1 << 20, 'x');
    const ItemsResult items = readItemsJson("[{\"id\": \"a\", \"title\": \"" + title + "\"}]");
    ASSERT_EQ(items.items.size(), 1u);
    EXPECT_EQ(items.items.front().field(QStringLiteral("title")).size(), kMaxValueLength);
}

TEST(StyleInput, FieldMarkupBecomesRunsAndHtml)
{
    const StyleResult style = Style::fromText(R"(<style><citation><layout>
        <text variable="title" font-style="italic"/></layout></citation></style>)",
                                              QStringLiteral("t.csl"));
    ASSERT_TRUE(style.style);
    Engine engine(*style.style, loadLocale(*style.style, {}, defaultLocaleFolder()));
    engine.setItems(readItemsJson(R"([{"id": "a",
        "title": "On <i>Homo sapiens</i> and <b>\"bold\"</b> claims"}])")
                        .items);
    Citation citation;
    CitationItem item;
    item.id = QStringLiteral("a");
    citation.items.push_back(item);
    const QString marked = engine.renderCitations({citation}).value(0);
    // Italic inside italic reads upright; straight quotes become the locale's.
    EXPECT_EQ(toHtml(marked, engine.quotes()),
              u"<i>On <span style=\"font-style:normal;\">Homo sapiens</span> and "
              u"<b>\u201Cbold\u201D</b> claims</i>");
    // The five runs are "On ", "Homo sapiens", " and ", the quoted word and " claims". The count
    // is asserted first because the checks below index into the list.
    const RichText runs = toRuns(marked, engine.quotes());
    ASSERT_EQ(runs.size(), 5u);
    EXPECT_TRUE(runs[0].italic);
    EXPECT_FALSE(runs[1].italic);
    EXPECT_TRUE(runs[3].bold && runs[3].italic);
}

TEST(StyleInput, MacrosThatFanOutStopAtABound)
{
    // Each macro calls the next twice: 2^40 texts if nothing stopped it.
    QByteArray text = "<style><macro name=\"m40\"><text variable=\"title\"/></macro>";
    // Runs from m39 down to m0, so each macro follows the one it calls. The second arg fills both
    // %2 places: m0 becomes two calls of m1.
    for (int i = 39; i >= 0; --i)
        text +=
            QStringLiteral("<macro name=\"m%1\"><text macro=\"m%2\"/><text macro=\"m%2\"/></macro>")
                .arg(i)
                .arg(i + 1)
                .toUtf8();
    text += "<citation><layout><text macro=\"m0\"/></layout></citation></style>";
    const StyleResult style = Style::fromText(text, QStringLiteral("fan.csl"));
    ASSERT_TRUE(style.style) << style.error.toStdString();
    Engine engine(*style.style, loadLocale(*style.style, {}, defaultLocaleFolder()));
    engine.setItems(readItemsJson(R"([{"id": "a", "title": "T"}])").items);
    Citation citation;
    CitationItem item;
    item.id = QStringLiteral("a");
    citation.items.push_back(item);
    // Reaching the bound is no failure: the style loads and the citation must still hold some
    // text.
    EXPECT_FALSE(engine.renderCitations({citation}).value(0).isEmpty());
}

}  // namespace
