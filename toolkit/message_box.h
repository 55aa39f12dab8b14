#pragma once

#include <QString>

class QWidget;

namespace toolkit {

// The program's two modal boxes, plain ones with no icon: a message with one OK button, the
// program's name as title; and a question with the answers "&Yes", "No" and "Cancel", the
// focus on "&Yes", where Escape and the close box answer Cancel, the one answer that changes
// nothing. Each has its seam: tests put a scripted double there so that nothing ever blocks,
// and null restores the real box.

class MessageBoxBackend {
public:
    virtual ~MessageBoxBackend() = default;
    virtual void showMessage(QWidget* parent, const QString& title, const QString& text) = 0;
};

void showMessage(QWidget* parent, const QString& text);
void setMessageBoxBackend(MessageBoxBackend* backend);

enum class Answer { Yes, No, Cancel };

class QuestionBackend {
public:
    virtual ~QuestionBackend() = default;
    virtual Answer ask(QWidget* parent, const QString& title, const QString& text) = 0;
};

Answer askYesNoCancel(QWidget* parent, const QString& title, const QString& text);
void setQuestionBackend(QuestionBackend* backend);

}  // namespace toolkit
