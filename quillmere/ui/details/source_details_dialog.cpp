/*
 * Edits one reference through a single draft that the type box and both editors share. Each change
 * they report makes the draft's reference anew and asks the context what the file would lose of
 * it, which is shown below the editors. OK passes through the draft's check before the dialog
 * closes, and the caller then fetches the result with item().
 */
#include "source_details_dialog.h"

#include "contributors_editor.h"
#include "fields_editor.h"

#include "quillmere/document/csl_variables.h"
#include "toolkit/message_box.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace quillmere {
namespace {

QGroupBox* group(const QString& title, QWidget* content, QWidget* parent)
{
    auto* box = new QGroupBox(title, parent);
    auto* layout = new QVBoxLayout(box);
    // Adding the content to the layout also makes it a child of the group box, in place of the
    // dialog it was created under.
    layout->addWidget(content);
    return box;
}

}  // namespace

// Members are built in the order the class declares them: m_draft reads m_context.item, as
// `context` has been moved from by then, and the editors need a finished draft.
SourceDetailsDialog::SourceDetailsDialog(DetailsContext context, QWidget* parent)
    : QDialog(parent)
    , m_context(std::move(context))
    , m_draft(m_context.item)
    , m_contributors(new ContributorsEditor(m_draft, this))
    , m_fields(new FieldsEditor(m_draft, this))
    , m_losses(new QLabel(this))
{
    setObjectName(QStringLiteral("SourceDetails"));
    setWindowTitle(QStringLiteral("Source Details"));
    auto* about = new QLabel(m_context.heading, this);
    about->setObjectName(QStringLiteral("SourceNamed"));

    auto* typeRow = new QFormLayout;
    QComboBox* types = buildTypes();
    typeRow->addRow(QStringLiteral("&Type:"), types);

    m_losses->setObjectName(QStringLiteral("Losses"));
    m_losses->setWordWrap(true);
    m_losses->setTextFormat(Qt::PlainText);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(about);
    layout->addLayout(typeRow);
    layout->addWidget(group(QStringLiteral("Contributors"), m_contributors, this), 2);
    layout->addWidget(group(QStringLiteral("Fields"), m_fields, this), 3);
    layout->addWidget(m_losses);
    layout->addWidget(buttons);
    resize(680, 640);

    // Connected only after buildTypes() has selected the draft's own type, so that first selection
    // does not count as an edit; the call at the end shows the losses of the untouched reference.
    connect(types, &QComboBox::currentIndexChanged, this, [this, types] {
        m_draft.setType(types->currentData().toString());
        showLosses();
    });
    connect(m_contributors, &ContributorsEditor::changed, this, &SourceDetailsDialog::showLosses);
    connect(m_fields, &FieldsEditor::changed, this, &SourceDetailsDialog::showLosses);
    connect(buttons, &QDialogButtonBox::accepted, this, &SourceDetailsDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    showLosses();
}

// Every CSL type by its plain name; a type CSL does not have stays, under its own name.
QComboBox* SourceDetailsDialog::buildTypes()
{
    auto* types = new QComboBox(this);
    types->setObjectName(QStringLiteral("SourceType"));
    types->setAccessibleName(QStringLiteral("Type"));
    for (const CslTypeDef& type : cslTypes())
        types->addItem(type.label.toString(), type.name.toString());
    const QString own = m_draft.type();
    if (!own.isEmpty() && types->findData(own) < 0)
        types->insertItem(0, own, own);
    // If the type is empty and not in the list, findData() gives -1 and the box shows no
    // selection, so the draft is not given the first type unasked.
    types->setCurrentIndex(types->findData(own));
    return types;
}

void SourceDetailsDialog::showLosses()
{
    // `lost` holds no function for a file that keeps everything, and calling an empty
    // std::function would throw.
    const QString lost = m_context.lost ? m_context.lost(m_draft.item()) : QString();
    m_losses->setText(lost);
    m_losses->setVisible(!lost.isEmpty());
}

void SourceDetailsDialog::accept()
{
    if (const std::optional<QString> problem = m_draft.problem(m_context.takenKeys)) {
        toolkit::showMessage(this, *problem);
        return;
    }
    // Only this call closes the dialog and emits accepted(); the return above skips it, so the
    // edits stay open in the draft.
    QDialog::accept();
}

}  // namespace quillmere
