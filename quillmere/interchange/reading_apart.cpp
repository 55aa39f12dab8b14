#include "reading_apart.h"

#include "address_sanitizer.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>

#include <limits>

#include <sys/resource.h>

namespace quillmere::interchange {
namespace {

constexpr qint64 kMiB = 1024 * 1024;
// qmf maps some 220 MiB before it reads a byte: Qt, its Unicode tables, the heap it sets aside.
constexpr qint64 kStartMemory = 512 * kMiB;
// A file's entries as CSL-JSON items take some 20 times the file's size; the rest is room.
constexpr qint64 kMemoryPerByte = 32;
// Reading goes at a few megabytes a second at worst (BibTeX with accents in every name).
constexpr int kStartSeconds = 20;
constexpr int kSecondsPerMiB = 1;

// "qmf: PATH: entry 3: has nothing usable" is entry 3's problem "has nothing usable", as
// describeProblem() wrote it; lines that are not qmf's own (the C++ runtime's last words) are
// left to the verdict.
QList<InterchangeProblem> problemsOf(const QByteArray& standardError, const QString& path)
{
    static const QRegularExpression entry(QStringLiteral("^entry ([1-9][0-9]{0,9}): "));
    const QString prefix = QStringLiteral("qmf: ");
    const QString subject = path + QStringLiteral(": ");
    QList<InterchangeProblem> problems;
    for (QString line : QString::fromUtf8(standardError).split(u'\n', Qt::SkipEmptyParts)) {
        if (!line.startsWith(prefix))
            continue;
        line.remove(0, prefix.size());
        if (line.startsWith(subject))
            line.remove(0, subject.size());
        const QRegularExpressionMatch numbered = entry.match(line);
        const qint64 number = numbered.hasMatch() ? numbered.captured(1).toLongLong() : 0;
        if (number > 0 && number <= std::numeric_limits<int>::max())
            problems.append({int(number), line.sliced(numbered.capturedEnd())});
        else
            problems.append({0, line});
    }
    return problems;
}

ReadItems failed(QList<InterchangeProblem> problems, const QString& verdict)
{
    ReadItems read;
    read.problems = std::move(problems);
    read.problems.append({0, verdict});
    return read;
}

}  // namespace

ReadingLimits readingLimits(qint64 fileSize)
{
    return {kStartMemory + kMemoryPerByte * fileSize,
            kStartSeconds + int(kSecondsPerMiB * ((fileSize + kMiB - 1) / kMiB))};
}

ReadItems readItemsApart(const QString& program, const QString& path,
                         const InterchangeFormat& format, const ReadingLimits& limits)
{
    QProcess child;
    child.setProgram(program);
    child.setArguments({QStringLiteral("convert"), QStringLiteral("--from"), format.name.toString(),
                        QStringLiteral("--to"), QStringLiteral("csl-json"), QStringLiteral("--"),
                        path});
    child.setStandardInputFile(QProcess::nullDevice());
    const rlim_t memory = rlim_t(limits.memoryBytes);
    // The clock stops it first; the processor's limit is for a child left behind.
    const rlim_t seconds = rlim_t(limits.seconds) + 1;
    // Runs in the child between fork and exec, so only calls safe there.
    child.setChildProcessModifier([memory, seconds] {
        if (!kAddressSanitizer) {
            const rlimit space{memory, memory};
            setrlimit(RLIMIT_AS, &space);
        }
        const rlimit processor{seconds, seconds};
        setrlimit(RLIMIT_CPU, &processor);
        const rlimit core{0, 0};
        setrlimit(RLIMIT_CORE, &core);
    });
    // What it writes is the items; more than the memory it may use is a child gone wrong.
    QObject::connect(&child, &QProcess::readyReadStandardOutput, &child, [&child, &limits] {
        if (child.bytesAvailable() > limits.memoryBytes)
            child.kill();
    });
    child.start();
    if (!child.waitForStarted()) {
        return failed({}, QStringLiteral("the reader of sources (%1) cannot be started: %2")
                              .arg(program, child.errorString()));
    }
    if (!child.waitForFinished(limits.seconds * 1000)) {
        child.kill();
        child.waitForFinished();
        return failed(problemsOf(child.readAllStandardError(), path),
                      QStringLiteral("reading it took longer than %1 seconds and was stopped")
                          .arg(limits.seconds));
    }
    QList<InterchangeProblem> problems = problemsOf(child.readAllStandardError(), path);
    if (child.exitStatus() == QProcess::CrashExit) {
        return failed(std::move(problems),
                      QStringLiteral("the reader of sources stopped on it: the file is damaged, or "
                                     "reading it needs more than the %1 MiB it may use")
                          .arg(limits.memoryBytes / kMiB));
    }
    // qmf has said why it read nothing.
    if (child.exitCode() != 0 && !problems.isEmpty()) {
        ReadItems read;
        read.problems = std::move(problems);
        return read;
    }
    if (child.exitCode() != 0) {
        return failed({}, QStringLiteral("the reader of sources stopped with status %1")
                              .arg(child.exitCode()));
    }
    const QJsonDocument json = QJsonDocument::fromJson(child.readAllStandardOutput());
    if (!json.isArray())
        return failed(std::move(problems),
                      QStringLiteral("the reader of sources ended without giving the items"));
    ReadItems read;
    read.items = json.array();
    read.problems = std::move(problems);
    read.readable = true;
    return read;
}

}  // namespace quillmere::interchange
