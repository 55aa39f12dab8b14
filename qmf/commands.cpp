#include "commands.h"

#include "quillmere/styles/style_catalogue.h"

#include <QCommandLineParser>

namespace qmf {
namespace {

// clang-format off
constexpr Command kCommands[] = {
    {u"export",
     u"FILE.QMF [--format F] [--order file|author] [--current] [--style STYLE] [--locale xx-XX] "
     u"[-o FILE] [--force]",
     u"Writes the citation of every source of FILE.QMF, as Quillmere's preview shows it, in "
     u"position order or sorted by author. CSL-JSON and the reference managers' formats carry "
     u"the fields instead, for reference managers and pandoc.",
     addExportOptions, runExport},
    {u"import", u"IN -o OUT.QMF [--from FORMAT] [--force]",
     u"Makes a new structure file from the sources of IN: CSL-JSON items as reference managers "
     u"export them, or BibTeX, BibLaTeX, RIS, EndNote, MEDLINE, MODS or Word 2007 XML, known "
     u"by the extension or named with --from.",
     addImportOptions, runImport},
    {u"check", u"FILE.QMF [-o FILE] [--force]",
     u"Says whether Quillmere can load FILE.QMF, and lists every problem with its record.",
     addCheckOptions, runCheck},
    {u"dump", u"FILE.QMF [-o FILE] [--force]",
     u"Writes the whole document of FILE.QMF as JSON, every field of every slot, and whether "
     u"the file carries the extension records (kept, outdated or absent) that hold the "
     u"electronic periodical's title and pages and the CD-ROM's pages. Older readers ignore "
     u"those records, so files stay exchangeable both ways.",
     addDumpOptions, runDump},
    {u"convert", u"IN --to FORMAT [--from FORMAT] [-o FILE] [--force]",
     u"Converts a bibliography between CSL-JSON, BibTeX, BibLaTeX, RIS, EndNote, MEDLINE, MODS "
     u"and Word 2007 XML, keeping every author and identifier, without a structure file.",
     addConvertOptions, runConvert},
    {u"render",
     u"ITEMS.json --style STYLE [--locale xx-XX] [--format text|rtf|html] [--cite ID[,ID...]] "
     u"[-o FILE] [--force]",
     u"Writes the bibliography of CSL-JSON items in a citation style, one entry a line as "
     u"text, or one in-text citation of the items --cite names.",
     addRenderOptions, runRender},
    {u"styles", u"[WORD] [-o FILE] [--force]",
     u"Lists the installed citation styles as id and title, those with WORD in either.",
     addStylesOptions, runStyles},
};
// clang-format on

}  // namespace

std::span<const Command> commands() { return kCommands; }

QString helpList(const QString& names) { return names.split(u'|').join(QStringLiteral(", ")); }

std::optional<QString> singleFileArgument(const QCommandLineParser& parser, Console& console)
{
    const QStringList files = parser.positionalArguments();
    if (files.size() == 1 && !files.first().isEmpty())
        return files.first();
    console.usageError(files.isEmpty()
                           ? QStringLiteral("no file given")
                           : QStringLiteral("one file expected, %1 given").arg(files.size()));
    return std::nullopt;
}

std::optional<QString> styleFileArgument(const QString& style, Console& console)
{
    QString path = quillmere::styles::resolveStyle(style, quillmere::styles::defaultStyleFolder());
    if (!path.isEmpty())
        return path;
    console.usageError(
        QStringLiteral("no style '%1': give an installed style's id or a .csl file").arg(style));
    return std::nullopt;
}

void addStructureFileOptions(QCommandLineParser& parser)
{
    parser.addPositionalArgument(QStringLiteral("FILE.QMF"), QStringLiteral("The structure file."));
    addOutputOptions(parser);
}

ExitStatus withStructureFile(
    const QCommandLineParser& parser, Console& console,
    const std::function<ExitStatus(const QString& path, const LoadedStructure& loaded)>& use,
    const QStringList& otherInputs)
{
    const auto path = singleFileArgument(parser, console);
    if (!path)
        return WrongUsage;
    if (const ExitStatus refused = checkOutput(parser, QStringList{*path} + otherInputs, console))
        return refused;
    const auto loaded = readStructureFile(*path, console);
    if (!loaded)
        return FileUnusable;
    return use(*path, *loaded);
}

}  // namespace qmf
