#include "quiet_output.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

namespace vistrel {
namespace {

QtMessageHandler g_defaultHandler = nullptr;

void dropAllButFatal(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtFatalMsg)
        g_defaultHandler(type, context, message);
}

}  // namespace

void keepLibrariesQuiet()
{
    g_defaultHandler = qInstallMessageHandler(dropAllButFatal);
    // The engine's own logging, in this process and in the helper processes it starts, which
    // are handed its switches: fatal errors only.
    QByteArray switches = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    switches += " --log-level=3";
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", switches.trimmed());
}

}  // namespace vistrel
