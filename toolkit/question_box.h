#pragma once

#include <QString>

class QWidget;

namespace toolkit {

enum class Answer { Yes, No, Cancel };

// A modal question with the answers "&Yes", "No" and "Cancel", the focus on "&Yes"; Escape
// and the close box answer Cancel, the one answer that changes nothing.
class QuestionBackend {
public:
    virtual ~QuestionBackend() = default;
    virtual Answer ask(QWidget* parent, const QString& title, const QString& text) = 0;
};

Answer askYesNoCancel(QWidget* parent, const QString& title, const QString& text);

// Tests put a scripted double here so that nothing ever blocks; null restores the real box.
void setQuestionBackend(QuestionBackend* backend);

}  // namespace toolkit
