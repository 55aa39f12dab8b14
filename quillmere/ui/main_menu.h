#pragma once

#include <QList>

class QAction;
class QMenu;
class QMenuBar;

namespace quillmere {

// The entries of the File and Edit menus. Their Ctrl+letter accelerators belong to the
// main window and act wherever its focus lies.
struct MainMenu {
    QAction* load = nullptr;    // Ctrl+L
    QAction* save = nullptr;    // Ctrl+S
    QAction* exit = nullptr;    // Ctrl+E
    QAction* copy = nullptr;    // Ctrl+C
    QAction* importSources = nullptr;
    QMenu* openRecent = nullptr;

    QList<QAction*> withAccelerators() const { return {load, save, exit, copy}; }
};

MainMenu buildMainMenu(QMenuBar* bar);

}  // namespace quillmere
