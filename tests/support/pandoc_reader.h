#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

// Reads RTF with pandoc, a reader that shares nothing with our writer, and gives its HTML
// with the outer blanks trimmed; a null string when pandoc could not run.
inline QString pandocHtml(const QByteArray& rtf)
{
    QProcess pandoc;
    pandoc.start(QStringLiteral("pandoc"),
                 {QStringLiteral("-f"), QStringLiteral("rtf"), QStringLiteral("-t"),
                  QStringLiteral("html"), QStringLiteral("--wrap=none")});
    if (!pandoc.waitForStarted(30000))
        return {};
    pandoc.write(rtf);
    pandoc.closeWriteChannel();
    if (!pandoc.waitForFinished(60000) || pandoc.exitCode() != 0)
        return {};
    return QString::fromUtf8(pandoc.readAllStandardOutput()).trimmed();
}

// Reads a bibliography (`from` as pandoc names it: bibtex, biblatex) with pandoc and gives its
// CSL-JSON; empty when pandoc could not run.
inline QByteArray pandocCslJson(const QByteArray& bibliography, const QString& from)
{
    QProcess pandoc;
    pandoc.start(QStringLiteral("pandoc"),
                 {QStringLiteral("-f"), from, QStringLiteral("-t"), QStringLiteral("csljson")});
    if (!pandoc.waitForStarted(30000))
        return {};
    pandoc.write(bibliography);
    pandoc.closeWriteChannel();
    if (!pandoc.waitForFinished(60000) || pandoc.exitCode() != 0)
        return {};
    return pandoc.readAllStandardOutput();
}
