#pragma once

#include <QDialog>

namespace quillmere {

class BibliographyDocument;
class SourceFinder;

// Edit > Go to Source…: every source in a list that narrows as the user types; Return, a
// double click or "Go To" makes the highlighted source current. Window-modal and opened with
// open(), so that nothing waits on it and the document cannot change under the list.
class GoToSourceDialog : public QDialog {
    Q_OBJECT
public:
    GoToSourceDialog(const BibliographyDocument& document, QWidget* parent);

signals:
    void sourceChosen(int position);

private:
    void choose(int position);

    SourceFinder* m_finder;
};

}  // namespace quillmere
