/*
 * Runs the command line in two passes. The first parser knows the program's own options and stops
 * at the command word; the command is then looked up in the table from commands(), and a second
 * parser, filled by that command's addOptions, handles what follows. Help texts and the list of
 * command names are built from the same table. Output and errors go through one Console, whose
 * results become the exit status.
 */
#include "command_line.h"

#include "commands.h"

#include <QCommandLineParser>

#include <algorithm>

namespace qmf {
namespace {

constexpr QStringView kProgramDescription =
    u"The companion of Quillmere: the whole reference list of a structure file (.QMF) or a "
    u"CSL-JSON bibliography at once, CSL-JSON to and from reference managers, and a check of a "
    u"damaged file.";

// The "Usage:" line Qt writes names the executable as it was started; ours names the command.
QString helpWith(const QCommandLineParser& parser, const QString& usage)
{
    // Drops the first line of Qt's text and keeps the rest from the second line on, so this relies
    // on "Usage:" being a single line at the top.
    const QString text = parser.helpText();
    return QStringLiteral("Usage: %1\n").arg(usage) + text.section(u'\n', 1);
}

QString programHelp(const QCommandLineParser& parser)
{
    QString text = helpWith(parser, QStringLiteral("qmf [options] command ..."));
    text += QStringLiteral("\nCommands:\n");
    // A command added to the table shows up here without a change to this function.
    for (const Command& command : commands())
        text += QStringLiteral("  qmf %1 %2\n").arg(command.name, command.synopsis);
    text += QStringLiteral("\n'qmf command --help' describes one command.\n\n");
    text += outputRuleHelp();
    text += QStringLiteral("\nExit status: 0 success, 1 a file qmf cannot use, 2 wrong usage.\n");
    return text;
}

// Qt's own help option brings --help-all for options that qmf does not have.
QCommandLineOption addHelpOption(QCommandLineParser& parser)
{
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Shows this help."));
    parser.addOption(help);
    // Returned so that the caller can ask isSet() about it: parse(), unlike process(), does not
    // act on options itself.
    return help;
}

// "export, import, ... or styles", from the table.
QString commandNames()
{
    QStringList names;
    for (const Command& command : commands())
        names << command.name.toString();
    // takeLast() needs a list that is not empty, so the table must hold at least one command; the
    // sentence reads properly from two on.
    const QString last = names.takeLast();
    return names.join(QStringLiteral(", ")) + QStringLiteral(" or ") + last;
}

// The match is exact and case-sensitive. The result points into the command table, and null means
// there is no such command.
const Command* findCommand(QStringView name)
{
    const auto found = std::find_if(commands().begin(), commands().end(),
                                    [name](const Command& c) { return c.name == name; });
    return found == commands().end() ? nullptr : &*found;
}

// A fresh parser for each command keeps its options apart from the program's, so both can define
// -h.
ExitStatus runCommand(const Command& command, const QStringList& arguments, Console& console)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(command.description.toString());
    const QCommandLineOption help = addHelpOption(parser);
    command.addOptions(parser);
    if (!parser.parse(arguments))
        return console.usageError(parser.errorText());
    // Answered before the command runs, so "qmf check --help" needs no input file. Parsing comes
    // first, though: an unknown option beside --help is still a usage error.
    if (parser.isSet(help)) {
        const QString usage = QStringLiteral("qmf %1 %2").arg(command.name, command.synopsis);
        return console.deliver({}, helpWith(parser, usage).toUtf8());
    }
    return command.run(parser, console);
}

}  // namespace

int runQmf(const QStringList& arguments, QIODevice& out, QIODevice& err)
{
    Console console(out, err);
    QCommandLineParser parser;
    parser.setApplicationDescription(kProgramDescription.toString());
    // Without this mode the first parser would claim or reject options meant for the command. With
    // it, "qmf check --help" leaves "check" and "--help" as positional arguments, and the help
    // option here stays unset.
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
    const QCommandLineOption help = addHelpOption(parser);
    const QCommandLineOption version = parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("command"), commandNames());
    if (!parser.parse(arguments))
        return console.usageError(parser.errorText());
    // Version is tested before help, so it wins when both are given.
    if (parser.isSet(version))
        return console.deliver({}, QByteArrayLiteral("qmf " QMF_VERSION "\n"));
    const QStringList rest = parser.positionalArguments();
    // Must precede the test for a missing command, or a bare "qmf --help" would end as a usage
    // error.
    if (parser.isSet(help))
        return console.deliver({}, programHelp(parser).toUtf8());
    if (rest.isEmpty())
        return console.usageError(QStringLiteral("no command given"));
    const Command* command = findCommand(rest.first());
    if (!command)
        return console.usageError(QStringLiteral("unknown command '%1'").arg(rest.first()));
    // The command parses its own arguments, with the program's name in front as Qt expects.
    return runCommand(*command, QStringList{arguments.value(0)} + rest.mid(1), console);
}

}  // namespace qmf
