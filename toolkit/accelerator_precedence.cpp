#include "accelerator_precedence.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

namespace toolkit {

AcceleratorPrecedence::AcceleratorPrecedence(QWidget* window, const QList<QAction*>& actions)
    : QObject(window)
    , m_window(window)
    , m_actions(actions)
{
    // ShortcutOverride goes to the focused control, not to its window, so only an
    // application-wide filter sees it before the control accepts it.
    QCoreApplication::instance()->installEventFilter(this);
}

bool AcceleratorPrecedence::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::ShortcutOverride || !watched->isWidgetType())
        return false;
    if (static_cast<QWidget*>(watched)->window() != m_window)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (!isAccelerator(QKeySequence(key->keyCombination())))
        return false;
    // Left unaccepted, the override lets the shortcut map run the menu entry.
    event->ignore();
    return true;
}

bool AcceleratorPrecedence::isAccelerator(const QKeySequence& keys) const
{
    for (const QAction* action : m_actions) {
        if (action->isEnabled() && action->shortcut() == keys)
            return true;
    }
    return false;
}

}  // namespace toolkit
