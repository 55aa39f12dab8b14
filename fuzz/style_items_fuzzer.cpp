// Feeds arbitrary bytes to the CSL-JSON item reader and renders what it reads in APA: the
// bibliography and one citation of every item. Hostile values (wrong types, huge strings, deep
// nesting) must end as warnings or an error, never as a crash.
#include "quillmere/styles/engine.h"
#include "quillmere/styles/locale_loader.h"
#include "quillmere/styles/style.h"
#include "quillmere/styles/style_catalogue.h"

#include <cstdint>
#include <cstdlib>

namespace {

using namespace quillmere::styles;

const Style& apa()
{
    static const StyleResult result =
        Style::fromFile(resolveStyle(QStringLiteral("apa"), defaultStyleFolder()));
    if (!result.style)
        std::abort();  // the fuzz run needs the installed styles
    return *result.style;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray json(reinterpret_cast<const char*>(data), qsizetype(size));
    const CslItems read = parseCslItems(json);
    if (!read.error.isEmpty())
        return 0;
    static const Locale locale = loadLocale(apa(), {}, defaultLocaleFolder());
    Engine engine(apa(), locale);
    engine.setCslItems(read.items);
    Citation citation;
    for (const QString& id : engine.ids()) {
        CitationItem cited;
        cited.id = id;
        citation.items.push_back(cited);
    }
    for (const QString& c : engine.renderCitations({citation}))
        toPlainText(c, engine.quotes());
    for (const QString& entry : engine.renderBibliography())
        toHtml(entry, engine.quotes());
    return 0;
}
