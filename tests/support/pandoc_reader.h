#pragma once

#include <QByteArray>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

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

// pandoc --citeproc's plain text of `markdown` citing `items` in the style at `stylePath`, in
// American English and without the reference list: one line a paragraph or a note. Empty when
// pandoc could not run.
inline QStringList pandocCiteproc(const QJsonArray& items, const QString& stylePath,
                                  const QByteArray& markdown)
{
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("items.json")));
    if (!file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(items).toJson()) < 0)
        return {};
    file.close();
    const QByteArray text =
        pandocOutput("---\nsuppress-bibliography: true\nlang: en-US\n---\n\n" + markdown,
                     {QStringLiteral("--citeproc"), QStringLiteral("--csl"), stylePath,
                      QStringLiteral("--bibliography"), file.fileName(), QStringLiteral("-f"),
                      QStringLiteral("markdown"), QStringLiteral("-t"), QStringLiteral("plain"),
                      QStringLiteral("--wrap=none")});
    return QString::fromUtf8(text).split(u'\n', Qt::SkipEmptyParts);
}
