// Feeds arbitrary bytes to the style compiler as one .csl file, and renders a few fixed items
// through whatever style compiles: a citation with locators, then the bibliography. Besides
// the sanitizers' reports it stops on a broken promise: a refused style must say why.
#include "quillmere/styles/engine.h"
#include "quillmere/styles/locale_loader.h"
#include "quillmere/styles/style.h"

#include <cstdint>
#include <cstdlib>

namespace {

using namespace quillmere::styles;

const std::vector<Item>& items()
{
    static const std::vector<Item> fixed = readItemsJson(R"([
      {"id": "a", "type": "book", "title": "A \"quoted\" <i>title</i>", "edition": "2",
       "author": [{"family": "Doe", "given": "John"}, {"family": "Berg", "given": "Piet",
                   "non-dropping-particle": "van den"}, {"literal": "Acme Inc."}],
       "issued": {"date-parts": [[2000, 5, 1], [2001]]}, "page": "101-115"},
      {"id": "b", "type": "article-journal", "title": "Second", "container-title": "J",
       "author": [{"family": "Doe", "given": "Jane"}], "issued": {"date-parts": [[2000]]}},
      {"id": "c", "type": "chapter", "title": "Third", "editor": [{"family": "Roe"}]}
    ])")
                                               .items;
    return fixed;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray text(reinterpret_cast<const char*>(data), qsizetype(size));
    const StyleResult result = Style::fromText(text, QStringLiteral("fuzz.csl"));
    if (!result.style) {
        if (result.error.isEmpty())
            std::abort();
        return 0;
    }
    Engine engine(*result.style, loadLocale(*result.style, {}, defaultLocaleFolder()));
    engine.setItems(items());
    Citation first;
    for (const char16_t* id : {u"a", u"b", u"c"}) {
        CitationItem item;
        item.id = QString::fromUtf16(id);
        item.locator = QStringLiteral("12-14");
        first.items.push_back(item);
    }
    Citation second = first;
    second.noteIndex = 2;
    for (const QString& c : engine.renderCitations({first, second}))
        toHtml(c, engine.quotes());
    for (const QString& entry : engine.renderBibliography())
        toRuns(entry, engine.quotes());
    return 0;
}
