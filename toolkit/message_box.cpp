/*
 * Shows the program's message and question boxes and waits in each until it is closed. One
 * stateless object, g_qtBoxes, stands behind both seams, but each seam has its own pointer, so a
 * test can replace the question and keep the real message box, or the other way round.
 */
#include "message_box.h"

#include "top_level_window.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

namespace toolkit {
namespace {

class QtBoxes final : public MessageBoxBackend, public QuestionBackend {
public:
    void showMessage(QWidget* parent, const QString& title, const QString& text) override
    {
        QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, parent);
        // Declared after the box and so destroyed before it: its destructor runs once exec() has
        // returned, while the box still exists.
        const FocusReturn focusBack(parent);
        box.exec();
    }

    Answer ask(QWidget* parent, const QString& title, const QString& text) override
    {
        QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::NoButton, parent);
        QPushButton* yes = box.addButton(QStringLiteral("&Yes"), QMessageBox::YesRole);
        QPushButton* no = box.addButton(QStringLiteral("No"), QMessageBox::NoRole);
        QPushButton* cancel = box.addButton(QStringLiteral("Cancel"), QMessageBox::RejectRole);
        box.setDefaultButton(yes);
        // Escape and the close box count as a click on this button, so clickedButton() reports it
        // below.
        box.setEscapeButton(cancel);
        const FocusReturn focusBack(parent);
        box.exec();
        if (box.clickedButton() == yes)
            return Answer::Yes;
        // Whatever is neither Yes nor No ends as Cancel, even if no button was clicked.
        return box.clickedButton() == no ? Answer::No : Answer::Cancel;
    }
};

QtBoxes g_qtBoxes;
MessageBoxBackend* g_messages = &g_qtBoxes;
QuestionBackend* g_questions = &g_qtBoxes;

}  // namespace

void showMessage(QWidget* parent, const QString& text)
{
    g_messages->showMessage(parent, QCoreApplication::applicationName(), text);
}

void setMessageBoxBackend(MessageBoxBackend* backend)
{
    g_messages = backend ? backend : &g_qtBoxes;
}

Answer askYesNoCancel(QWidget* parent, const QString& title, const QString& text)
{
    return g_questions->ask(parent, title, text);
}

void setQuestionBackend(QuestionBackend* backend) { g_questions = backend ? backend : &g_qtBoxes; }

}  // namespace toolkit
