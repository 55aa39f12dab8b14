/*
 * Blocks with no time limit until the program ends and, if it succeeded, returns its buffered
 * standard output.
 */
#include "child_output.h"

#include <QProcess>

QByteArray childOutput(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(-1);
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return {};
    return process.readAllStandardOutput();
}
