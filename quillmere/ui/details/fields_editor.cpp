/*
 * Shows the draft's fields as a form of text boxes and appends a row when the user adds a field. A
 * field's index in the draft is also its index in m_boxes and m_readings, so rows are only
 * appended, in the draft's order. An edit goes into the draft first, the date reading is then
 * taken from the draft, and changed() comes last, so a listener finds the new text there.
 */
#include "fields_editor.h"

#include "details_draft.h"

#include "quillmere/document/csl_variables.h"
#include "quillmere/document/typed_date.h"
#include "toolkit/push_button.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace quillmere {

FieldsEditor::FieldsEditor(DetailsDraft& draft, QWidget* parent)
    : QWidget(parent)
    , m_draft(draft)
{
    // The boxes come first, so that Tab reaches them before the list of fields to add.
    auto* rows = new QWidget;
    m_form = new QFormLayout(rows);
    m_form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    for (int i = 0; i < int(m_draft.fields().size()); ++i)
        addRow(i);
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("FieldsArea"));
    scroll->setWidgetResizable(true);
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setWidget(rows);

    m_choices = new QComboBox(this);
    m_choices->setObjectName(QStringLiteral("FieldChoices"));
    m_choices->setAccessibleName(QStringLiteral("Field to add"));
    fillChoices();
    m_add = toolkit::dialogButton(QStringLiteral("Add &Field"), QStringLiteral("AddField"), this);
    auto* adding = new QHBoxLayout;
    adding->addWidget(m_choices, 1);
    adding->addWidget(m_add);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll);
    layout->addLayout(adding);
    connect(m_add, &QPushButton::clicked, this, &FieldsEditor::addChosen);
}

QLineEdit* FieldsEditor::box(const QString& variable) const
{
    const std::optional<int> index = m_draft.fieldIndex(variable);
    return index ? m_boxes.value(*index) : nullptr;
}

void FieldsEditor::addChosen()
{
    // With an empty list currentData() is an invalid variant and its string is empty; addField()
    // gives nothing for a variable that addableFields() does not list, and the click ends here.
    const std::optional<int> index = m_draft.addField(m_choices->currentData().toString());
    if (!index)
        return;
    // The row has to exist before at() below looks for its box, and the choices are refilled only
    // now that the draft has the field, so that the variable just added drops out of them.
    addRow(*index);
    fillChoices();
    QLineEdit* added = m_boxes.at(*index);
    // The new box comes after the others, before the list of fields to add.
    setTabOrder(added, m_choices);
    setTabOrder(m_choices, m_add);
    added->setFocus();
    // The new row is at the end, below what the area shows.
    if (auto* scroll = findChild<QScrollArea*>())
        scroll->ensureWidgetVisible(added);
}

void FieldsEditor::addRow(int index)
{
    const DetailField& field = m_draft.fields()[std::size_t(index)];
    auto* box = new QLineEdit(field.text);
    box->setObjectName(QStringLiteral("Field-") + field.variable);
    box->setAccessibleName(field.label);
    m_boxes << box;
    // Keeps the index and not `field`: a later addField() can grow the draft's vector and leave a
    // reference into it dangling. textEdited comes from the user's typing only, not from
    // setText().
    connect(box, &QLineEdit::textEdited, this, [this, index](const QString& text) {
        m_draft.setFieldText(index, text);
        showReading(index);
        emit changed();
    });
    auto* label = new QLabel(field.label + u':');
    label->setBuddy(box);
    QLabel* reading = nullptr;
    if (field.isDate) {
        box->setPlaceholderText(QStringLiteral("2019-03-14, Spring 2004, 1998/2001"));
        reading = new QLabel;
        reading->setObjectName(QStringLiteral("Reading-") + field.variable);
        reading->setMinimumWidth(220);
        auto* row = new QHBoxLayout;
        row->addWidget(box, 1);
        row->addWidget(reading, 1);
        m_form->addRow(label, row);
    } else {
        m_form->addRow(label, box);
    }
    // A plain field adds a null here, which keeps the indexes in step: with a title at 0 and a
    // date at 1, the date's label is found at 1.
    m_readings << reading;
    showReading(index);
    // A row added to a form already shown is not shown with it.
    for (QWidget* widget : {static_cast<QWidget*>(label), static_cast<QWidget*>(box),
                            static_cast<QWidget*>(reading)}) {
        if (widget)
            widget->show();
    }
}

void FieldsEditor::fillChoices()
{
    m_choices->clear();
    for (const QString& variable : m_draft.addableFields())
        m_choices->addItem(variableLabel(variable).toString(), variable);
    // Sorting moves each item's variable along with its label. The current item can move too, so
    // the first one is selected afterwards.
    m_choices->model()->sort(0);
    m_choices->setCurrentIndex(0);
}

void FieldsEditor::showReading(int index)
{
    QLabel* reading = m_readings.value(index);
    if (!reading)
        return;
    const std::optional<QJsonObject> date =
        readTypedDate(m_draft.fields()[std::size_t(index)].text);
    // Text that cannot be read as a date clears the label; a date without "date-parts" is shown
    // without the "Read as: " prefix.
    if (!date)
        reading->clear();
    else if (date->contains(u"date-parts"))
        reading->setText(QStringLiteral("Read as: ") + spokenDate(*date));
    else
        reading->setText(spokenDate(*date));
}

}  // namespace quillmere
