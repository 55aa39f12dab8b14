/*
 * Writes the sources of a bibliography as a list, along one of two paths. With --style, a CSL
 * style formats and sorts the whole list; otherwise the entries are picked by --current or --order
 * and go to a list format or to a reference manager's format. Both paths settle their options
 * first, then pass a callback to the shared loading helpers, which call it once the document is
 * there. The callback makes all the bytes before it delivers them, so a failure on the way writes
 * no output.
 */
#include "commands.h"
#include "list_formats.h"
#include "quillmere/citation/reference_list.h"
#include "quillmere/citation/styled_list.h"
#include "quillmere/citation/styled_writing.h"
#include "quillmere/styles/locale_loader.h"

#include "quillmere/interchange/interchange.h"

#include <QCommandLineParser>
#include <QStringList>

namespace qmf {
namespace {

namespace interchange = quillmere::interchange;

const QString kFormat = QStringLiteral("format");
const QString kOrder = QStringLiteral("order");
const QString kCurrent = QStringLiteral("current");
const QString kStyle = QStringLiteral("style");
const QString kLocale = QStringLiteral("locale");

// The reference managers' formats that carry the fields, beside the lists above; CSL-JSON is
// one of the lists already.
const interchange::InterchangeFormat* exchangeFormat(QStringView name)
{
    const interchange::InterchangeFormat* format = interchange::formatNamed(name);
    // Null covers three cases: an unknown name, a format of another engine and one that can only
    // be read.
    if (!format || format->engine != interchange::Engine::Bibutils || !format->writable())
        return nullptr;
    return format;
}

// The names --format takes without --style, joined by bars as helpList expects. The lists come
// first and the exchange formats after them, an order the help text of --format relies on.
QString formatNames()
{
    QStringList names;
    for (const ListFormat& format : listFormats())
        names << format.name.toString();
    for (const interchange::InterchangeFormat& format : interchange::interchangeFormats()) {
        // Asking exchangeFormat keeps the names offered in step with those runExport accepts.
        if (exchangeFormat(format.name))
            names << format.name.toString();
    }
    return names.join(u'|');
}

// The entries in a reference manager's format; what it has no place for is told and left out.
std::optional<QByteArray> exchangeBytes(const interchange::InterchangeFormat& format,
                                        const QList<ReferenceEntry>& entries,
                                        const quillmere::BibliographyDocument& document,
                                        const QString& path, Console& console)
{
    const interchange::WrittenItems written =
        interchange::writeItems(cslItems(entries, document), format);
    // Problems are told even when the write succeeds, since sources or fields may have been left
    // out; only the flag below decides failure.
    for (const interchange::InterchangeProblem& problem : written.problems)
        console.message(path, interchange::describeProblem(problem));
    if (!written.written)
        return std::nullopt;
    return written.bytes;
}

// Matches the exact lower-case names; anything else gives nothing, and the caller reports it.
std::optional<ListOrder> orderNamed(const QString& name)
{
    if (name == u"file")
        return ListOrder::File;
    if (name == u"author")
        return ListOrder::Author;
    return std::nullopt;
}

// The whole list in a CSL style, which also decides the order.
ExitStatus exportStyled(const QCommandLineParser& parser, Console& console)
{
    const QString format = parser.value(kFormat);
    // The option's default is "text", so leaving out --format passes this test, while csl-json is
    // refused here although it is valid without --style.
    if (format != u"text" && format != u"rtf" && format != u"html")
        return console.usageError(
            QStringLiteral("with --style the format is text, rtf or html, not '%1'").arg(format));
    if (parser.isSet(kCurrent))
        return console.usageError(QStringLiteral("--current and --style cannot be combined"));
    const auto path = styleFileArgument(parser.value(kStyle), console);
    if (!path)
        return WrongUsage;
    // The style is loaded before the bibliography, so a style that cannot be used ends the command
    // without reading the input.
    const quillmere::StyledListResult styled =
        quillmere::loadStyledList(*path, parser.value(kLocale),
                                  quillmere::styles::defaultLocaleFolder());
    // The name did lead to a file, so this is an unusable file and not wrong usage.
    if (!styled.list) {
        console.message({}, styled.error);
        return FileUnusable;
    }
    // The callback holds the locals by reference; it runs inside the call below, while they still
    // exist.
    const auto write = [&](const QString&, const LoadedStructure& loaded) {
        const QStringList entries = styled.list->wholeList(loaded.document);
        const quillmere::HandedOutText text =
            quillmere::styledText(entries, *styled.list, styled.list->hasBibliography());
        // The RTF is delivered as it stands, whereas HTML and plain text are encoded as UTF-8.
        // Only the plain text gets a closing line feed.
        const QByteArray bytes = format == u"rtf"    ? text.rtf
                                 : format == u"html" ? text.html.toUtf8()
                                                     : (text.plain + u'\n').toUtf8();
        return console.deliver(outputPath(parser), bytes);
    };
    // The style file is passed as a further input, so the output check also knows it as a file the
    // command reads.
    return withAnyBibliography(parser, console, write, {*path});
}

}  // namespace

void addExportOptions(QCommandLineParser& parser)
{
    addStructureFileOptions(parser);
    // Because of the default value, parser.value gives "text" when the option is absent, and the
    // code that reads it needs no case of its own for that.
    parser.addOption({kFormat,
                      QStringLiteral("One of %1 (default text). csl-json and the formats after it "
                                     "carry each source whole, for reference managers.")
                          .arg(helpList(formatNames())),
                      QStringLiteral("F"), QStringLiteral("text")});
    parser.addOption({kOrder,
                      QStringLiteral("file: position order (default); author: sorted by the "
                                     "citation, ignoring case and accents."),
                      QStringLiteral("O"), QStringLiteral("file")});
    parser.addOption({kCurrent, QStringLiteral("Only the file's current source, as Quillmere "
                                               "shows it after loading.")});
    parser.addOption({kStyle,
                      QStringLiteral("Formats and sorts the list in a CSL style: an installed "
                                     "style's id (see qmf styles) or a .csl file; formats text, "
                                     "rtf and html."),
                      QStringLiteral("STYLE")});
    parser.addOption({kLocale,
                      QStringLiteral("The language of --style, such as de-DE (default: "
                                     "the style's)."),
                      QStringLiteral("xx-XX")});
}

ExitStatus runExport(const QCommandLineParser& parser, Console& console)
{
    // Decided first, because --style has its own set of formats and takes its order from the
    // style.
    if (parser.isSet(kStyle))
        return exportStyled(parser, console);
    const ListFormat* format = listFormat(parser.value(kFormat));
    // Looked up only when no list format has the name, so a list format wins. Past the check below
    // exactly one of the two pointers is set.
    const interchange::InterchangeFormat* exchange =
        format ? nullptr : exchangeFormat(parser.value(kFormat));
    if (!format && !exchange) {
        return console.usageError(QStringLiteral("unknown format '%1', expected %2")
                                      .arg(parser.value(kFormat), formatNames()));
    }
    const auto order = orderNamed(parser.value(kOrder));
    // Checked even with --current, where the order is not used, so a misspelt order is refused
    // either way.
    if (!order) {
        return console.usageError(
            QStringLiteral("unknown order '%1', expected file|author").arg(parser.value(kOrder)));
    }
    const auto write = [&](const QString& path, const LoadedStructure& loaded) {
        QList<ReferenceEntry> entries;
        if (parser.isSet(kCurrent)) {
            const auto current = currentReference(loaded.document);
            // Only --current needs a source to exist; without it, an empty list goes on to the
            // writer.
            if (!current) {
                console.message(path, QStringLiteral("holds no source"));
                return FileUnusable;
            }
            entries << *current;
        } else {
            entries = referenceList(loaded.document, *order);
        }
        if (format)
            return console.deliver(outputPath(parser), format->write(entries, loaded.document));
        // A null `format` means that `exchange` is set, which makes this dereference valid.
        const auto bytes = exchangeBytes(*exchange, entries, loaded.document, path, console);
        // exchangeBytes has already told the problems, so only the status remains to be given.
        return bytes ? console.deliver(outputPath(parser), *bytes) : FileUnusable;
    };
    // This path takes a structure file or CSL-JSON only; the wider choice of input formats belongs
    // to --style.
    return withStructureFile(parser, console, write);
}

}  // namespace qmf
