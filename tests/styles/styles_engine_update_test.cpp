// Bringing a rendered list up to date item by item must give what a fresh engine gives on the
// edited items: the kept renderings, sort keys and counts of who shares a name all follow.
#include "quillmere/styles/engine.h"
#include "quillmere/styles/locale_loader.h"
#include "quillmere/styles/style.h"

#include "support/printers.h"

#include <gtest/gtest.h>

namespace {

using namespace quillmere::styles;

// Given names spelt out wherever two people share a family name, year suffixes for the rest.
const QByteArray kStyle = R"(<style xmlns="http://purl.org/net/xbiblio/csl" class="in-text"
    version="1.0">
  <info><id>update-test</id><title>update test</title></info>
  <citation disambiguate-add-givenname="true" givenname-disambiguation-rule="all-names"
      disambiguate-add-year-suffix="true">
    <layout delimiter="; ">
      <group delimiter=" ">
        <names variable="author"><name form="short" initialize-with=". "/></names>
        <date variable="issued"><date-part name="year"/></date>
        <text variable="year-suffix"/>
      </group>
    </layout>
  </citation>
  <bibliography>
    <sort><key variable="author"/><key variable="title"/></sort>
    <layout>
      <group delimiter=". ">
        <names variable="author"><name name-as-sort-order="all"/></names>
        <group delimiter="">
          <date variable="issued"><date-part name="year"/></date>
          <text variable="year-suffix"/>
        </group>
        <text variable="title"/>
      </group>
    </layout>
  </bibliography>
</style>)";

const QByteArray kItems = R"([
  {"id": "a", "type": "book", "title": "Alpha", "author": [{"family": "Doe", "given": "John"}],
   "issued": {"date-parts": [[2000]]}},
  {"id": "b", "type": "book", "title": "Beta", "author": [{"family": "Doe", "given": "Jane"}],
   "issued": {"date-parts": [[2000]]}},
  {"id": "c", "type": "book", "title": "Gamma", "author": [{"family": "Roe", "given": "Ann"}],
   "issued": {"date-parts": [[2001]]}},
  {"id": "d", "type": "book", "title": "Delta", "author": [{"family": "Roe", "given": "Ann"}],
   "issued": {"date-parts": [[2001]]}}
])";

struct Rendered {
    QStringList citations, bibliography;
};

// Each item cited once, in the order of the items, then the bibliography.
Rendered render(Engine& engine)
{
    std::vector<Citation> citations;
    for (const Item& item : engine.items())
        citations.push_back(Citation{{}, 0, {CitationItem{item.id, {}, {}, {}, {}, false, false}}});
    Rendered out;
    for (const QString& c : engine.renderCitations(citations))
        out.citations << toPlainText(c, engine.quotes());
    for (const QString& e : engine.renderBibliography())
        out.bibliography << toPlainText(e, engine.quotes());
    return out;
}

Item edited(Item item, const char16_t* field, const QString& value)
{
    const QString name = QString::fromUtf16(field);
    if (name == u"given" || name == u"family") {
        PersonName& person = item.names[QStringLiteral("author")].front();
        (name == u"given" ? person.given : person.family) = value;
    } else if (name == u"author") {
        item.names.erase(name);
    } else {
        item.fields.insert(name, value);
    }
    return item;
}

TEST(EngineUpdate, EachEditAgreesWithAFreshEngine)
{
    const StyleResult style = Style::fromText(kStyle, QStringLiteral("update.csl"), {});
    ASSERT_TRUE(style.style) << style.error.toStdString();
    const Locale locale = loadLocale(*style.style, {}, defaultLocaleFolder());
    Engine engine(*style.style, locale);
    engine.setItems(readItemsJson(kItems).items);
    render(engine);
    // Applied one after another: each edit starts from what the ones before it left.
    const struct {
        const char16_t* id;
        const char16_t* field;
        const char16_t* value;
    } edits[] = {
        {u"b", u"title", u"Beta, revised"},  // nothing but its own entry changes
        {u"b", u"given", u"John"},  // one person now: year suffixes instead
        {u"b", u"given", u"Jane"},  // two again: given names spelt out
        {u"a", u"family", u"Roe"},  // Jane Doe alone, John Roe beside Ann Roe
        {u"d", u"title", u"Alpha"},  // sorts before Gamma
        {u"c", u"author", u""},  // no author left: Ann Roe once
        {u"a", u"family", u"Doe"},
    };
    for (const auto& edit : edits) {
        const QString id = QString::fromUtf16(edit.id);
        const auto it = std::find_if(engine.items().begin(), engine.items().end(),
                                     [&](const Item& item) { return item.id == id; });
        ASSERT_NE(it, engine.items().end());
        engine.updateItem(edited(*it, edit.field, QString::fromUtf16(edit.value)));
        const Rendered updated = render(engine);
        Engine fresh(*style.style, locale);
        fresh.setItems(engine.items());
        const Rendered expected = render(fresh);
        SCOPED_TRACE(QStringLiteral("%1 %2 %3")
                         .arg(id, QString::fromUtf16(edit.field), QString::fromUtf16(edit.value))
                         .toStdString());
        EXPECT_EQ(updated.citations, expected.citations);
        EXPECT_EQ(updated.bibliography, expected.bibliography);
    }
}

TEST(EngineUpdate, LookAlikeCitesAreSetApartAgainWhenOneOfThemChanges)
{
    // "Doe et al. 2000" twice, told apart by the second author until the edit makes both
    // read "Doe, Roe": the kept outcome no longer holds, year suffixes must follow.
    const StyleResult style = Style::fromText(R"(<style class="in-text" version="1.0">
  <citation et-al-min="2" et-al-use-first="1" disambiguate-add-names="true"
      disambiguate-add-year-suffix="true">
    <layout delimiter="; ">
      <group delimiter=" ">
        <names variable="author"><name form="short"/></names>
        <date variable="issued"><date-part name="year"/></date>
        <text variable="year-suffix"/>
      </group>
    </layout>
  </citation>
</style>)",
                                              QStringLiteral("names.csl"), {});
    ASSERT_TRUE(style.style) << style.error.toStdString();
    const Locale locale = loadLocale(*style.style, {}, defaultLocaleFolder());
    Engine engine(*style.style, locale);
    engine.setItems(readItemsJson(R"([
  {"id": "a", "author": [{"family": "Doe", "given": "John"}, {"family": "Roe", "given": "Ann"}],
   "issued": {"date-parts": [[2000]]}},
  {"id": "b", "author": [{"family": "Doe", "given": "John"}, {"family": "Poe", "given": "Ann"}],
   "issued": {"date-parts": [[2000]]}}])")
                        .items);
    EXPECT_EQ(render(engine).citations,
              (QStringList{QStringLiteral("Doe, Roe 2000"), QStringLiteral("Doe, Poe 2000")}));
    Item b = engine.items().back();
    b.names[QStringLiteral("author")].back().family = QStringLiteral("Roe");
    engine.updateItem(b);
    Engine fresh(*style.style, locale);
    fresh.setItems(engine.items());
    const QStringList expected = render(fresh).citations;
    EXPECT_EQ(render(engine).citations, expected);
    EXPECT_TRUE(expected.value(1).endsWith(u"2000 b")) << expected.join(u" | ").toStdString();
}

}  // namespace
