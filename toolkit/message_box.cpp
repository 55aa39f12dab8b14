#include "message_box.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace toolkit {
namespace {

class QtMessageBox final : public MessageBoxBackend {
public:
    void showMessage(QWidget* parent, const QString& title, const QString& text) override
    {
        QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, parent);
        box.exec();
    }
};

QtMessageBox g_qtMessageBox;
MessageBoxBackend* g_backend = &g_qtMessageBox;

}  // namespace

void showMessage(QWidget* parent, const QString& text)
{
    g_backend->showMessage(parent, QCoreApplication::applicationName(), text);
}

void setMessageBoxBackend(MessageBoxBackend* backend)
{
    g_backend = backend ? backend : &g_qtMessageBox;
}

}  // namespace toolkit
