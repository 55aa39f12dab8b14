/*
 * Animates the two side panels, so that one opens while the other closes. An opener's click
 * records the direction and starts the timer; each tick then changes the heights by one step,
 * places both frames and checks for the end. The heights and the lower panel's top carry over from
 * tick to tick, so a new slide starts where the last one stopped.
 */
#include "panel_animation.h"

#include "toolkit/timer.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace quillmere {
namespace {

constexpr int kStep = 100;
// Both panels close to the same height, so the Add panel has 4080 - 2760 = 1320 twips more to
// travel. The File Operations panel thus arrives first, and the Add panel's height alone can
// decide when a slide ends.
constexpr int kAddOpenHeight = 4080;
constexpr int kFileOpenHeight = 2760;

}  // namespace

PanelAnimation::PanelAnimation(const AddPanel& add, const FileOperationsPanel& files,
                               QObject* owner)
    : QObject(owner)
    , m_add(add)
    , m_files(files)
    , m_timer(toolkit::createTimer(owner, QStringLiteral("Timer1"), 1, false))
{
    connect(m_timer, &QTimer::timeout, this, &PanelAnimation::tick);
    connect(m_add.opener, &QPushButton::clicked, this, &PanelAnimation::openAddPanel);
    connect(m_files.opener, &QPushButton::clicked, this, &PanelAnimation::openFileOperationsPanel);
    // The Add panel starts closed.
    setReachable(m_add.bodyButtons(), false);
}

void PanelAnimation::openAddPanel()
{
    start(State::OpeningAdd);
    m_add.opener->hide();
    m_add.header->show();
}

void PanelAnimation::openFileOperationsPanel()
{
    start(State::OpeningFileOperations);
    m_files.opener->hide();
    m_files.header->show();
}

void PanelAnimation::start(State state)
{
    // Before the opener hides, so the focus it hands on skips the buttons that slide away.
    setReachable(m_add.bodyButtons(), false);
    setReachable(m_files.bodyButtons(), false);
    m_state = state;
    m_timer->start();
}

void PanelAnimation::tick()
{
    switch (m_state) {
    case State::Idle:
        return;
    case State::OpeningAdd:
        if (m_fileHeight > kClosedPanelHeight)
            m_fileHeight -= kStep;
        // The lower panel's top moves by the same step as the Add panel's height, which keeps the
        // gap between them constant.
        if (m_addHeight < kAddOpenHeight) {
            m_addHeight += kStep;
            m_fileTop += kStep;
        }
        place();
        // Checked after place(), so the final sizes are on screen before the closed panel gets its
        // opener back.
        if (m_addHeight >= kAddOpenHeight) {
            m_files.header->hide();
            m_files.opener->show();
            setReachable(m_add.bodyButtons(), true);
            finish();
        }
        return;
    case State::OpeningFileOperations:
        if (m_fileHeight < kFileOpenHeight)
            m_fileHeight += kStep;
        if (m_addHeight > kClosedPanelHeight) {
            m_addHeight -= kStep;
            m_fileTop -= kStep;
        }
        place();
        if (m_addHeight <= kClosedPanelHeight) {
            m_add.header->hide();
            m_add.opener->show();
            setReachable(m_files.bodyButtons(), true);
            finish();
        }
        return;
    }
}

void PanelAnimation::finish()
{
    m_state = State::Idle;
    m_timer->stop();
}

void PanelAnimation::setReachable(const QList<QPushButton*>& buttons, bool reachable)
{
    // A button clipped out of sight would still take the focus from Tab, and Space would
    // then press a button the user cannot see.
    for (QPushButton* button : buttons)
        button->setFocusPolicy(reachable ? Qt::StrongFocus : Qt::NoFocus);
}

void PanelAnimation::place()
{
    placePanel(m_add.frame, 0, m_addHeight);
    placePanel(m_files.frame, m_fileTop, m_fileHeight);
}

}  // namespace quillmere
