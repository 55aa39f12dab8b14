#pragma once

#include <QKeySequence>
#include <QList>
#include <QObject>

class QAction;
class QWidget;

namespace toolkit {

// Lets a window's menu accelerators act wherever the focus lies in that window, also over
// a focused control that would take the key itself: line edits and text boxes claim Ctrl+C,
// Ctrl+E and the like through ShortcutOverride, which would keep the menu entry from running.
class AcceleratorPrecedence : public QObject {
    Q_OBJECT
public:
    AcceleratorPrecedence(QWidget* window, const QList<QAction*>& actions);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool isAccelerator(const QKeySequence& keys) const;

    QWidget* m_window;
    QList<QAction*> m_actions;
};

}  // namespace toolkit
