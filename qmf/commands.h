#pragma once

#include "console.h"
#include "output_rule.h"
#include "structure_input.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>
#include <optional>
#include <span>

class QCommandLineParser;

namespace qmf {

// One subcommand: its options, its help and what it does. `run` gets a parser that has
// parsed the command's own arguments.
struct Command {
    QStringView name;
    QStringView synopsis;  // the arguments, as the help shows them after "qmf NAME"
    QStringView description;
    void (*addOptions)(QCommandLineParser& parser);
    ExitStatus (*run)(const QCommandLineParser& parser, Console& console);
};

std::span<const Command> commands();

void addExportOptions(QCommandLineParser& parser);
ExitStatus runExport(const QCommandLineParser& parser, Console& console);
void addImportOptions(QCommandLineParser& parser);
ExitStatus runImport(const QCommandLineParser& parser, Console& console);
void addCheckOptions(QCommandLineParser& parser);
ExitStatus runCheck(const QCommandLineParser& parser, Console& console);
void addDumpOptions(QCommandLineParser& parser);
ExitStatus runDump(const QCommandLineParser& parser, Console& console);
void addConvertOptions(QCommandLineParser& parser);
ExitStatus runConvert(const QCommandLineParser& parser, Console& console);
void addRenderOptions(QCommandLineParser& parser);
ExitStatus runRender(const QCommandLineParser& parser, Console& console);
void addStylesOptions(QCommandLineParser& parser);
ExitStatus runStyles(const QCommandLineParser& parser, Console& console);

// "a, b, c" of "a|b|c", so that the help wraps a list of names between them, not inside one.
QString helpList(const QString& names);

// The one FILE argument of a command; nothing (the usage error reported) when there is not
// exactly one.
std::optional<QString> singleFileArgument(const QCommandLineParser& parser, Console& console);

// The .csl file that --style names, an installed style's id or a path; nothing (the usage
// error reported) when it names neither.
std::optional<QString> styleFileArgument(const QString& style, Console& console);

// FILE, -o FILE and --force.
void addStructureFileOptions(QCommandLineParser& parser);

// What a command does with the document of its input, given the input's path.
using DocumentUse = std::function<ExitStatus(const QString& path, const LoadedStructure& loaded)>;

// Runs `use` on the structure file or CSL-JSON bibliography that the one FILE argument names,
// once Quillmere's loader has taken it; a wrong command line, an output the rule refuses (the
// file and `otherInputs` are the inputs) or a file the loader refuses ends the command before.
ExitStatus withStructureFile(const QCommandLineParser& parser, Console& console,
                             const DocumentUse& use, const QStringList& otherInputs = {});
// The same for a bibliography in any format that qmf import reads.
ExitStatus withAnyBibliography(const QCommandLineParser& parser, Console& console,
                               const DocumentUse& use, const QStringList& otherInputs = {});

}  // namespace qmf
