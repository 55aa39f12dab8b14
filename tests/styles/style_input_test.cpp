#include "quillmere/styles/engine.h"
#include "quillmere/styles/locale_loader.h"
#include "quillmere/styles/style.h"
#include "quillmere/styles/style_catalogue.h"

#include "support/printers.h"

#include <gtest/gtest.h>

namespace {

using namespace quillmere::styles;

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
    const QStringList out = bibliographyOf(R"([
        {"id": "a", "type": "book", "title": ["not", "text"], "author": "Doe",
         "issued": 2001, "volume": {"x": 1}, "page": true},
        {"id": "b", "type": 7, "title": "Fine", "author": [{"family": 3}, "Roe", null]}])");
    EXPECT_EQ(out.size(), 2);
}

TEST(StyleInput, HostileJsonGetsAClearError)
{
    const struct {
        QByteArray json;
        const char* error;
    } cases[] = {
        {"{\"id\": ", "not JSON"},
        {"{\"items\": 3, \"x\": [1]}", "not a list of CSL-JSON items"},
        {"{\"x\": [1]}", "not a list of CSL-JSON items"},
        {QByteArray(5000, '[') + QByteArray(5000, ']'), "not JSON"},
    };
    for (const auto& c : cases) {
        const ItemsResult result = readItemsJson(c.json);
        EXPECT_TRUE(result.error.contains(QString::fromUtf8(c.error)))
            << result.error.toStdString();
    }
}

TEST(StyleInput, HugeValuesAreCutToABound)
{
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
    EXPECT_FALSE(engine.renderCitations({citation}).value(0).isEmpty());
}

}  // namespace
