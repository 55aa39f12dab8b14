#pragma once

#include <QWidget>

class QPushButton;

namespace quillmere {

// "Save Before Exit?": the question and its three answers. Modeless; Escape does
// nothing, Enter or Space press the focused answer, and the close box only closes it.
class SaveBeforeExitDialog : public QWidget {
    Q_OBJECT
public:
    explicit SaveBeforeExitDialog(QWidget* mainWindow);

    QPushButton* yesButton() const { return m_yes; }
    QPushButton* noButton() const { return m_no; }
    QPushButton* cancelButton() const { return m_cancel; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QPushButton* answer(const QString& name, const QString& caption, int left, int width);

    QPushButton* m_yes;
    QPushButton* m_no;
    QPushButton* m_cancel;
};

}  // namespace quillmere
