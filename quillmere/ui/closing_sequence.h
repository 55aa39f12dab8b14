#pragma once

#include "quillmere/ui/files/structure_operations.h"

#include <QObject>

#include <functional>

class QTimer;
class QWidget;

namespace quillmere {

class SaveBeforeExitDialog;

// Every close request on the main window is refused and answered by the save-before-exit
// dialog, until "No" allows the next close. The answers act through one-shot timers,
// so the dialog's button handler has returned before a save or the close begins.
class ClosingSequence : public QObject {
    Q_OBJECT
public:
    // `save` runs Save Structure or Save Structure As, as "&Save" of the File menu does.
    using Save = std::function<SaveOutcome()>;

    ClosingSequence(QWidget* mainWindow, Save save);

    // The main window's close handler: true lets the close happen and ends the program.
    bool closeRequested();
    // The next close request is let through.
    void allowNextClose() { m_closeAllowed = true; }
    bool closeAllowed() const { return m_closeAllowed; }

    // The dialog, once the first close request has shown it; null before.
    SaveBeforeExitDialog* dialog() const { return m_dialog; }

private:
    void yes();
    void no();
    void saveAndEnd();  // the save timer's tick
    void deferredClose();  // the close timer's tick

    QWidget* m_mainWindow;
    Save m_save;
    SaveBeforeExitDialog* m_dialog = nullptr;
    QTimer* m_saveTimer;
    QTimer* m_closeTimer;
    bool m_closeAllowed = false;
};

}  // namespace quillmere
