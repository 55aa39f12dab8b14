#pragma once

#include "quillmere/ui/files/recent_files.h"

#include <QObject>

#include <functional>

class QMenu;

namespace quillmere {

// File > Open Recent: the last five structure files, newest first, numbered as mnemonics. A
// file that has gone since is taken off the list and the user told so; any other is opened.
class RecentMenu : public QObject {
    Q_OBJECT
public:
    using Open = std::function<void(const QString& path)>;

    RecentMenu(QMenu* menu, Open open);

    // A file was just saved or loaded: it goes first.
    void remember(const QString& path);

private:
    // By value: the entry that holds the path may be rebuilt away meanwhile.
    void choose(QString path);
    void rebuild();

    QMenu* m_menu;
    Open m_open;
    RecentFiles m_files;
};

}  // namespace quillmere
