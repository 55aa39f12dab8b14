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

// The commands that hand out every source at once, after the entries of old.
void addWholeListEntries(QMenu* file, QMenu* edit, MainMenu& result)
{
    result.exportBibliography = file->addAction(QStringLiteral("Export &Bibliography\u2026"));
    result.exportBibliography->setObjectName(QStringLiteral("MnExportBibliography"));
    file->insertAction(file->actions().constLast(), result.exportBibliography);
    result.copyWholeBibliography = edit->addAction(QStringLiteral("Copy &Whole Bibliography"));
    result.copyWholeBibliography->setObjectName(QStringLiteral("MnCopyWholeBibliography"));
    result.copyWholeBibliography->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    result.copyInTextCitation = edit->addAction(QStringLiteral("Copy &In-Text Citation"));
    result.copyInTextCitation->setObjectName(QStringLiteral("MnCopyInTextCitation"));
    result.copyInTextCitation->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_I));
}

}  // namespace

MainMenu buildMainMenu(QMenuBar* bar)
{
    MainMenu result;
    QMenu* file = menu(bar, QStringLiteral("MnFile"), QStringLiteral("&File"));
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
    QMenu* edit = menu(bar, QStringLiteral("MnEdit"), QStringLiteral("&Edit"));
    result.copy = entry(edit, QStringLiteral("MnCopy"), QStringLiteral("&Copy"), Qt::Key_C);
    addWholeListEntries(file, edit, result);
    result.sourceDetails = entry(edit, QStringLiteral("MnSourceDetails"),
                                 QStringLiteral("Source Detai&ls\u2026"), Qt::Key_D);
    return result;
}

}  // namespace quillmere
