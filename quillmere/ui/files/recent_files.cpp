#include "recent_files.h"

#include <QFileInfo>
#include <QSettings>

namespace quillmere {
namespace {

const QString kKey = QStringLiteral("recentStructureFiles");

void store(QStringList paths)
{
    while (paths.size() > RecentFiles::kMaxFiles)
        paths.removeLast();
    QSettings().setValue(kKey, paths);
}

}  // namespace

QStringList RecentFiles::paths() const
{
    // The settings file is the user's to edit: a list longer than ours is cut, not trusted.
    QStringList paths = QSettings().value(kKey).toStringList();
    paths.removeAll(QString());
    return paths.mid(0, kMaxFiles);
}

void RecentFiles::remember(const QString& path)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    QStringList list = paths();
    list.removeAll(absolute);
    list.prepend(absolute);
    store(list);
}

void RecentFiles::forget(const QString& path)
{
    QStringList list = paths();
    list.removeAll(path);
    store(list);
}

}  // namespace quillmere
