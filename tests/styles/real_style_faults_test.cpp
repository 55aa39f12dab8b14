// Faults found by comparing real styles on realistic items with the reference processor, each
// on the smallest fixture that shows it.
#include "quillmere/styles/engine.h"
#include "quillmere/styles/locale_loader.h"
#include "quillmere/styles/style.h"
#include "quillmere/styles/style_catalogue.h"

#include "support/printers.h"

#include <gtest/gtest.h>

namespace {

using namespace quillmere::styles;

struct Rendered {
    QStringList bibliography;
    QString citation;  // every item in one citation
};

Rendered render(const QString& styleId, const QByteArray& json)
{
    const StyleResult style = Style::fromFile(resolveStyle(styleId, defaultStyleFolder()));
    EXPECT_TRUE(style.style) << style.error.toStdString();
    if (!style.style)
        return {};
    Engine engine(*style.style, loadLocale(*style.style, {}, defaultLocaleFolder()));
    const CslItems items = parseCslItems(json);
    EXPECT_TRUE(items.error.isEmpty()) << items.error.toStdString();
    Rendered out;
    engine.setCslItems(items.items);
    for (const QString& entry : engine.renderBibliography())
        out.bibliography << toPlainText(entry, engine.quotes());
    Citation citation;
    for (const QString& id : engine.ids())
        citation.items.push_back(CitationItem{id, {}, {}, {}, {}, false, false});
    out.citation = toPlainText(engine.renderCitations({citation}).value(0), engine.quotes());
    return out;
}

TEST(RealStyleFaults, AnAuthorHiddenByEtAlSetsNoOneApart)
{
    // Taylor is third of three in the second item, shown as "et al.": the first item's
    // Taylor needs no initials.
    const Rendered apa = render(QStringLiteral("apa"), R"([
      {"id": "a", "type": "book", "title": "A", "issued": {"date-parts": [[2021]]},
       "author": [{"family": "Taylor", "given": "Li"}, {"family": "Dubois", "given": "Tom"},
                  {"family": "Kim", "given": "Eva"}]},
      {"id": "b", "type": "book", "title": "B", "issued": {"date-parts": [[1992]]},
       "author": [{"family": "Kowalski", "given": "John"}, {"family": "Lee", "given": "Tom"},
                  {"family": "Taylor", "given": "Peter"}]}])");
    EXPECT_EQ(apa.citation, u"(Kowalski et al., 1992; Taylor et al., 2021)");
}

}  // namespace
