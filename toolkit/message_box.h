#pragma once

#include <QString>

class QWidget;

namespace toolkit {

// The modal message box: a text, one OK button, no icon, the program's name as title.
class MessageBoxBackend {
public:
    virtual ~MessageBoxBackend() = default;
    virtual void showMessage(QWidget* parent, const QString& title, const QString& text) = 0;
};

void showMessage(QWidget* parent, const QString& text);

// Tests put a scripted double here so that nothing ever blocks; null restores the real box.
void setMessageBoxBackend(MessageBoxBackend* backend);

}  // namespace toolkit
