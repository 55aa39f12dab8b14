/*
 * Joins a search box and a list so that the keyboard can stay in the box. Typing narrows the model
 * and highlights its first row; Return, a double click or a call to pickHighlighted then emits
 * that row's document position. The rows are read from the document once, in the constructor, and
 * the document is not kept, so later changes to it do not show.
 */
#include "source_finder.h"

#include "source_list_model.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTreeView>
#include <QVBoxLayout>

namespace quillmere {

SourceFinder::SourceFinder(const BibliographyDocument& document, QWidget* parent)
    : QWidget(parent)
    , m_search(new QLineEdit(this))
    , m_view(new QTreeView(this))
    , m_model(new SourceListModel(sourceRows(document), this))
{
    auto* label = new QLabel(QStringLiteral("&Find:"), this);
    label->setBuddy(m_search);
    m_search->setObjectName(QStringLiteral("SourceSearch"));
    m_search->setAccessibleName(
        QStringLiteral("Find a source by its number, type, first author, year or title"));
    m_search->setClearButtonEnabled(true);
    // The box and the list share one filter, which tells them apart by the watched object.
    m_search->installEventFilter(this);

    m_view->setObjectName(QStringLiteral("SourceList"));
    m_view->setAccessibleName(QStringLiteral("Sources"));
    m_view->setModel(m_model);
    // Rows of one height let the view place 10,000 of them without measuring each.
    m_view->setUniformRowHeights(true);
    m_view->setRootIsDecorated(false);
    m_view->setItemsExpandable(false);
    m_view->setAllColumnsShowFocus(true);
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_view->setSelectionMode(QAbstractItemView::SingleSelection);
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_view->installEventFilter(this);
    QHeaderView* header = m_view->header();
    header->setStretchLastSection(true);
    header->resizeSection(SourceListModel::Position, 48);
    header->resizeSection(SourceListModel::Type, 120);
    header->resizeSection(SourceListModel::Author, 150);
    header->resizeSection(SourceListModel::Year, 48);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(label);
    layout->addWidget(m_search);
    layout->addWidget(m_view);
    setFocusProxy(m_search);

    connect(m_search, &QLineEdit::textChanged, this, &SourceFinder::narrow);
    connect(m_view, &QAbstractItemView::doubleClicked, this, &SourceFinder::pickHighlighted);
    // Run once by hand, since textChanged has not fired yet: it highlights the first source, so
    // Return works before anything is typed.
    narrow(QString());
}

std::optional<int> SourceFinder::highlightedPosition() const
{
    // Without a current index row() is -1, for which rowAt returns null.
    if (const SourceRow* row = m_model->rowAt(m_view->currentIndex().row()))
        return row->position;
    return std::nullopt;
}

const SourceRow* SourceFinder::rowOf(int position) const { return m_model->rowOf(position); }

void SourceFinder::focusSearch() { m_search->setFocus(); }

QWidget* SourceFinder::list() const { return m_view; }

void SourceFinder::narrow(const QString& typed)
{
    m_model->narrow(typed);
    // The model's reset has dropped the current index, so it is set again after each narrowing.
    // With no match it stays unset and there is nothing to pick.
    if (m_model->rowCount() > 0)
        m_view->setCurrentIndex(m_model->index(0, 0));
}

void SourceFinder::pickHighlighted()
{
    if (const std::optional<int> position = highlightedPosition())
        emit picked(*position);
}

bool SourceFinder::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        pickHighlighted();
        // Consumed even when nothing was picked; otherwise the key would travel on to the dialog
        // and press its default button.
        return true;
    }
    // The keys that move through the list do so from the search box too, so that typing and
    // picking go on without leaving the box.
    if (watched == m_search
        && (key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp
            || key == Qt::Key_PageDown)) {
        // The list has this filter too, so the event passes through here a second time. There
        // watched is the list, the test above fails and the view handles the key, which keeps this
        // from recursing.
        QCoreApplication::sendEvent(m_view, event);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace quillmere
