#include "main_menu.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace quillmere {
namespace {

QMenu* menu(QMenuBar* bar, const QString& name, const QString& title)
{
    QMenu* result = bar->addMenu(title);
    result->setObjectName(name);
    return result;
}

QAction* entry(QMenu* menu, const QString& name, const QString& caption, Qt::Key key)
{
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    if (key != Qt::Key_unknown)
        action->setShortcut(QKeySequence(Qt::CTRL | key));
    return action;
}

}  // namespace

MainMenu buildMainMenu(QMenuBar* bar)
{
    MainMenu result;
    QMenu* file = menu(bar, QStringLiteral("MnFile"), QStringLiteral("File"));
    result.load = entry(file, QStringLiteral("MnLoad"), QStringLiteral("&Load"), Qt::Key_L);
    result.save = entry(file, QStringLiteral("MnSave"), QStringLiteral("&Save"), Qt::Key_S);
    result.importSources = entry(file, QStringLiteral("MnImportSources"),
                                 QStringLiteral("&Import Sources\u2026"), Qt::Key_unknown);
    result.openRecent = file->addMenu(QStringLiteral("Open &Recent"));
    result.openRecent->setObjectName(QStringLiteral("MnOpenRecent"));
    result.openRecent->setAccessibleName(QStringLiteral("Open Recent"));
    // MnSpace2: no caption, and choosing it does nothing.
    entry(file, QStringLiteral("MnSpace2"), QString(), Qt::Key_unknown);
    result.exit = entry(file, QStringLiteral("MnExit"), QStringLiteral("&Exit"), Qt::Key_E);
    QMenu* edit = menu(bar, QStringLiteral("MnEdit"), QStringLiteral("Edit"));
    result.copy = entry(edit, QStringLiteral("MnCopy"), QStringLiteral("&Copy"), Qt::Key_C);
    return result;
}

}  // namespace quillmere
