/*
 * Serves a fixed set of source rows to a view and narrows them by typed words. The rows and their
 * folded texts are made once, in the constructor, and share an index; narrowing rebuilds only
 * m_shown, the list of indices a view sees.
 */
#include "source_list_model.h"

#include <algorithm>
#include <numeric>

namespace quillmere {

// m_shown takes its size from m_rows, not from the moved-from parameter, and so relies on m_rows
// being declared before it.
SourceListModel::SourceListModel(std::vector<SourceRow> rows, QObject* parent)
    : QAbstractTableModel(parent)
    , m_rows(std::move(rows))
    , m_shown(m_rows.size())
{
    m_folded.reserve(m_rows.size());
    for (const SourceRow& row : m_rows)
        m_folded.push_back(RowFilter::foldedText(row));
    std::iota(m_shown.begin(), m_shown.end(), 0);
}

void SourceListModel::narrow(const QString& typed)
{
    const RowFilter filter(typed);
    // The reset makes attached views forget their current index and selection, so a caller that
    // wants a highlight must set it afterwards.
    beginResetModel();
    m_shown.clear();
    for (int i = 0; i < int(m_rows.size()); ++i) {
        if (filter.isEmpty() || filter.matches(m_folded[std::size_t(i)]))
            m_shown.push_back(i);
    }
    endResetModel();
}

const SourceRow* SourceListModel::rowAt(int row) const
{
    if (row < 0 || row >= int(m_shown.size()))
        return nullptr;
    // Two steps lead to the source: if m_shown is {1, 4}, row 1 on screen is m_rows[4]. The
    // pointer stays good for the model's life, as m_rows does not change after construction.
    return &m_rows[std::size_t(m_shown[std::size_t(row)])];
}

const SourceRow* SourceListModel::rowOf(int position) const
{
    // Rows are in list order.
    const auto found =
        std::lower_bound(m_rows.begin(), m_rows.end(), position,
                         [](const SourceRow& row, int wanted) { return row.position < wanted; });
    // The search finds the first position not below the wanted one, so equality must be checked:
    // among 0, 1, 3 a search for 2 lands on 3 and yields null.
    return found != m_rows.end() && found->position == position ? &*found : nullptr;
}

int SourceListModel::rowCount(const QModelIndex& parent) const
{
    // A table's cells have no children, so a valid parent has no rows.
    return parent.isValid() ? 0 : int(m_shown.size());
}

int SourceListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant SourceListModel::data(const QModelIndex& index, int role) const
{
    const SourceRow* row = rowAt(index.row());
    if (!row || (role != Qt::DisplayRole && role != Qt::ToolTipRole))
        return {};
    switch (Column(index.column())) {
    case Position:
        return row->position + 1;
    case Type:
        return row->type;
    case Author:
        return row->author;
    case Year:
        return row->year;
    case Title:
        return row->title;
    case ColumnCount:
        break;
    }
    return {};
}

QVariant SourceListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    static const QString kHeaders[ColumnCount] = {QStringLiteral("No."), QStringLiteral("Type"),
                                                  QStringLiteral("First Author"),
                                                  QStringLiteral("Year"), QStringLiteral("Title")};
    return section >= 0 && section < ColumnCount ? QVariant(kHeaders[section]) : QVariant();
}

}  // namespace quillmere
