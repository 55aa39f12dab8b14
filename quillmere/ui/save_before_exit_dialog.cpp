#include "save_before_exit_dialog.h"

#include "window_fonts.h"

#include "toolkit/top_level_window.h"
#include "toolkit/twips.h"

#include <QLabel>
#include <QPushButton>
#include <QShowEvent>

namespace quillmere {

SaveBeforeExitDialog::SaveBeforeExitDialog(QWidget* mainWindow)
    : QWidget(mainWindow)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Save Before Exit?"));
    toolkit::applyWindowStyle(this, {}, QSize(4650, 1095));
    // applyWindowStyle makes a plain window; the dialog kind keeps it above the main window.
    setWindowFlag(Qt::Dialog);
    setFont(windowFont());

    auto* question = new QLabel(QStringLiteral("Do you want to save before exiting?"), this);
    question->setObjectName(QStringLiteral("Label1"));
    question->setGeometry(toolkit::twipsRect(120, 0, 4575, 615));
    question->setFont(windowFont(13.5));
    question->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    // Created in tab order: Yes, No, Cancel.
    m_yes = answer(QStringLiteral("Command1"), QStringLiteral("&Yes"), 240, 1335);
    m_no = answer(QStringLiteral("Command2"), QStringLiteral("No"), 1680, 1335);
    m_cancel = answer(QStringLiteral("Command3"), QStringLiteral("Cancel"), 3120, 1215);
    setTabOrder(m_yes, m_no);
    setTabOrder(m_no, m_cancel);
    connect(m_cancel, &QPushButton::clicked, this, &QWidget::close);
}

void SaveBeforeExitDialog::showEvent(QShowEvent* event)
{
    // Each new question starts on "&Yes", whichever answer had the focus when it was last
    // put away; restoring a minimized dialog keeps the focus where it was.
    if (!event->spontaneous())
        m_yes->setFocus();
    QWidget::showEvent(event);
}

QPushButton* SaveBeforeExitDialog::answer(const QString& name, const QString& caption, int left,
                                          int width)
{
    auto* button = new QPushButton(caption, this);
    button->setObjectName(name);
    button->setGeometry(toolkit::twipsRect(left, 600, width, 375));
    // Outside a QDialog a push button takes Enter only when asked to.
    button->setAutoDefault(true);
    return button;
}

}  // namespace quillmere
