#pragma once

#include "quillmere/ui/files/structure_operations.h"

#include <QObject>

#include <functional>

class QTimer;
class QWidget;

namespace quillmere {

class SaveBeforeExitDialog;

// Every close request on the main window is refused and answered by the save-before-exit
// dialog, until "No" sets the unload pass flag. The answers act through one-shot timers,
// so the dialog's button handler has returned before a save or the close begins.
class ClosingSequence : public QObject {
    Q_OBJECT
public:
    // `save` runs Save Structure or Save Structure As, as "&Save" of the File menu does.
    using Save = std::function<SaveOutcome()>;

    ClosingSequence(QWidget* mainWindow, Save save);

    // The main window's close handler: true lets the close happen and ends the program.
    bool closeRequested();
    // Menu3Pass: the next close request is let through.
    void menu3Pass() { m_unloadPass = true; }
    bool unloadPass() const { return m_unloadPass; }

    // Form1, once the first close request has shown it; null before.
    SaveBeforeExitDialog* dialog() const { return m_dialog; }

private:
    void yes();
    void no();
    void saveAndEnd();     // Timer2's tick
    void deferredClose();  // Timer4's tick

    QWidget* m_mainWindow;
    Save m_save;
    SaveBeforeExitDialog* m_dialog = nullptr;
    QTimer* m_timer2;
    QTimer* m_timer4;
    bool m_unloadPass = false;
};

}  // namespace quillmere
