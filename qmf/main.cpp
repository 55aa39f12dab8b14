/*
 * Runs one qmf command with stdout and stderr wrapped as QFiles, and returns its status as the
 * process's exit code.
 */
#include "qmf/command_line.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("qmf"));
    QFile out;
    QFile err;
    out.open(stdout, QIODevice::WriteOnly);
    err.open(stderr, QIODevice::WriteOnly);
    return qmf::runQmf(QCoreApplication::arguments(), out, err);
}
