#pragma once

#include "console.h"

#include <QString>
#include <QStringList>

class QCommandLineParser;

namespace qmf {

// -o FILE and --force, which every command takes. `description` says what -o FILE is for.
void addOutputOptions(QCommandLineParser& parser,
                      const QString& description = QStringLiteral("Write to FILE instead of "
                                                                  "standard output."));
// What -o names; empty or "-" for standard output.
QString outputPath(const QCommandLineParser& parser);

// The rule for where every command may write, as the help states it: "-o -" (or no -o) is
// standard output; an output that is one of the command's inputs is refused; an existing
// structure file (by its extension .QMF or by its content) is replaced only with --force;
// and a path that is not a regular file, or whose folder does not exist, is refused.
// Success, or the status of the refusal, which is reported.
ExitStatus checkOutput(const QCommandLineParser& parser, const QStringList& inputs,
                       Console& console);
// The same for a command that writes a structure file, which is binary: standard output is
// refused when it is a terminal.
ExitStatus checkStructureOutput(const QCommandLineParser& parser, const QStringList& inputs,
                                Console& console);

// The rule as the help gives it.
QString outputRuleHelp();

}  // namespace qmf
