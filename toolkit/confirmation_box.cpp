/*
 * Asks the user a modal question and turns the clicked button into a ConfirmationAnswer. Both
 * entry points go through one replaceable backend pointer, with the application's name as the
 * title. The real backend builds its dialog on the stack for each question and returns only once
 * that dialog has closed.
 */
#include "confirmation_box.h"

#include "top_level_window.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace toolkit {
namespace {

class QtConfirmationBox final : public ConfirmationBackend {
public:
    ConfirmationAnswer ask(QWidget* parent, const QString& title,
                           const Confirmation& question) override
    {
        QDialog dialog(parent);
        dialog.setWindowTitle(title);
        auto* layout = new QVBoxLayout(&dialog);
        auto* heading = new QLabel(question.heading, &dialog);
        heading->setWordWrap(true);
        layout->addWidget(heading);
        // A file can bring a hundred sources: the list scrolls instead of growing the box.
        auto* details = new QPlainTextEdit(question.details, &dialog);
        details->setReadOnly(true);
        details->setLineWrapMode(QPlainTextEdit::NoWrap);
        details->setAccessibleName(question.heading);
        details->setMinimumSize(520, 260);
        layout->addWidget(details);
        auto* buttons = new QDialogButtonBox(&dialog);
        QPushButton* alternative =
            question.alternative.isEmpty()
                ? nullptr
                : buttons->addButton(question.alternative, QDialogButtonBox::AcceptRole);
        QPushButton* goAhead = buttons->addButton(question.goAhead, QDialogButtonBox::AcceptRole);
        buttons->addButton(QDialogButtonBox::Cancel);
        (alternative ? alternative : goAhead)->setDefault(true);
        // Escape and the window's close button end the dialog without a clicked signal, so the
        // answer has to start as Cancel.
        ConfirmationAnswer answer = ConfirmationAnswer::Cancel;
        // Both ways ahead have AcceptRole, so the answers are told apart by button pointer, not by
        // role. Without an alternative that pointer is null, which no clicked button equals.
        // Capturing locals by reference works because exec() below blocks until the box closes.
        QObject::connect(buttons, &QDialogButtonBox::clicked, &dialog,
                         [&](QAbstractButton* button) {
                             answer = button == goAhead       ? ConfirmationAnswer::GoAhead
                                      : button == alternative ? ConfirmationAnswer::Alternative
                                                              : ConfirmationAnswer::Cancel;
                             dialog.done(0);
                         });
        layout->addWidget(buttons);
        const FocusReturn focusBack(parent);
        dialog.exec();
        return answer;
    }
};

QtConfirmationBox g_qtConfirmationBox;
// Not owned: a double set here must outlive its use.
ConfirmationBackend* g_backend = &g_qtConfirmationBox;

}  // namespace

ConfirmationAnswer choose(QWidget* parent, const Confirmation& question)
{
    return g_backend->ask(parent, QCoreApplication::applicationName(), question);
}

bool confirm(QWidget* parent, const Confirmation& question)
{
    // Alternative gives false, just like Cancel; only choose tells the two apart.
    return choose(parent, question) == ConfirmationAnswer::GoAhead;
}

void setConfirmationBackend(ConfirmationBackend* backend)
{
    g_backend = backend ? backend : &g_qtConfirmationBox;
}

}  // namespace toolkit
