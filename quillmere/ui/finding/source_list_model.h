#pragma once

#include "source_rows.h"

#include <QAbstractTableModel>

#include <optional>
#include <vector>

namespace quillmere {

// The sources of a document as a table (position, type, first author, year, title), narrowed
// to the rows that hold every word typed. The rows are read once, when the list is opened, and
// each narrowing only picks which of them are shown, so that no view builds anything per row.
class SourceListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { Position, Type, Author, Year, Title, ColumnCount };

    explicit SourceListModel(std::vector<SourceRow> rows, QObject* parent = nullptr);

    // Shows the rows that hold every word of `typed`; all of them for an empty text.
    void narrow(const QString& typed);
    // The source shown in `row`; nothing outside the rows shown.
    const SourceRow* rowAt(int row) const;
    // The source at `position` of the document, shown or not; nothing for a position that holds
    // no source.
    const SourceRow* rowOf(int position) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    std::vector<SourceRow> m_rows;
    std::vector<QString> m_folded;  // by row: its texts as the filter reads them
    std::vector<int> m_shown;  // indices into m_rows
};

}  // namespace quillmere
