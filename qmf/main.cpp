#include "qmf/command_line.h"
#include "qmf/process_end.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("qmf"));
    QFile out;
    QFile err;
    out.open(stdout, QIODevice::WriteOnly);
    err.open(stderr, QIODevice::WriteOnly);
    qmf::processEndsAfterCommand = true;
    const int status = qmf::runQmf(QCoreApplication::arguments(), out, err);
    // Nothing left to tear down that the system would not take back itself.
    out.flush();
    err.flush();
    std::fflush(nullptr);
    std::_Exit(status);
}
