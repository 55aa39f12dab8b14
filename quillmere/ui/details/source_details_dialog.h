#pragma once

#include "details_draft.h"

#include "quillmere/document/source_slot.h"

#include <QDialog>
#include <QSet>

class QComboBox;
class QLabel;

namespace quillmere {

class ContributorsEditor;
class FieldsEditor;

// What the dialog knows of the source besides its reference.
struct DetailsContext {
    SourceSlot source;  // as the document holds it
    int position = 0;
    int count = 0;
    bool structureFile = false;  // the document is kept in a .QMF, which holds only a frame
    QSet<QString> takenKeys;  // the citation keys of the other sources
};

// Source Details: the whole reference of one source in a reference manager's words, its type,
// its contributors and its further variables, edited on a draft. OK hands the draft's reference
// on (the caller makes it the source's in one edit); Cancel, Escape or the close box drop it.
// In a document kept in a .QMF it says, as the user edits, which of its entries such a file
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
