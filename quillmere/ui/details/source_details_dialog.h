#pragma once

#include "details_draft.h"

#include <QDialog>
#include <QJsonObject>
#include <QSet>

#include <functional>

class QComboBox;
class QLabel;

namespace quillmere {

class ContributorsEditor;
class FieldsEditor;

// What the dialog knows of the source besides its reference.
struct DetailsContext {
    QJsonObject item;  // the source's reference as the document holds it
    QString heading;  // how the window names the source: "Source 3 of 7 (Book, 'Rivers')"
    QSet<QString> takenKeys;  // the citation keys of the other sources
    // What the file the document is kept in cannot keep of the source, were it this reference,
    // said in the words of the save question; empty when it keeps all of it, and no function
    // for a file that keeps everything.
    std::function<QString(const QJsonObject&)> lost = {};
};

// Source Details: the whole reference of one source in a reference manager's words, its type,
// its contributors and its further variables, edited on a draft. OK hands the draft's reference
// on (the caller makes it the source's in one edit); Cancel, Escape or the close box drop it.
// For a document kept in a .QMF it says, as the user edits, which of its entries such a file
// cannot keep.
class SourceDetailsDialog : public QDialog {
    Q_OBJECT
public:
    SourceDetailsDialog(DetailsContext context, QWidget* parent);

    // The reference the dialog makes; the source's own, equal, while nothing was changed.
    QJsonObject item() const { return m_draft.item(); }
    ContributorsEditor* contributors() const { return m_contributors; }
    FieldsEditor* fields() const { return m_fields; }

    // Closes with OK unless the draft has a problem, which is told and leaves the dialog open.
    void accept() override;

private:
    QComboBox* buildTypes();
    void showLosses();

    DetailsContext m_context;
    DetailsDraft m_draft;
    ContributorsEditor* m_contributors;
    FieldsEditor* m_fields;
    QLabel* m_losses;
};

}  // namespace quillmere
