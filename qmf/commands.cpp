/*
 * Supplies the table of subcommands, each row tying a name and its help text to the function that
 * declares the options and the one that runs the command, and the steps several commands share.
 * The shared path runs through withInput: it takes the one file argument, has the output checked,
 * loads the document and hands it to the command's own callback. The two public wrappers differ
 * only in the reader they pass in. A step that fails ends the command with its status, and the
 * callback is then not called.
 */
#include "commands.h"

#include "bibliography_input.h"

#include "quillmere/styles/style_catalogue.h"

#include <QCommandLineParser>

namespace qmf {
namespace {

// clang-format off
constexpr Command kCommands[] = {
    {u"export",
     u"FILE [--format F] [--order file|author] [--current] [--style STYLE] [--locale xx-XX] "
     u"[-o FILE] [--force]",
     u"Writes the citation of every source of FILE, a structure file or a CSL-JSON "
     u"bibliography, as Quillmere's preview shows it, in position order or sorted by author. "
     u"CSL-JSON and the reference managers' formats carry every source whole instead, its "
     u"citation key its id, for reference managers and pandoc. With --style, FILE may be in "
     u"any format qmf import reads.",
     addExportOptions, runExport},
    {u"import", u"IN [-o OUT] [--to qmf|csl-json] [--keep-first] [--from FORMAT] [--force]",
     u"Makes a bibliography of the sources of IN: CSL-JSON items as reference managers export "
     u"them, or BibTeX, BibLaTeX, RIS, EndNote, MEDLINE, MODS or Word 2007 XML, known by the "
     u"content or the extension or named with --from. A CSL-JSON file (.json) keeps every "
     u"source whole. A structure file keeps 15 sources of a kind, each as its frame shows it: "
     u"what it cannot keep is told first, source by source, as Quillmere's save tells it, and "
     u"nothing is written when sources would be left out, unless --keep-first is given.",
     addImportOptions, runImport},
    {u"check", u"FILE [-o FILE] [--force]",
     u"Says whether Quillmere can load FILE, a structure file or a CSL-JSON bibliography, and "
     u"lists every problem with its record.",
     addCheckOptions, runCheck},
    {u"dump", u"FILE [-o FILE] [--force]",
     u"Writes the whole document of FILE as JSON. For a structure file: every field of every "
     u"slot, and whether the file carries the extension records (kept, outdated or absent) "
     u"that hold the electronic periodical's title and pages and the CD-ROM's pages; older "
     u"readers ignore those records, so files stay exchangeable both ways. For a CSL-JSON "
     u"bibliography: each source in order with its kind, its fields and its whole item.",
     addDumpOptions, runDump},
    {u"convert", u"IN --to FORMAT [--from FORMAT] [-o FILE] [--force]",
     u"Converts a bibliography between CSL-JSON, BibTeX, BibLaTeX, RIS, EndNote, MEDLINE, MODS "
     u"and Word 2007 XML, keeping every author and identifier, without a structure file.",
     addConvertOptions, runConvert},
    {u"render",
     u"IN --style STYLE [--locale xx-XX] [--format text|rtf|html] [--cite ID[,ID...]] "
     u"[--from FORMAT] [-o FILE] [--force]",
     u"Writes the bibliography of IN in a citation style, one entry a line as text, or one "
     u"in-text citation of the items --cite names. IN is CSL-JSON, any format qmf import "
     u"reads, or a structure file.",
     addRenderOptions, runRender},
    {u"styles", u"[WORD] [-o FILE] [--force]",
     u"Lists the installed citation styles as id and title, those with WORD in either.",
     addStylesOptions, runStyles},
};
// clang-format on

}  // namespace

// The span views a constant array, so it stays valid for the whole run and gives the commands in
// the order of the rows above.
std::span<const Command> commands() { return kCommands; }

// Splits at each bar: "text|rtf|html" becomes "text, rtf, html", and a name without a bar comes
// back unchanged.
QString helpList(const QString& names) { return names.split(u'|').join(QStringLiteral(", ")); }

std::optional<QString> singleFileArgument(const QCommandLineParser& parser, Console& console)
{
    const QStringList files = parser.positionalArguments();
    // A single argument that is an empty string is refused as well, so callers get a path with at
    // least one character.
    if (files.size() == 1 && !files.first().isEmpty())
        return files.first();
    // The message tells a missing argument from too many: three files give "one file expected, 3
    // given".
    console.usageError(files.isEmpty()
                           ? QStringLiteral("no file given")
                           : QStringLiteral("one file expected, %1 given").arg(files.size()));
    return std::nullopt;
}

std::optional<QString> styleFileArgument(const QString& style, Console& console)
{
    // resolveStyle signals failure by an empty path, which is turned here into a usage error and
    // an empty optional.
    QString path = quillmere::styles::resolveStyle(style, quillmere::styles::defaultStyleFolder());
    if (!path.isEmpty())
        return path;
    console.usageError(
        QStringLiteral("no style '%1': give an installed style's id or a .csl file").arg(style));
    return std::nullopt;
}

void addStructureFileOptions(QCommandLineParser& parser)
{
    // This only describes FILE in the help. The parser does not enforce the number of positional
    // arguments; singleFileArgument does that when the command runs.
    parser.addPositionalArgument(QStringLiteral("FILE"),
                                 QStringLiteral("A structure file (.QMF) or a CSL-JSON "
                                                "bibliography (.json)."));
    addOutputOptions(parser);
}

namespace {

// The steps both wrappers share. `read` is called at most once, and `use` only after it has given
// a document.
ExitStatus withInput(const QCommandLineParser& parser, Console& console, const DocumentUse& use,
                     const QStringList& otherInputs,
                     const std::function<std::optional<LoadedStructure>(const QString&)>& read)
{
    const auto path = singleFileArgument(parser, console);
    // singleFileArgument has already reported the error, so only the status is left to give.
    if (!path)
        return WrongUsage;
    // Success is 0 and so counts as false: the branch is taken for any other status, which is
    // passed on unchanged. The check comes before the read, so a refused output costs no loading.
    if (const ExitStatus refused = checkOutput(parser, QStringList{*path} + otherInputs, console))
        return refused;
    const auto loaded = read(*path);
    // Nothing is reported here; both readers are given the console for that.
    if (!loaded)
        return FileUnusable;
    // Both arguments are references to locals of this function, so `use` must not keep them after
    // it returns.
    return use(*path, *loaded);
}

}  // namespace

ExitStatus withStructureFile(const QCommandLineParser& parser, Console& console,
                             const DocumentUse& use, const QStringList& otherInputs)
{
    // The lambda holds `console` by reference, which is sound because withInput calls it before
    // returning.
    return withInput(parser, console, use, otherInputs,
                     [&](const QString& path) { return readStructureFile(path, console); });
}

ExitStatus withAnyBibliography(const QCommandLineParser& parser, Console& console,
                               const DocumentUse& use, const QStringList& otherInputs)
{
    return withInput(parser, console, use, otherInputs,
                     [&](const QString& path) -> std::optional<LoadedStructure> {
                         // Reading takes two steps, first the bibliography and then a document
                         // made from it. If either gives nothing, withInput ends with
                         // FileUnusable.
                         const auto input = readBibliography(path, nullptr, console);
                         return input ? bibliographyDocument(*input, console) : std::nullopt;
                     });
}

}  // namespace qmf
