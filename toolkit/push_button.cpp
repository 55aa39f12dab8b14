/*
 * Paints a button in two steps, first the style's button without text, then the wrapped caption
 * over it; dialogButton() makes plain Qt buttons that never become a dialog's default by taking
 * the focus.
 */
#include "push_button.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace toolkit {

PushButton::PushButton(const QString& caption, QWidget* parent)
    : QPushButton(caption, parent)
{
}

void PushButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // Kept before the option's text is cleared; the button's own text() stays untouched.
    const QString caption = option.text;
    // The style draws bevel and focus frame; the caption is drawn here, wrapped.
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    const QRect area = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    painter.drawItemText(area, Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic,
                         option.palette, isEnabled(), caption, QPalette::ButtonText);
}

QPushButton* dialogButton(const QString& caption, const QString& name, QWidget* parent)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    // Inside a QDialog a push button is auto-default from the start and would take Enter while
    // focused.
    button->setAutoDefault(false);
    return button;
}

}  // namespace toolkit
