#pragma once

#include <QString>

class QWidget;

namespace toolkit {

// A modal question with two or three answers: a long text the user can scroll, a button that
// goes ahead under the caller's caption, another way ahead where the caller offers one, and
// Cancel.
struct Confirmation {
    QString heading;
    QString details;
    QString goAhead;  // the accepting button's caption, with its mnemonic: "&Add"
    QString alternative = {};  // a second way ahead, first in the row and the default: none
                               // when empty
};

enum class ConfirmationAnswer { GoAhead, Alternative, Cancel };

class ConfirmationBackend {
public:
    virtual ~ConfirmationBackend() = default;
    // The button the user chose; Escape or closing the box is Cancel.
    virtual ConfirmationAnswer ask(QWidget* parent, const QString& title,
                                   const Confirmation& confirmation) = 0;
};

ConfirmationAnswer choose(QWidget* parent, const Confirmation& confirmation);
// Whether the user chose to go ahead.
bool confirm(QWidget* parent, const Confirmation& confirmation);

// Tests put a scripted double here so that nothing ever blocks; null restores the real box.
void setConfirmationBackend(ConfirmationBackend* backend);

}  // namespace toolkit
