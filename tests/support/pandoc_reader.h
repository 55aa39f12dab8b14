#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

// pandoc's output for `input` with `arguments`; a null array when pandoc could not run.
inline QByteArray pandocOutput(const QByteArray& input, const QStringList& arguments)
{
    QProcess pandoc;
    pandoc.start(QStringLiteral("pandoc"), arguments);
    if (!pandoc.waitForStarted(30000))
        return {};
    pandoc.write(input);
    pandoc.closeWriteChannel();
    if (!pandoc.waitForFinished(60000) || pandoc.exitCode() != 0)
        return {};
    return pandoc.readAllStandardOutput();
}

// Reads RTF with pandoc, a reader that shares nothing with our writer, and gives its HTML
// with the outer blanks trimmed; a null string when pandoc could not run.
inline QString pandocHtml(const QByteArray& rtf)
{
    const QByteArray html =
        pandocOutput(rtf, {QStringLiteral("-f"), QStringLiteral("rtf"), QStringLiteral("-t"),
                           QStringLiteral("html"), QStringLiteral("--wrap=none")});
    return html.isNull() ? QString() : QString::fromUtf8(html).trimmed();
}

// Reads a bibliography (`from` as pandoc names it: bibtex, biblatex) with pandoc and gives its
// CSL-JSON; empty when pandoc could not run.
inline QByteArray pandocCslJson(const QByteArray& bibliography, const QString& from)
{
    return pandocOutput(bibliography, {QStringLiteral("-f"), from, QStringLiteral("-t"),
                                       QStringLiteral("csljson")});
}
