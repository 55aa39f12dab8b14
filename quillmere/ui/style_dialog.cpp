/*
 * Lists the installed styles and reports the file of the one chosen. Each row shows a title and
 * carries the style's id, which is used both for searching and for finding the file. Typing runs
 * narrow(), which hides rows and moves the highlight, and the list and the OK button both end in
 * chooseHighlighted(), which works from that highlight.
 */
#include "style_dialog.h"

#include "quillmere/styles/style_catalogue.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace quillmere {

StyleDialog::StyleDialog(const QString& folder, QWidget* parent)
    : QDialog(parent)
    , m_folder(folder)
    , m_search(new QLineEdit(this))
    , m_list(new QListWidget(this))
{
    setObjectName(QStringLiteral("StyleDialog"));
    setWindowTitle(QStringLiteral("Other Style"));
    auto* label = new QLabel(QStringLiteral("&Search:"), this);
    label->setBuddy(m_search);
    m_search->setObjectName(QStringLiteral("StyleSearch"));
    m_search->setAccessibleName(QStringLiteral("Search styles by title"));
    m_search->setClearButtonEnabled(true);
    m_search->installEventFilter(this);
    m_list->setObjectName(QStringLiteral("StyleList"));
    m_list->setAccessibleName(QStringLiteral("Installed styles"));
    for (const styles::StyleEntry& entry : styles::installedStyles(folder)) {
        // A style without a title is listed by its id, so no row is blank.
        auto* item = new QListWidgetItem(entry.title.isEmpty() ? entry.id : entry.title, m_list);
        item->setData(Qt::UserRole, entry.id);
        item->setToolTip(entry.id);
    }
    m_list->sortItems();
    // Done after sorting, so the highlight starts on the first title in order.
    m_list->setCurrentRow(0);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("&Use This Style"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(m_search);
    layout->addWidget(m_list);
    layout->addWidget(buttons);
    resize(520, 420);

    connect(m_search, &QLineEdit::textChanged, this, &StyleDialog::narrow);
    connect(m_list, &QListWidget::itemActivated, this, &StyleDialog::chooseHighlighted);
    connect(buttons, &QDialogButtonBox::accepted, this, &StyleDialog::chooseHighlighted);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void StyleDialog::narrow(const QString& words)
{
    // A title that begins with the words is the likelier one, so it is highlighted first.
    QListWidgetItem* first = nullptr;
    QListWidgetItem* firstBeginning = nullptr;
    for (int row = 0; row < m_list->count(); ++row) {
        QListWidgetItem* item = m_list->item(row);
        // The id is searched as well, so a style can be found by its file-like name even when its
        // title reads differently.
        const bool shown =
            item->text().contains(words, Qt::CaseInsensitive)
            || item->data(Qt::UserRole).toString().contains(words, Qt::CaseInsensitive);
        item->setHidden(!shown);
        if (shown && !first)
            first = item;
        if (shown && !firstBeginning && item->text().startsWith(words, Qt::CaseInsensitive))
            firstBeginning = item;
    }
    // For "chi", a row "Archives" stays visible and "Chicago" below it gets the highlight. An
    // empty search matches every row and highlights the first; with no match both pointers stay
    // null.
    m_list->setCurrentItem(firstBeginning ? firstBeginning : first);
}

void StyleDialog::chooseHighlighted()
{
    QListWidgetItem* item = m_list->currentItem();
    // After a search without a match there may be no usable highlight, and Enter or the button
    // then leaves the dialog open.
    if (!item || item->isHidden())
        return;
    const QString path = styles::resolveStyle(item->data(Qt::UserRole).toString(), m_folder);
    if (path.isEmpty())
        return;
    // The dialog closes before the signal goes out, so a message box opened by a receiver does not
    // appear over it.
    accept();
    emit styleChosen(path);
}

bool StyleDialog::eventFilter(QObject* watched, QEvent* event)
{
    // Up and Down in the search box move through the list, so typing and choosing go on
    // without leaving the box.
    if (watched == m_search && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp
            || key == Qt::Key_PageDown) {
            // The list handles the key at once, while the focus stays in the search box. Returning
            // true keeps the box from handling the same key too.
            QCoreApplication::sendEvent(m_list, event);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace quillmere
