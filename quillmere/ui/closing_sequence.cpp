#include "closing_sequence.h"

#include "save_before_exit_dialog.h"

#include "toolkit/program_end.h"
#include "toolkit/timer.h"
#include "toolkit/top_level_window.h"

#include <QPushButton>
#include <QTimer>
#include <QWidget>

namespace quillmere {

ClosingSequence::ClosingSequence(QWidget* mainWindow, Save save)
    : QObject(mainWindow)
    , m_mainWindow(mainWindow)
    , m_save(std::move(save))
    , m_saveTimer(toolkit::createTimer(mainWindow, QStringLiteral("Timer2"), 1, false))
    , m_closeTimer(toolkit::createTimer(mainWindow, QStringLiteral("Timer4"), 10, false))
{
    connect(m_saveTimer, &QTimer::timeout, this, &ClosingSequence::saveAndEnd);
    connect(m_closeTimer, &QTimer::timeout, this, &ClosingSequence::deferredClose);
    new toolkit::CloseRequestFilter(mainWindow, [this] { return closeRequested(); });
}

bool ClosingSequence::closeRequested()
{
    if (m_closeAllowed) {
        toolkit::endProgram();
        return true;
    }
    if (!m_dialog) {
        // Built when first needed: most of a session never asks.
        m_dialog = new SaveBeforeExitDialog(m_mainWindow);
        connect(m_dialog->yesButton(), &QPushButton::clicked, this, &ClosingSequence::yes);
        connect(m_dialog->noButton(), &QPushButton::clicked, this, &ClosingSequence::no);
    }
    // Placed before it is shown: a window moved just after it appears has its client area,
    // not its frame, put at the place, as the window manager has not yet told its frame.
    toolkit::placeBeside(m_dialog, m_mainWindow, 3500, 1500);
    m_dialog->show();
    return false;
}

void ClosingSequence::yes() { m_saveTimer->start(); }

void ClosingSequence::no()
{
    allowNextClose();
    m_closeTimer->start();
    m_dialog->close();
}

void ClosingSequence::saveAndEnd()
{
    // Stopped first: Save Structure As waits in its file dialog while timers keep ticking,
    // and a second tick must not start a second save.
    m_saveTimer->stop();
    // "&Yes" asked for the bibliography to be kept. A save that fails has told the user why,
    // and a cancelled file dialog saved nothing; ending now would throw the work away, so the
    // user goes back to editing it either way.
    if (m_save() != SaveOutcome::Saved) {
        m_dialog->close();
        return;
    }
    toolkit::endProgram();
}

void ClosingSequence::deferredClose()
{
    m_closeTimer->stop();
    m_mainWindow->close();
}

}  // namespace quillmere
