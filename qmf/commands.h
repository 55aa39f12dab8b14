#pragma once

#include "console.h"
#include "structure_input.h"

#include <QString>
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

// -o FILE, which every command takes: standard output's stand-in, or for import the file to
// make.
void addOutputOption(QCommandLineParser& parser,
                     const QString& description = QStringLiteral("Write to FILE instead of "
                                                                 "standard output."));
QString outputPath(const QCommandLineParser& parser);

// The one FILE argument of a command; nothing (the usage error reported) when there is not
// exactly one.
std::optional<QString> singleFileArgument(const QCommandLineParser& parser, Console& console);

// The .csl file that --style names, an installed style's id or a path; nothing (the usage
// error reported) when it names neither.
std::optional<QString> styleFileArgument(const QString& style, Console& console);

// FILE.QMF and -o FILE.
void addStructureFileOptions(QCommandLineParser& parser);

// Runs `use` on the structure file that the one FILE argument names, once Quillmere's loader
// has taken it; a wrong command line or a file it refuses ends the command before.
ExitStatus withStructureFile(
    const QCommandLineParser& parser, Console& console,
    const std::function<ExitStatus(const QString& path, const LoadedStructure& loaded)>& use);

}  // namespace qmf
