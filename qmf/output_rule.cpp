/*
 * Decides, before a command writes, whether it may write where -o points. checkOutput tests the
 * path itself, then its folder, then a clash with an input, then an existing structure file, and
 * reports the first refusal as FileUnusable. Standard output passes without these tests.
 * checkStructureOutput first refuses a terminal as a usage error and then applies the same rule.
 */
#include "output_rule.h"

#include "file_form.h"

#include "toolkit/text/output_path.h"

#include <QCommandLineParser>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

namespace qmf {
namespace {

const QString kOutput = QStringLiteral("output");
const QString kForce = QStringLiteral("force");

bool isStandardOutput(const QString& path) { return path.isEmpty() || path == u"-"; }

// Whether two paths lead to one file, by whatever names and links.
bool sameFile(const QString& a, const QString& b)
{
    // stat follows symbolic links, and an inode number is unique only within its device, so both
    // are compared. When either path cannot be examined, such as an output that does not exist
    // yet, the answer is false and there is no clash.
    struct stat first {};
    struct stat second {};
    return ::stat(QFile::encodeName(a).constData(), &first) == 0
           && ::stat(QFile::encodeName(b).constData(), &second) == 0
           && first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

bool holdsStructureFile(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isFile())
        return false;
    // The extension is enough by itself, so a damaged .qmf file that no longer reads as a
    // structure is still protected. Content is read only for other names.
    return info.suffix().compare(u"qmf", Qt::CaseInsensitive) == 0
           || identifyFile(path).form == FileForm::Structure;
}

}  // namespace

void addOutputOptions(QCommandLineParser& parser, const QString& description)
{
    parser.addOption({{QStringLiteral("o"), kOutput}, description, QStringLiteral("FILE")});
    parser.addOption({kForce, QStringLiteral("Replace FILE also when it is a structure file.")});
}

QString outputPath(const QCommandLineParser& parser) { return parser.value(kOutput); }

ExitStatus checkOutput(const QCommandLineParser& parser, const QStringList& inputs,
                       Console& console)
{
    const QString out = outputPath(parser);
    if (isStandardOutput(out))
        return Success;
    const auto refuse = [&](const QString& reason) {
        console.message(out, reason);
        return FileUnusable;
    };
    if (const std::optional<QString> problem = toolkit::outputPathProblem(out))
        return refuse(*problem);
    // A bare name such as "out.txt" resolves to the current directory here.
    const QFileInfo folder(QFileInfo(out).absolutePath());
    if (!folder.isDir())
        return refuse(
            QStringLiteral("there is no folder %1; nothing written").arg(folder.filePath()));
    for (const QString& input : inputs) {
        if (sameFile(input, out))
            return refuse(QStringLiteral("is also the input; nothing written"));
    }
    // --force lifts this refusal alone; those above hold with it too.
    if (!parser.isSet(kForce) && holdsStructureFile(out))
        return refuse(QStringLiteral("is a structure file, replaced only with --force; nothing "
                                     "written"));
    return Success;
}

ExitStatus checkStructureOutput(const QCommandLineParser& parser, const QStringList& inputs,
                                Console& console)
{
    if (isStandardOutput(outputPath(parser)) && console.outputIsTerminal()) {
        return console.usageError(QStringLiteral("a structure file is not written to a terminal: "
                                                 "give -o FILE or redirect standard output"));
    }
    return checkOutput(parser, inputs, console);
}

QString outputRuleHelp()
{
    return QStringLiteral(
        "Output: without -o, or with -o -, a command writes to standard output (import, whose\n"
        "structure file is binary, not to a terminal). -o FILE replaces FILE only once every\n"
        "byte is on the disk. For every command: an output that is one of its inputs is\n"
        "refused, an existing structure file (.QMF, or known by its content) is replaced only\n"
        "with --force, and a directory, device, FIFO or socket is never replaced.\n");
}

}  // namespace qmf
