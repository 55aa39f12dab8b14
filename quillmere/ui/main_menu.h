#pragma once

#include "quillmere/document/source_catalogue.h"

#include <QList>
#include <QPair>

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
    QAction* copyCitationOfSeveral = nullptr;  // Ctrl+Shift+K
    QAction* goToSource = nullptr;  // Ctrl+G
    QAction* previousSource = nullptr;  // Page Up
    QAction* nextSource = nullptr;  // Page Down
    QAction* firstSource = nullptr;  // Ctrl+Home
    QAction* lastSource = nullptr;  // Ctrl+End
    QAction* importSources = nullptr;
    QAction* sourceDetails = nullptr;  // Ctrl+D
    QMenu* openRecent = nullptr;
    // Edit > Add Source: each of the ten kinds (Ctrl+1 … Ctrl+0), then Other Type…
    QList<QPair<QAction*, SourceKind>> addSource;
    QAction* addOtherType = nullptr;  // Ctrl+Shift+T

    QList<QAction*> withAccelerators() const
    {
        QList<QAction*> actions{load,
                                save,
                                exit,
                                copy,
                                copyWholeBibliography,
                                copyInTextCitation,
                                copyCitationOfSeveral,
                                goToSource,
                                previousSource,
                                nextSource,
                                firstSource,
                                lastSource,
                                addOtherType,
                                sourceDetails};
        for (const auto& [action, kind] : addSource)
            actions << action;
        return actions;
    }
};

MainMenu buildMainMenu(QMenuBar* bar);

}  // namespace quillmere
