#pragma once

#include <QWidget>

#include <optional>

class QLineEdit;
class QTreeView;

namespace quillmere {

class BibliographyDocument;
class SourceListModel;
struct SourceRow;

// A search box over the list of every source, narrowing the list as the user types any part
// of a source's number, type, first author, year or title. Up, Down, Page Up and Page Down move
// through the list from the box; Return or a double click picks the highlighted source.
class SourceFinder : public QWidget {
    Q_OBJECT
public:
    // The sources as they stand now; the list is a view of them while it is open.
    SourceFinder(const BibliographyDocument& document, QWidget* parent);

    // What the list shows of the source at `position`; nothing where none is.
    const SourceRow* rowOf(int position) const;
    void focusSearch();
    // The list itself, which Tab reaches after the search box.
    QWidget* list() const;
    // Picks the highlighted source, as Return does; nothing when no row is highlighted.
    void pickHighlighted();

signals:
    void picked(int position);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The position of the highlighted source; nothing when no row is highlighted.
    std::optional<int> highlightedPosition() const;
    void narrow(const QString& typed);

    QLineEdit* m_search;
    QTreeView* m_view;
    SourceListModel* m_model;
};

}  // namespace quillmere
