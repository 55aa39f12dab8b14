#include "quillmere/ui/main_window.h"
#include "toolkit/top_level_window.h"

#include <QApplication>
#include <QCommandLineParser>

#include <cstdio>
#include <optional>

namespace {

constexpr QStringView kVersion = u"2.0";

// What is asked before anything else starts.
struct Request {
    bool help = false;
    bool version = false;
};

struct CommandLine {
    std::optional<QString> fileToLoadAtStart;
    QString error;
};

// Reads the command line from argv itself, before any application object exists, so that
// --help and --version answer on a machine without a display. Qt's own switches (-platform,
// -style ...) reach QApplication untouched: single-dash words are read whole, never as a row
// of one-letter options whose letters could spell -h or -v.
Request readRequest(int argc, char* argv[], QCommandLineParser& parser)
{
    parser.setApplicationDescription(
        QStringLiteral("Builds a paper's reference list source by source. Each source is shown\n"
                       "at once as a citation in the chosen style, to copy into a word\n"
                       "processor; the whole list is saved to a structure file (.QMF) or a\n"
                       "CSL-JSON bibliography (.json) and opened again."));
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // Qt's own help option brings --help-all, which would need the application first.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Shows this help."));
    parser.addOption(help);
    const QCommandLineOption version = parser.addVersionOption();
    parser.addPositionalArgument(
        QStringLiteral("FILE.QMF"),
        QStringLiteral("A bibliography to load at start, as Load Structure loads it: a\n"
                       "structure file or a CSL-JSON bibliography, known by its content."),
        QStringLiteral("[FILE.QMF]"));

    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    // Unknown words may be Qt's own switches; QApplication takes those away before the
    // second reading, which is the one that judges them.
    parser.parse(arguments);
    return {.help = parser.isSet(help), .version = parser.isSet(version)};
}

// The second reading, over what QApplication left of the arguments.
CommandLine judgeCommandLine(QCommandLineParser& parser)
{
    CommandLine line;
    if (!parser.parse(QCoreApplication::arguments())) {
        line.error = parser.errorText();
        return line;
    }
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1)
        line.error = QStringLiteral("give at most one structure file, not %1").arg(files.size());
    else if (!files.isEmpty())
        line.fileToLoadAtStart = files.constFirst();
    return line;
}

// Qt's "Usage:" line names the executable as it was started, or nothing before an
// application exists; ours names the program.
QString helpText(const QCommandLineParser& parser)
{
    return QStringLiteral("Usage: quillmere [options] [FILE.QMF]\n")
           + parser.helpText().section(u'\n', 1);
}

int print(std::FILE* stream, const QString& text, int status)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
    return status;
}

}  // namespace

int main(int argc, char* argv[])
{
    QCommandLineParser parser;
    const Request early = readRequest(argc, argv, parser);
    if (early.help)
        return print(stdout, helpText(parser), 0);
    if (early.version)
        return print(stdout, QStringLiteral("Quillmere %1\n").arg(kVersion), 0);

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quillmere"));
    QApplication::setOrganizationName(QStringLiteral("Quillmere"));
    QApplication::setApplicationVersion(kVersion.toString());
    const CommandLine line = judgeCommandLine(parser);
    if (!line.error.isEmpty())
        return print(stderr,
                     QStringLiteral("quillmere: %1\n'quillmere --help' describes the command "
                                    "line.\n")
                         .arg(line.error),
                     2);

    quillmere::MainWindow window;
    window.show();
    toolkit::centreOnScreen(&window);
    // The window is up first, so that a file it cannot take is told over it.
    if (line.fileToLoadAtStart)
        window.openStructureFile(*line.fileToLoadAtStart);
    return QApplication::exec();
}
