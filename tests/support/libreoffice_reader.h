#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <QUrl>

// The document at `path` as LibreOffice, a word processor that shares nothing with our
// writers, reads it and writes it again as `format` ("html"); a null array when it could not
// run. Each conversion has a profile of its own, so that conversions running at once never
// share one.
inline QByteArray libreOfficeConversion(const QString& path, const QString& format)
{
    QTemporaryDir out;
    QProcess soffice;
    soffice.start(QStringLiteral("soffice"),
                  {QStringLiteral("-env:UserInstallation=")
                       + QUrl::fromLocalFile(out.filePath(QStringLiteral("profile"))).toString(),
                   QStringLiteral("--headless"), QStringLiteral("--convert-to"), format,
                   QStringLiteral("--outdir"), out.path(), path});
    if (!soffice.waitForStarted(30000) || !soffice.waitForFinished(120000)
        || soffice.exitCode() != 0)
        return {};
    QFile converted(QDir(out.path()).filePath(QFileInfo(path).completeBaseName() + u'.' + format));
    return converted.open(QIODevice::ReadOnly) ? converted.readAll() : QByteArray();
}
