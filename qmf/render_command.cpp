#include "bibliography_input.h"
#include "commands.h"

#include "quillmere/document/csl_items.h"
#include "quillmere/interchange/interchange_format.h"

#include "quillmere/styles/engine.h"
#include "quillmere/styles/locale_loader.h"
#include "toolkit/text/rtf_document.h"

#include <QCommandLineParser>

namespace qmf {
namespace {

using namespace quillmere::styles;

const QString kStyle = QStringLiteral("style");
const QString kLocale = QStringLiteral("locale");
const QString kFormat = QStringLiteral("format");
const QString kCite = QStringLiteral("cite");

constexpr int kHangingIndentTwips = 720;  // half an inch, as style guides ask
constexpr int kLineTwips = 240;

QByteArray rtfOf(const QStringList& entries, const Engine& engine, bool bibliography)
{
    const Quotes quotes = engine.quotes();
    const BibliographyFormat format = engine.bibliographyFormat();
    toolkit::RtfDocument document{QStringLiteral("Times New Roman"), 12.0, {}};
    for (const QString& entry : entries) {
        toolkit::RtfParagraph paragraph;
        if (bibliography && format.hangingIndent) {
            paragraph.leftIndentTwips = kHangingIndentTwips;
            paragraph.firstLineIndentTwips = -kHangingIndentTwips;
        }
        if (bibliography) {
            paragraph.spaceAfterTwips = std::max(0, format.entrySpacing - 1) * kLineTwips;
            paragraph.lineSpacingPercent = format.lineSpacing * 100;
        }
        for (const Run& run : toRuns(entry, quotes)) {
            toolkit::RtfRun r;
            r.text = run.text;
            r.italic = run.italic;
            r.bold = run.bold;
            r.underline = run.underline;
            r.smallCaps = run.smallCaps;
            r.superscript = run.superscript;
            r.subscript = run.subscript;
            paragraph.runs << r;
        }
        document.paragraphs << paragraph;
    }
    return toolkit::writeRtf(document);
}

QByteArray written(const QStringList& entries, const Engine& engine, const QString& format,
                   bool bibliography)
{
    const Quotes quotes = engine.quotes();
    if (format == u"rtf")
        return rtfOf(entries, engine, bibliography);
    QString out;
    if (format == u"html" && bibliography) {
        out = bibliographyToHtml(entries, quotes) + u'\n';
    } else {
        for (const QString& entry : entries)
            out += (format == u"html" ? toHtml(entry, quotes) : toPlainText(entry, quotes)) + u'\n';
    }
    return out.toUtf8();
}

// The items of the bibliography: CSL-JSON straight into the engine, any other format (and a
// structure file) through the document it makes, every source whole. Nothing, the reason
// told, when there are none to render.
std::optional<ItemsResult> itemsOf(const BibliographyInput& input, Console& console)
{
    ItemsResult items;
    if (input.format && input.format->engine == quillmere::interchange::Engine::CslJson) {
        items = readItemsJson(input.bytes);
    } else {
        const std::optional<LoadedStructure> loaded = bibliographyDocument(input, console);
        if (!loaded)
            return std::nullopt;
        items = readItems(quillmere::cslItems(loaded->document));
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
    const QString format = parser.value(kFormat);
    if (format != u"text" && format != u"rtf" && format != u"html")
        return console.usageError(
            QStringLiteral("unknown format '%1', expected text|rtf|html").arg(format));
    if (!parser.isSet(kStyle))
        return console.usageError(QStringLiteral("no --style given"));
    const auto stylePath = styleFileArgument(parser.value(kStyle), console);
    if (!stylePath)
        return WrongUsage;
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
    std::optional<ItemsResult> items = itemsOf(*input, console);
    if (!items)
        return FileUnusable;
    for (const QString& warning : items->warnings)
        console.message(*path, warning);

    QStringList warnings;
    Engine engine(*loaded.style, loadLocale(*loaded.style, parser.value(kLocale),
                                            defaultLocaleFolder(), &warnings));
    for (const QString& warning : warnings)
        console.message({}, warning);
    engine.setItems(std::move(items->items));

    QStringList entries;
    const bool citing = parser.isSet(kCite) || !loaded.style->bibliography.present;
    if (citing) {
        Citation citation;
        QStringList ids = parser.value(kCite).split(u',', Qt::SkipEmptyParts);
        if (!parser.isSet(kCite))
            for (const Item& item : engine.items())
                ids << item.id;
        for (const QString& given : ids) {
            const QString id = given.trimmed();
            const auto known = std::find_if(engine.items().begin(), engine.items().end(),
                                            [&](const Item& item) { return item.id == id; });
            if (known == engine.items().end()) {
                console.message(*path, QStringLiteral("no item with id '%1'").arg(id));
                return FileUnusable;
            }
            CitationItem item;
            item.id = id;
            citation.items.push_back(item);
        }
        // Without a bibliography in the style, each item is cited on a line of its own.
        if (parser.isSet(kCite)) {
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
    return console.deliver(outputPath(parser), written(entries, engine, format, !citing));
}

}  // namespace qmf
