#pragma once

#include <QPushButton>

namespace toolkit {

// A push button whose caption wraps onto further lines when it is wider than the button,
// as the platform's buttons do: captions like "Save This Source To Text File" are laid out
// for a two-line button of fixed size, which Qt's own button would clip to one line.
class PushButton : public QPushButton {
    Q_OBJECT
public:
    explicit PushButton(const QString& caption, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A button of a dialog's own beside its OK and Cancel, named `name`: Enter in the dialog still
// means OK, however the focus last left this button.
QPushButton* dialogButton(const QString& caption, const QString& name, QWidget* parent);

}  // namespace toolkit
