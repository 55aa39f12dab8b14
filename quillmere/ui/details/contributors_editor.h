#pragma once

#include <QWidget>

class QPushButton;
class QTableWidget;
class QTableWidgetItem;

namespace quillmere {

class DetailsDraft;

// The contributors' table of the Source Details dialog: one row a name, its role, family name,
// given names in full, or an institution; with Add, Remove, Move Up and Move Down, by button
// (each with its mnemonic) or by Ctrl+Up and Ctrl+Down in the table. Every edit goes to the
// draft, and the table then shows the draft again.
class ContributorsEditor : public QWidget {
    Q_OBJECT
public:
    ContributorsEditor(DetailsDraft& draft, QWidget* parent);

    QTableWidget* table() const { return m_table; }
    // Moves the current row up (-1) or down (+1); it stays current.
    void moveCurrent(int by);

signals:
    void changed();

private:
    // Shows the draft's rows, the cell at `currentRow` and `currentColumn` current.
    void showRows(int currentRow, int currentColumn);
    void enableButtons();
    void takeEdit(QTableWidgetItem* item);
    void add();
    void removeCurrent();
    // Ends an edit still open in a cell, so that the draft has it before the rows change.
    void finishEditing();

    DetailsDraft& m_draft;
    QTableWidget* m_table;
    QPushButton* m_remove;
    QPushButton* m_up;
    QPushButton* m_down;
};

}  // namespace quillmere
