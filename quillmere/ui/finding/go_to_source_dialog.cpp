/*
 * Wraps a SourceFinder in a dialog that reports one chosen position through sourceChosen and then
 * closes.
 */
#include "go_to_source_dialog.h"

#include "source_finder.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace quillmere {

GoToSourceDialog::GoToSourceDialog(const BibliographyDocument& document, QWidget* parent)
    : QDialog(parent)
    , m_finder(new SourceFinder(document, this))
{
    setObjectName(QStringLiteral("GoToSourceDialog"));
    setWindowTitle(QStringLiteral("Go to Source"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("&Go To"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_finder);
    layout->addWidget(buttons);
    resize(640, 420);
    m_finder->focusSearch();

    connect(m_finder, &SourceFinder::picked, this, &GoToSourceDialog::choose);
    // OK asks the finder to pick rather than accepting outright, so with no row highlighted the
    // dialog stays open.
    connect(buttons, &QDialogButtonBox::accepted, m_finder, &SourceFinder::pickHighlighted);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void GoToSourceDialog::choose(int position)
{
    // Emitted before accept, so directly connected receivers run while the dialog is still open.
    emit sourceChosen(position);
    accept();
}

}  // namespace quillmere
