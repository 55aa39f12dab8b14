/*
 * Runs the qmf command inside the test's own process through runQmf(), and returns its exit status
 * with what it wrote to its two streams.
 */
#pragma once

#include "qmf/command_line.h"

#include <QBuffer>
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace qmf_in_process {

struct QmfRun {
    int status = -1;
    QByteArray out;
    QString err;
};

// qmf in-process, its streams in buffers.
inline QmfRun qmf(const QStringList& arguments)
{
    QBuffer out;
    QBuffer err;
    out.open(QIODevice::WriteOnly);
    err.open(QIODevice::WriteOnly);
    QmfRun run;
    // The program's name goes first, as in argv, ahead of the caller's arguments.
    run.status = qmf::runQmf(QStringList{QStringLiteral("qmf")} + arguments, out, err);
    run.out = out.data();
    run.err = QString::fromUtf8(err.data());
    return run;
}

}  // namespace qmf_in_process
