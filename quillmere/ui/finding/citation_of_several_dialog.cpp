/*
 * Builds one citation out of several sources: picks from the finder become entries of m_cited, the
 * table edits their locator and surrounding words, and a label shows the rendered result after
 * each change. The dialog's state lives in m_cited, and the table is only a picture of it, with
 * row n standing for entry n. Adding, removing, moving and editing therefore change the vector
 * first and then call showCited, which rebuilds the rows, the buttons and the text. Copying hands
 * the entries to the caller's function and closes the dialog.
 */
#include "citation_of_several_dialog.h"

#include "source_finder.h"
#include "source_rows.h"

#include "toolkit/push_button.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

namespace quillmere {

// Both functions are called later without a test for emptiness, so the caller must pass real ones;
// an empty std::function throws when called.
CitationOfSeveralDialog::CitationOfSeveralDialog(const BibliographyDocument& document,
                                                 Render render, Copy copy, QWidget* parent)
    : QDialog(parent)
    , m_finder(new SourceFinder(document, this))
    , m_table(new QTableWidget(0, ColumnCount, this))
    , m_citation(new QLabel(this))
    , m_copy(toolkit::dialogButton(QStringLiteral("&Copy Citation"), QStringLiteral("CopyCitation"),
                                   this))
    , m_remove(
          toolkit::dialogButton(QStringLiteral("&Remove"), QStringLiteral("RemoveCited"), this))
    , m_up(toolkit::dialogButton(QStringLiteral("Move &Up"), QStringLiteral("MoveCitedUp"), this))
    , m_down(toolkit::dialogButton(QStringLiteral("Move Do&wn"), QStringLiteral("MoveCitedDown"),
                                   this))
    , m_render(std::move(render))
    , m_copyOut(std::move(copy))
{
    setObjectName(QStringLiteral("CitationOfSeveralDialog"));
    setWindowTitle(QStringLiteral("Copy Citation of Several Sources"));
    // Closing deletes the dialog, so it has to be created with new, and pointers to it go stale
    // once it is accepted or cancelled.
    setAttribute(Qt::WA_DeleteOnClose);

    QPushButton* addButton = toolkit::dialogButton(QStringLiteral("&Add to Citation"),
                                                   QStringLiteral("AddToCitation"), this);
    auto* citedLabel = new QLabel(QStringLiteral("&Sources in this citation (a locator such as "
                                                 "\"p. 12\", \"chap. 3\" or \"para. 4\"):"),
                                  this);
    citedLabel->setBuddy(m_table);
    m_table->setObjectName(QStringLiteral("CitedSources"));
    m_table->setAccessibleName(QStringLiteral("Sources in this citation"));
    // The labels follow the order of the Column enum, by which the cells are filled and read.
    m_table->setHorizontalHeaderLabels({QStringLiteral("Source"), QStringLiteral("Locator"),
                                        QStringLiteral("Words Before"),
                                        QStringLiteral("Words After")});
    m_table->verticalHeader()->hide();
    // Tab leaves the table, as everywhere else in the dialog; the arrow keys move between cells.
    m_table->setTabKeyNavigation(false);
    m_table->setSelectionBehavior(QAbstractItemView::SelectItems);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->horizontalHeader()->setSectionResizeMode(Source, QHeaderView::Stretch);
    m_table->setMinimumHeight(120);
    m_citation->setObjectName(QStringLiteral("CitationText"));
    m_citation->setWordWrap(true);
    m_citation->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Return pressed in the search box or the source list does not reach this button, because
    // SourceFinder's event filter consumes it there and adds a source instead.
    m_copy->setDefault(true);

    auto* citedButtons = new QHBoxLayout;
    citedButtons->addWidget(m_remove);
    citedButtons->addWidget(m_up);
    citedButtons->addWidget(m_down);
    citedButtons->addStretch();
    auto* closing = new QDialogButtonBox(this);
    closing->addButton(m_copy, QDialogButtonBox::AcceptRole);
    closing->addButton(QDialogButtonBox::Cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_finder, 3);
    layout->addWidget(addButton, 0, Qt::AlignLeft);
    layout->addWidget(citedLabel);
    layout->addWidget(m_table, 2);
    layout->addLayout(citedButtons);
    layout->addWidget(m_citation);
    layout->addWidget(closing);
    resize(680, 600);
    // Tab goes the way the work goes: find, add, the citation's sources, then copy.
    QWidget* order[] = {m_finder->list(),
                        addButton,
                        m_table,
                        m_remove,
                        m_up,
                        m_down,
                        m_copy,
                        closing->button(QDialogButtonBox::Cancel)};
    // Eight widgets make seven links; stopping at i + 1 keeps order[i + 1] inside the array.
    for (std::size_t i = 0; i + 1 < std::size(order); ++i)
        setTabOrder(order[i], order[i + 1]);
    m_finder->focusSearch();

    connect(m_finder, &SourceFinder::picked, this, &CitationOfSeveralDialog::add);
    // The button goes through the finder, so that it and Return both arrive at add through the
    // picked signal.
    connect(addButton, &QPushButton::clicked, m_finder, &SourceFinder::pickHighlighted);
    connect(m_remove, &QPushButton::clicked, this, &CitationOfSeveralDialog::removeChosen);
    connect(m_up, &QPushButton::clicked, this, [this] { moveChosen(-1); });
    connect(m_down, &QPushButton::clicked, this, [this] { moveChosen(1); });
    connect(m_table, &QTableWidget::cellChanged, this, &CitationOfSeveralDialog::takeEdit);
    connect(m_table, &QTableWidget::currentCellChanged, this,
            &CitationOfSeveralDialog::enableButtons);
    connect(m_copy, &QPushButton::clicked, this, &CitationOfSeveralDialog::copyAndClose);
    connect(closing, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Sets the empty state: no current row, the buttons disabled and the hint in place of a
    // citation.
    showCited(-1);
}

// Nothing looks for duplicates, so picking a source twice cites it twice, each entry with its own
// locator and words.
void CitationOfSeveralDialog::add(int position)
{
    m_cited.push_back({position, {}, {}, {}});
    showCited(int(m_cited.size()) - 1);
}

void CitationOfSeveralDialog::removeChosen()
{
    const int row = m_table->currentRow();
    if (row < 0 || row >= int(m_cited.size()))
        return;
    m_cited.erase(m_cited.begin() + row);
    // The row that moves up into the gap becomes current, or the new last one: removing row 2 of 3
    // gives min(2, 1) = 1. Removing the only row gives -1, which leaves no current cell.
    showCited(std::min(row, int(m_cited.size()) - 1));
}

void CitationOfSeveralDialog::moveChosen(int delta)
{
    const int row = m_table->currentRow();
    const int to = row + delta;
    // Both ends need testing: with no current row, row is -1 and Move Down would give to = 0,
    // which looks valid on its own.
    if (row < 0 || to < 0 || to >= int(m_cited.size()))
        return;
    std::swap(m_cited[std::size_t(row)], m_cited[std::size_t(to)]);
    showCited(to);
}

// Runs when the user commits a cell; showCited blocks the table's signals while it fills the
// cells, so a rebuild does not come back here.
void CitationOfSeveralDialog::takeEdit(int row, int column)
{
    if (row < 0 || row >= int(m_cited.size()))
        return;
    CitedSource& source = m_cited[std::size_t(row)];
    // The item exists because showCited puts one in each cell of each row.
    const QString text = m_table->item(row, column)->text();
    if (column == Locator)
        source.locator = text;
    else if (column == Prefix)
        source.prefix = text;
    else if (column == Suffix)
        source.suffix = text;
    // Shows the citation anew with the edited words in it.
    showCited(row);
}

void CitationOfSeveralDialog::copyAndClose()
{
    if (m_cited.empty())
        return;
    // The function gets a view of m_cited, not a copy of its own, so it must copy whatever it
    // wants to keep after the dialog is gone.
    m_copyOut(m_cited);
    accept();
}

void CitationOfSeveralDialog::showCited(int current)
{
    {
        // The table shows the sources cited; only the user's own edits are taken back.
        const QSignalBlocker quiet(m_table);
        // The table owns its items: rows cut off here lose theirs, and setItem below deletes the
        // item it replaces.
        m_table->setRowCount(int(m_cited.size()));
        for (int row = 0; row < int(m_cited.size()); ++row) {
            const CitedSource& source = m_cited[std::size_t(row)];
            auto* caption = new QTableWidgetItem(sourceCaption(source.position));
            // The caption is derived from the position and takeEdit stores nothing for this
            // column, so typing here would be lost.
            caption->setFlags(caption->flags() & ~Qt::ItemIsEditable);
            m_table->setItem(row, Source, caption);
            m_table->setItem(row, Locator, new QTableWidgetItem(source.locator));
            m_table->setItem(row, Prefix, new QTableWidgetItem(source.prefix));
            m_table->setItem(row, Suffix, new QTableWidgetItem(source.suffix));
        }
    }
    // The locator is what a source most often needs next.
    m_table->setCurrentCell(current, current >= 0 ? int(Locator) : -1);
    // Called directly as well, since the current cell may stay the same while the number of rows
    // changes: when row 1 of 2 goes and row 0 was already current, Move Down still has to be
    // disabled.
    enableButtons();
    m_copy->setEnabled(!m_cited.empty());
    // The render function is not called for an empty list; the hint stands in for it.
    m_citation->setText(m_cited.empty()
                            ? QStringLiteral("Add the sources to cite from the list above.")
                            : QStringLiteral("Citation: ") + m_render(m_cited));
}

void CitationOfSeveralDialog::enableButtons()
{
    const int row = m_table->currentRow();
    m_remove->setEnabled(row >= 0);
    m_up->setEnabled(row > 0);
    // The last row has nowhere to go: with 3 entries, row 2 gives 3 < 3, which is false.
    m_down->setEnabled(row >= 0 && row + 1 < int(m_cited.size()));
}

// Joins what is known of the source, as in "3 – Miller, Anna – 1999 – Title" for position 2. Empty
// parts are removed first, so a missing year leaves no doubled dash.
QString CitationOfSeveralDialog::sourceCaption(int position) const
{
    const SourceRow* row = m_finder->rowOf(position);
    // A position without a row still gets its number, counted from 1 as in the finder's list.
    if (!row)
        return QString::number(position + 1);
    QStringList parts{QString::number(position + 1), row->author, row->year, row->title};
    parts.removeAll(QString());
    return parts.join(QStringLiteral(" \u2013 "));
}

}  // namespace quillmere
