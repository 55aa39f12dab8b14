#pragma once

#include "quillmere/citation/styled_list.h"

#include <QDialog>

#include <functional>
#include <span>
#include <vector>

class QLabel;
class QPushButton;
class QTableWidget;

namespace quillmere {

class BibliographyDocument;
class SourceFinder;

// What Copy Citation of Several… says in the built-in style, which has no such citation.
inline constexpr QStringView kBuiltInCitesOneSource =
    u"The built-in style cites one source at a time, without a page: Copy In-Text Citation "
    u"(Ctrl+Shift+I) copies the current source's citation.\n\nTo cite several sources at once, "
    u"each with its page, chapter or paragraph, choose a style in the Style menu first.";

// Edit > Copy Citation of Several…: sources picked from the list that narrows as the user
// types (Return or "Add to Citation"), each with an optional locator ("p. 12", "chap. 3") and
// words before and after it, in an order the user can change; the citation as the chosen style
// writes it is shown as it grows, and "Copy Citation" hands it out. Window-modal and opened with
// open(), so that nothing waits on it and the document cannot change under it.
class CitationOfSeveralDialog : public QDialog {
    Q_OBJECT
public:
    using Render = std::function<QString(std::span<const CitedSource>)>;
    using Copy = std::function<void(std::span<const CitedSource>)>;

    // `render` writes the citation as plain text, `copy` hands it out.
    CitationOfSeveralDialog(const BibliographyDocument& document, Render render, Copy copy,
                            QWidget* parent);

    const std::vector<CitedSource>& cited() const { return m_cited; }

private:
    enum Column { Source, Locator, Prefix, Suffix, ColumnCount };

    void add(int position);
    void removeChosen();
    void moveChosen(int delta);
    void takeEdit(int row, int column);
    void copyAndClose();
    // Shows the sources cited, `current` highlighted, and the citation they make.
    void showCited(int current);
    // Remove, Move Up and Move Down as the current row allows.
    void enableButtons();
    QString sourceCaption(int position) const;

    SourceFinder* m_finder;
    QTableWidget* m_table;
    QLabel* m_citation;
    QPushButton* m_copy;
    QPushButton* m_remove;
    QPushButton* m_up;
    QPushButton* m_down;
    Render m_render;
    Copy m_copyOut;
    std::vector<CitedSource> m_cited;
};

}  // namespace quillmere
