#include "console.h"

#include "toolkit/text/file_save.h"

#include <QFileDevice>
#include <QIODevice>

#include <unistd.h>

namespace qmf {

void Console::message(const QString& subject, const QString& reason)
{
    QString line = QStringLiteral("qmf: ");
    if (!subject.isEmpty())
        line += subject + QStringLiteral(": ");
    line += reason + u'\n';
    m_err.write(line.toUtf8());
}

ExitStatus Console::usageError(const QString& reason)
{
    // Qt's parser ends its messages with a point; ours go on with the pointer.
    const QString text = reason.endsWith(u'.') ? reason.chopped(1) : reason;
    message({}, text + QStringLiteral(" (see qmf --help)"));
    return WrongUsage;
}

ExitStatus Console::deliver(const QString& path, const QByteArray& bytes)
{
    if (path.isEmpty() || path == u"-") {
        // Standard output is a file whose errors (a full disk) show only when it is flushed.
        auto* file = qobject_cast<QFileDevice*>(&m_out);
        if (m_out.write(bytes) != bytes.size() || (file && !file->flush())) {
            message(QStringLiteral("standard output"), m_out.errorString());
            return FileUnusable;
        }
        return Success;
    }
    const toolkit::SaveResult saved = toolkit::saveWholeFile(path, bytes);
    if (!saved.saved) {
        message(path, saved.error);
        return FileUnusable;
    }
    return Success;
}

bool Console::outputIsTerminal() const
{
    const auto* file = qobject_cast<const QFileDevice*>(&m_out);
    return file && file->handle() >= 0 && ::isatty(file->handle());
}

}  // namespace qmf
