/*
 * Shows the draft's contributors in a table and carries each edit back to the draft. Table row n
 * stands for contributor n, and the row number is the only link between them, so adding, removing
 * and moving follow one order: end the open cell edit, change the draft, rebuild the table with
 * showRows(), emit changed(). An edit inside a cell takes a shorter path: itemChanged leads to
 * takeEdit(), which writes that one value to the draft without a rebuild.
 */
#include "contributors_editor.h"

#include "details_draft.h"

#include "quillmere/document/csl_variables.h"
#include "toolkit/push_button.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QShortcut>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

namespace quillmere {
namespace {

enum Column { kRole, kFamily, kGiven, kInstitution };
// Indexed by column - kFamily, so the order here must match that of the columns after kRole:
// kInstitution is 3 and finds kParts[2].
constexpr NamePart kParts[] = {NamePart::Family, NamePart::Given, NamePart::Institution};

// The role of a name: any name variable of CSL, by its plain label.
class RoleDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Each entry shows the label and carries the variable's name as its data. The draft works with
    // the name; the label is for display alone.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                          const QModelIndex&) const override
    {
        auto* roles = new QComboBox(parent);
        roles->setAccessibleName(QStringLiteral("Role"));
        for (const CslVariableDef& def : cslVariables()) {
            if (def.value == CslValue::Name)
                roles->addItem(def.label.toString(), def.name.toString());
        }
        return roles;
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        auto* roles = static_cast<QComboBox*>(editor);
        roles->setCurrentIndex(roles->findData(index.data(Qt::UserRole)));
    }
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override
    {
        auto* roles = static_cast<QComboBox*>(editor);
        // The name is stored before the label because each change can set off takeEdit(), which
        // reads the name from Qt::UserRole: by the time the label changes, the new role is already
        // there.
        model->setData(index, roles->currentData(), Qt::UserRole);
        model->setData(index, roles->currentText(), Qt::DisplayRole);
    }
};

}  // namespace

ContributorsEditor::ContributorsEditor(DetailsDraft& draft, QWidget* parent)
    : QWidget(parent)
    , m_draft(draft)
    , m_table(new QTableWidget(0, 4, this))
    , m_remove(toolkit::dialogButton(QStringLiteral("&Remove"), QStringLiteral("RemoveContributor"),
                                     this))
    , m_up(toolkit::dialogButton(QStringLiteral("Move &Up"), QStringLiteral("MoveContributorUp"),
                                 this))
    , m_down(toolkit::dialogButton(QStringLiteral("Move Do&wn"),
                                   QStringLiteral("MoveContributorDown"), this))
{
    m_table->setObjectName(QStringLiteral("Contributors"));
    m_table->setAccessibleName(QStringLiteral("Contributors"));
    m_table->setHorizontalHeaderLabels({QStringLiteral("Role"), QStringLiteral("Family name"),
                                        QStringLiteral("Given names"),
                                        QStringLiteral("Institution")});
    QHeaderView* header = m_table->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Stretch);
    // The role column fits the longest role, so that its list is read whole while chosen from.
    int roleWidth = 0;
    for (const CslVariableDef& def : cslVariables()) {
        if (def.value == CslValue::Name)
            roleWidth = std::max(roleWidth, fontMetrics().horizontalAdvance(def.label.toString()));
    }
    // Must follow the call that stretches all sections, which would otherwise set this column's
    // mode back to Stretch.
    header->setSectionResizeMode(kRole, QHeaderView::Fixed);
    header->resizeSection(kRole, roleWidth + 40);
    m_table->verticalHeader()->setVisible(true);
    m_table->setSelectionBehavior(QAbstractItemView::SelectItems);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                             | QAbstractItemView::AnyKeyPressed
                             | QAbstractItemView::SelectedClicked);
    // Tab leaves the table for its buttons; the arrow keys move within it.
    m_table->setTabKeyNavigation(false);
    // The table does not take ownership of a column's delegate; having the table as parent is what
    // gets it deleted.
    m_table->setItemDelegateForColumn(kRole, new RoleDelegate(m_table));

    // The other three buttons were created in the initialiser list, so without setTabOrder() below
    // Add would come last in the focus chain.
    QPushButton* add =
        toolkit::dialogButton(QStringLiteral("A&dd"), QStringLiteral("AddContributor"), this);
    setTabOrder(m_table, add);  // Tab goes through the buttons as they stand, Add first
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(add);
    buttons->addWidget(m_remove);
    buttons->addStretch();
    buttons->addWidget(m_up);
    buttons->addWidget(m_down);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_table);
    layout->addLayout(buttons);

    connect(m_table, &QTableWidget::itemChanged, this, &ContributorsEditor::takeEdit);
    connect(m_table, &QTableWidget::currentCellChanged, this, &ContributorsEditor::enableButtons);
    connect(add, &QPushButton::clicked, this, &ContributorsEditor::add);
    connect(m_remove, &QPushButton::clicked, this, &ContributorsEditor::removeCurrent);
    connect(m_up, &QPushButton::clicked, this, [this] { moveCurrent(-1); });
    connect(m_down, &QPushButton::clicked, this, [this] { moveCurrent(+1); });
    for (const auto& [keys, by] :
         {std::pair(Qt::CTRL | Qt::Key_Up, -1), std::pair(Qt::CTRL | Qt::Key_Down, +1)}) {
        auto* shortcut = new QShortcut(QKeySequence(keys), m_table);
        // This context lets the keys work while a cell's editor, a child of the table, has the
        // focus, which is one way moveCurrent() meets an edit still open.
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        connect(shortcut, &QShortcut::activated, this, [this, by = by] { moveCurrent(by); });
    }
    showRows(m_draft.contributors().empty() ? -1 : 0, kFamily);
}

// Rebuilds every row from the draft, so items fetched from the table before this call must not be
// used after it. A `currentRow` of -1 leaves no cell current, as is needed when there are no rows.
void ContributorsEditor::showRows(int currentRow, int currentColumn)
{
    {
        // Without this, filling the cells would emit itemChanged and takeEdit() would write to the
        // draft while its rows are being read. The block ends before the current cell is set.
        const QSignalBlocker quiet(m_table);
        const std::vector<Contributor>& rows = m_draft.contributors();
        m_table->setRowCount(int(rows.size()));
        for (int row = 0; row < int(rows.size()); ++row) {
            const Contributor& c = rows[std::size_t(row)];
            auto* role = new QTableWidgetItem(variableLabel(c.role).toString());
            role->setData(Qt::UserRole, c.role);
            m_table->setItem(row, kRole, role);
            for (int column = kFamily; column <= kInstitution; ++column)
                m_table->setItem(row, column,
                                 new QTableWidgetItem(c.part(kParts[column - kFamily])));
        }
    }
    m_table->setCurrentCell(currentRow, currentRow < 0 ? -1 : currentColumn);
    // Called outright because the current cell may stay the same while the number of rows changes,
    // and then currentCellChanged is not emitted.
    enableButtons();
}

void ContributorsEditor::enableButtons()
{
    const int row = m_table->currentRow();
    const int count = m_table->rowCount();
    m_remove->setEnabled(row >= 0 && row < count);
    m_up->setEnabled(row > 0 && row < count);
    // With no current row, row + 1 is 0 and would pass the second test in a filled table, hence
    // the test for row >= 0.
    m_down->setEnabled(row >= 0 && row + 1 < count);
}

void ContributorsEditor::takeEdit(QTableWidgetItem* item)
{
    if (item->column() == kRole)
        m_draft.setRole(item->row(), item->data(Qt::UserRole).toString());
    else
        m_draft.setNamePart(item->row(), kParts[item->column() - kFamily], item->text());
    emit changed();
}

void ContributorsEditor::add()
{
    // Comes before the draft changes, so that a half-typed name is stored under its own row and is
    // not lost when showRows() replaces the items.
    finishEditing();
    const int row = m_draft.addContributor();
    showRows(row, kFamily);
    emit changed();
    m_table->setFocus();
    m_table->editItem(m_table->item(row, kFamily));
}

void ContributorsEditor::removeCurrent()
{
    finishEditing();
    // Read after finishEditing() and before the draft changes, while table and draft still agree
    // on the row numbers.
    const int row = m_table->currentRow();
    if (row < 0)
        return;
    m_draft.removeContributor(row);
    // The row that moves into the gap becomes current, or the new last one: removing row 2 of
    // three gives min(2, 1) = 1, and removing the only row gives min(0, -1) = -1, no current cell.
    showRows(std::min(row, int(m_draft.contributors().size()) - 1), m_table->currentColumn());
    emit changed();
}

void ContributorsEditor::moveCurrent(int by)
{
    finishEditing();
    const int column = m_table->currentColumn();
    // The draft refuses a move past either end, or one with no current row, by returning nothing;
    // the table is then left alone and changed() is not emitted.
    if (const std::optional<int> to = m_draft.moveContributor(m_table->currentRow(), by)) {
        showRows(*to, column);
        emit changed();
    }
}

void ContributorsEditor::finishEditing()
{
    // The focus leaving a cell's editor hands its text to the table.
    const QWidget* focus = QApplication::focusWidget();
    if (focus && m_table->viewport()->isAncestorOf(focus))
        m_table->setFocus();
}

}  // namespace quillmere
