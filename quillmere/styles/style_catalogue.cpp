/*
 * Finds styles on disk by file name, in a folder and its dependent/ subfolder. The list and the
 * lookup use the same two places and the same .csl ending, so an id from installedStyles can be
 * given to resolveStyle.
 */
#include "style_catalogue.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>

#include <algorithm>

namespace quillmere::styles {
namespace {

// Empty when the file cannot be opened or no title is met before </info>.
QString titleOf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QXmlStreamReader xml(&file);
    // readNextStartElement() also returns false at an end tag, so only atEnd() tells that the
    // document is over.
    while (xml.readNextStartElement() || !xml.atEnd()) {
        if (xml.isStartElement() && xml.name() == u"title")
            return xml.readElementText().simplified();
        if (xml.isEndElement() && xml.name() == u"info")
            break;
        if (xml.hasError())
            break;
        if (!xml.isStartElement())
            xml.readNext();
    }
    return {};
}

}  // namespace

QString defaultStyleFolder() { return QStringLiteral("/usr/share/citation-style-language/styles"); }

std::vector<StyleEntry> installedStyles(const QString& folder)
{
    std::vector<StyleEntry> styles;
    for (const QString& sub : {QString(), QStringLiteral("/dependent")}) {
        const QDir dir(folder + sub);
        for (const QFileInfo& info : dir.entryInfoList({QStringLiteral("*.csl")}, QDir::Files))
            styles.push_back({info.completeBaseName(), titleOf(info.filePath())});
    }
    std::sort(styles.begin(), styles.end(),
              [](const StyleEntry& a, const StyleEntry& b) { return a.id < b.id; });
    return styles;
}

QString resolveStyle(const QString& idOrPath, const QString& folder)
{
    if (idOrPath.isEmpty())
        return {};
    // An existing file wins, so "apa" names a file in the working directory before an installed
    // style.
    const QFileInfo direct(idOrPath);
    if (direct.isFile())
        return direct.absoluteFilePath();
    // With a slash it was meant as a path and is not tried as an id.
    if (idOrPath.contains(u'/'))
        return {};
    for (const QString& sub : {QString(), QStringLiteral("/dependent")}) {
        const QFileInfo installed(folder + sub + u'/' + idOrPath + QStringLiteral(".csl"));
        if (installed.isFile())
            return installed.absoluteFilePath();
    }
    return {};
}

}  // namespace quillmere::styles
