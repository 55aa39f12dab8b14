#pragma once

#include <QString>

class QWidget;

namespace toolkit {

// A modal question with two answers: a long text the user can scroll, a button that goes
// ahead under the caller's caption, and Cancel.
struct Confirmation {
    QString heading;
    QString details;
    QString goAhead;  // the accepting button's caption, with its mnemonic: "&Add"
};

class ConfirmationBackend {
public:
    virtual ~ConfirmationBackend() = default;
    // True when the user chose the go-ahead button; Cancel, Escape or closing the box is no.
    virtual bool ask(QWidget* parent, const QString& title, const Confirmation& confirmation) = 0;
};

bool confirm(QWidget* parent, const Confirmation& confirmation);

// Tests put a scripted double here so that nothing ever blocks; null restores the real box.
void setConfirmationBackend(ConfirmationBackend* backend);

}  // namespace toolkit
