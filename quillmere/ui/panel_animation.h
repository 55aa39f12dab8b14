#pragma once

#include "side_panels.h"

#include <QObject>

class QTimer;

namespace quillmere {

// Slides the Add panel open while the File Operations panel shrinks, and back, 100 twips
// a tick of the animation timer with no easing. While a panel moves neither opening button is
// shown, so a second animation cannot start before the first ends. Sizes are kept in twips, so no
// rounding to pixels accumulates over the steps. Only the open panel's buttons take the focus;
// while the panels slide, none does.
class PanelAnimation : public QObject {
    Q_OBJECT
public:
    enum class State { Idle, OpeningAdd, OpeningFileOperations };

    PanelAnimation(const AddPanel& add, const FileOperationsPanel& files, QObject* owner);

    void openAddPanel();  // the "Add" button
    void openFileOperationsPanel();  // the "File Operations" button
    void tick();  // one tick of the animation timer

    State state() const { return m_state; }
    int addHeight() const { return m_addHeight; }
    int fileTop() const { return m_fileTop; }
    int fileHeight() const { return m_fileHeight; }

private:
    void start(State state);
    void finish();
    void place();
    static void setReachable(const QList<QPushButton*>& buttons, bool reachable);

    AddPanel m_add;
    FileOperationsPanel m_files;
    QTimer* m_timer;
    State m_state = State::Idle;
    int m_addHeight = kClosedPanelHeight;
    int m_fileTop = kFilePanelStartTop;
    int m_fileHeight = kFilePanelStartHeight;
};

}  // namespace quillmere
