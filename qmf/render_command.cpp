/*
 * Renders a bibliography, or citations from it, in a CSL style as text, RTF or HTML. runRender
 * settles the arguments and the output path first, so that a refusal comes before the style or the
 * bibliography is loaded. It then loads the style, turns the input into CSL items, gives them to
 * the engine and delivers the rendered entries. Each step that fails reports its reason and ends
 * the command before anything is delivered.
 */
#include "bibliography_input.h"
#include "commands.h"

#include "quillmere/document/csl_items.h"
#include "quillmere/interchange/interchange_format.h"

#include "quillmere/styles/engine.h"
#include "quillmere/styles/locale_loader.h"
#include "toolkit/text/rtf_document.h"

#include <QCommandLineParser>
#include <QJsonArray>

#include <optional>
#include <utility>

namespace qmf {
namespace {

using namespace quillmere::styles;

const QString kStyle = QStringLiteral("style");
const QString kLocale = QStringLiteral("locale");
const QString kFormat = QStringLiteral("format");
const QString kCite = QStringLiteral("cite");

QByteArray rtfOf(const QStringList& entries, const Engine& engine, bool bibliography)
{
    // In-text citations get a default format, so the style's bibliography layout does not reach
    // their paragraphs.
    const BibliographyFormat format =
        bibliography ? engine.bibliographyFormat() : BibliographyFormat{};
    toolkit::RtfDocument document{QStringLiteral("Times New Roman"), 12.0, {}};
    for (const QString& entry : entries)
        document.paragraphs << entryParagraph(entry, engine.quotes(), format);
    return toolkit::writeRtf(document);
}

QByteArray written(const QStringList& entries, const Engine& engine, const QString& format,
                   bool bibliography)
{
    const Quotes quotes = engine.quotes();
    if (format == u"rtf")
        return rtfOf(entries, engine, bibliography);
    QString out;
    // An HTML bibliography is converted as a whole, since it is laid out as one list; HTML
    // citations and all plain text are converted entry by entry, each ending in a newline.
    if (format == u"html" && bibliography) {
        out = bibliographyToHtml(entries, quotes) + u'\n';
    } else {
        for (const QString& entry : entries)
            out += (format == u"html" ? toHtml(entry, quotes) : toPlainText(entry, quotes)) + u'\n';
    }
    return out.toUtf8();
}

// The items of the bibliography as CSL-JSON: a CSL-JSON file's own, straight into the engine,
// which reads each when a render first needs it; any other format's (and a structure file's)
// through the document it makes, every source whole. Nothing, the reason told, when there are
// none to render.
std::optional<CslItems> itemsOf(const BibliographyInput& input, Console& console)
{
    CslItems items;
    // The format can be null, so it is tested before its engine is read; such input takes the
    // document path below.
    if (input.format && input.format->engine == quillmere::interchange::Engine::CslJson) {
        items = parseCslItems(input.bytes);
    } else {
        const std::optional<LoadedStructure> loaded = bibliographyDocument(input, console);
        if (!loaded)
            return std::nullopt;
        items.items = quillmere::cslItems(loaded->document);
    }
    if (!items.error.isEmpty()) {
        console.message(input.path, items.error);
        return std::nullopt;
    }
    return items;
}

}  // namespace

void addRenderOptions(QCommandLineParser& parser)
{
    parser.addPositionalArgument(QStringLiteral("IN"),
                                 QStringLiteral("The bibliography: CSL-JSON items as Zotero or "
                                                "pandoc write them, any format qmf import reads, "
                                                "or a structure file."));
    parser.addOption({kStyle,
                      QStringLiteral("An installed style's id (see qmf styles) or a .csl file."),
                      QStringLiteral("STYLE")});
    parser.addOption({kLocale,
                      QStringLiteral("The language, such as de-DE (default: the style's)."),
                      QStringLiteral("xx-XX")});
    parser.addOption({kFormat, QStringLiteral("text, rtf or html (default text)."),
                      QStringLiteral("F"), QStringLiteral("text")});
    parser.addOption({kCite,
                      QStringLiteral("One in-text citation of these items instead of the "
                                     "bibliography."),
                      QStringLiteral("ID[,ID...]")});
    addFromOption(parser);
    addOutputOptions(parser);
}

ExitStatus runRender(const QCommandLineParser& parser, Console& console)
{
    const auto path = singleFileArgument(parser, console);
    if (!path)
        return WrongUsage;
    const auto from = fromOption(parser, console);
    if (!from)
        return WrongUsage;
    // The option has a default, so without --format this is "text" and passes the check.
    const QString format = parser.value(kFormat);
    if (format != u"text" && format != u"rtf" && format != u"html")
        return console.usageError(
            QStringLiteral("unknown format '%1', expected text|rtf|html").arg(format));
    // QCommandLineParser has no notion of a required option, so the need for --style is enforced
    // here.
    if (!parser.isSet(kStyle))
        return console.usageError(QStringLiteral("no --style given"));
    const auto stylePath = styleFileArgument(parser.value(kStyle), console);
    if (!stylePath)
        return WrongUsage;
    // The style file counts as an input along with the bibliography, so -o cannot replace either
    // of them, even with --force.
    if (const ExitStatus refused = checkOutput(parser, {*path, *stylePath}, console))
        return refused;
    // The engine refers to the style: declared after it, it goes first.
    const StyleResult loaded = Style::fromFile(*stylePath);
    if (!loaded.style) {
        console.message({}, loaded.error);
        return FileUnusable;
    }

    const auto input = readBibliography(*path, *from, console);
    if (!input)
        return FileUnusable;
    std::optional<CslItems> items = itemsOf(*input, console);
    if (!items)
        return FileUnusable;
    // These do not stop the render: the items that were parsed are still used.
    for (const QString& warning : items->warnings)
        console.message(*path, warning);

    QStringList warnings;
    // loadLocale fills the warnings while the engine is being constructed, so they can be told
    // only after this statement.
    Engine engine(*loaded.style, loadLocale(*loaded.style, parser.value(kLocale),
                                            defaultLocaleFolder(), &warnings));
    for (const QString& warning : warnings)
        console.message({}, warning);
    // The items are moved out and an empty list is left behind, so items->items holds nothing
    // after this line. The engine must have them before ids, hasItem or a render is asked for
    // below.
    engine.setCslItems(std::exchange(items->items, {}));

    QStringList entries;
    // A style without a bibliography section can only cite, so it takes this branch even when
    // --cite is not given.
    const bool citing = parser.isSet(kCite) || !loaded.style->bibliography.present;
    if (citing) {
        Citation citation;
        // Empty parts are dropped here and spaces are trimmed below, so "a,, b" names the items a
        // and b.
        QStringList ids = parser.value(kCite).split(u',', Qt::SkipEmptyParts);
        if (!parser.isSet(kCite))
            ids = engine.ids();
        for (const QString& given : ids) {
            const QString id = given.trimmed();
            // One unknown id ends the command, so a citation is never delivered with some of its
            // items left out.
            if (!engine.hasItem(id)) {
                console.message(*path, QStringLiteral("no item with id '%1'").arg(id));
                return FileUnusable;
            }
            CitationItem item;
            item.id = id;
            citation.items.push_back(item);
        }
        // Without a bibliography in the style, each item is cited on a line of its own.
        if (parser.isSet(kCite)) {
            // All the ids form a single citation: --cite a,b gives one entry that cites both,
            // while the branch below makes two entries out of the items a and b.
            entries = engine.renderCitations({citation});
        } else {
            std::vector<Citation> one;
            for (const CitationItem& item : citation.items)
                one.push_back(Citation{{}, 0, {item}});
            entries = engine.renderCitations(one);
        }
    } else {
        entries = engine.renderBibliography();
    }
    // The flag is the negation of citing, so a style without a bibliography is also written with
    // the citation layout.
    return console.deliver(outputPath(parser), written(entries, engine, format, !citing));
}

}  // namespace qmf
