#pragma once

#include <QList>

class QAction;
class QMenu;
class QMenuBar;

namespace quillmere {

// The entries of the File and Edit menus. Their Ctrl+letter accelerators belong to the
// main window and act wherever its focus lies.
struct MainMenu {
    QAction* load = nullptr;  // Ctrl+L
    QAction* save = nullptr;  // Ctrl+S
    QAction* exit = nullptr;  // Ctrl+E
    QAction* copy = nullptr;  // Ctrl+C
    QAction* exportBibliography = nullptr;
    QAction* copyWholeBibliography = nullptr;  // Ctrl+Shift+C
    QAction* copyInTextCitation = nullptr;  // Ctrl+Shift+I
    QAction* importSources = nullptr;
    QAction* sourceDetails = nullptr;  // Ctrl+D
    QMenu* openRecent = nullptr;

    QList<QAction*> withAccelerators() const
    {
        return {load, save, exit, copy, copyWholeBibliography, copyInTextCitation, sourceDetails};
    }
};

MainMenu buildMainMenu(QMenuBar* bar);

}  // namespace quillmere
