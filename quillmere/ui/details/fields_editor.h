#pragma once

#include <QList>
#include <QWidget>

class QComboBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QPushButton;

namespace quillmere {

class DetailsDraft;

// The further variables of the Source Details dialog: a box for each, under its plain label, a
// date's box with how it will be read beside it; and a list of the variables without a box,
// from which "Add Field" gives one more. Every edit goes to the draft.
class FieldsEditor : public QWidget {
    Q_OBJECT
public:
    FieldsEditor(DetailsDraft& draft, QWidget* parent);

    // The box of `variable`; null when it has none.
    QLineEdit* box(const QString& variable) const;
    // Adds the variable chosen in the list and puts the focus in its box.
    void addChosen();

signals:
    void changed();

private:
    void addRow(int index);
    void fillChoices();
    void showReading(int index);

    DetailsDraft& m_draft;
    QFormLayout* m_form;
    QList<QLineEdit*> m_boxes;  // by the draft's field index
    QList<QLabel*> m_readings;  // beside date boxes, null elsewhere
    QComboBox* m_choices = nullptr;
    QPushButton* m_add = nullptr;
};

}  // namespace quillmere
