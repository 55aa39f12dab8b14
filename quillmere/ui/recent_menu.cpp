#include "recent_menu.h"

#include "toolkit/message_box.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>

namespace quillmere {

RecentMenu::RecentMenu(QMenu* menu, Open open)
    : QObject(menu)
    , m_menu(menu)
    , m_open(std::move(open))
{
    rebuild();
}

void RecentMenu::remember(const QString& path)
{
    m_files.remember(path);
    rebuild();
}

void RecentMenu::choose(QString path)
{
    if (!QFileInfo(path).isFile()) {
        m_files.forget(path);
        rebuild();
        toolkit::showMessage(m_menu->parentWidget(),
                             QStringLiteral("%1\nno longer exists; it is taken off the list of "
                                            "recent files.")
                                 .arg(QDir::toNativeSeparators(path)));
        return;
    }
    m_open(path);
}

void RecentMenu::rebuild()
{
    // Choosing an entry rebuilds the menu from inside that entry's own signal: the old entries
    // leave the menu at once but are deleted only once the signal has returned.
    for (QAction* old : m_menu->actions()) {
        m_menu->removeAction(old);
        old->setParent(nullptr);
        old->deleteLater();
    }
    const QStringList paths = m_files.paths();
    for (qsizetype i = 0; i < paths.size(); ++i) {
        const QString& path = paths[i];
        const QString name = QFileInfo(path).fileName();
        // "&1 essay.QMF": the number is the mnemonic; a '&' in the name is no mnemonic.
        QAction* action = m_menu->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(
            QString(name).replace(u'&', QStringLiteral("&&"))));
        action->setObjectName(QStringLiteral("MnRecent%1").arg(i + 1));
        action->setToolTip(QDir::toNativeSeparators(path));
        action->setStatusTip(QDir::toNativeSeparators(path));
        connect(action, &QAction::triggered, this, [this, path] { choose(path); });
    }
    m_menu->setEnabled(!paths.isEmpty());
}

}  // namespace quillmere
