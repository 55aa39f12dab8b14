/*
 * Asks a modal question and reduces the button clicked to an Answer. askYesNoCancel() passes title
 * and text unchanged to the backend in g_backend, the Qt box unless setQuestionBackend() has put
 * another there.
 */
#include "question_box.h"

#include <QMessageBox>
#include <QPushButton>

namespace toolkit {
namespace {

class QtQuestionBox final : public QuestionBackend {
public:
    Answer ask(QWidget* parent, const QString& title, const QString& text) override
    {
        QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::NoButton, parent);
        // The box owns its buttons, so these pointers are good for comparison only while it lives.
        QPushButton* yes = box.addButton(QStringLiteral("&Yes"), QMessageBox::YesRole);
        QPushButton* no = box.addButton(QStringLiteral("No"), QMessageBox::NoRole);
        QPushButton* cancel = box.addButton(QStringLiteral("Cancel"), QMessageBox::RejectRole);
        box.setDefaultButton(yes);
        box.setEscapeButton(cancel);
        box.exec();
        if (box.clickedButton() == yes)
            return Answer::Yes;
        // Cancel is the fallback: only a click on Yes or No itself gives another answer.
        return box.clickedButton() == no ? Answer::No : Answer::Cancel;
    }
};

QtQuestionBox g_qtQuestionBox;
QuestionBackend* g_backend = &g_qtQuestionBox;

}  // namespace

Answer askYesNoCancel(QWidget* parent, const QString& title, const QString& text)
{
    return g_backend->ask(parent, title, text);
}

void setQuestionBackend(QuestionBackend* backend)
{
    // Only the pointer is kept, so the caller keeps its backend alive until it is replaced.
    g_backend = backend ? backend : &g_qtQuestionBox;
}

}  // namespace toolkit
