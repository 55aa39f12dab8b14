/*
 * Saves the bibliography to a file and loads it from one, asking and telling the user along the
 * way. A save in the structure form passes through saveAsStructure, which asks first when
 * something would be lost; a CSL-JSON save skips that question. Either way the result goes to
 * report, which shows the messages and marks the document as saved. Loads go through
 * loadStructureFrom, which sets the same mark. That mark, a revision and a fingerprint, is what
 * documentChanged compares the document with.
 */
#include "structure_operations.h"

#include "load_messages.h"
#include "save_messages.h"

#include "quillmere/document/bibliography_document.h"
#include "quillmere/structure/structure_losses.h"
#include "quillmere/ui/layout/loss_description.h"
#include "toolkit/confirmation_box.h"
#include "toolkit/message_box.h"

#include <QFileInfo>

namespace quillmere {
namespace {

// The structure file first, as it always was; then the form that holds a whole bibliography.
const QString kStructureFilter =
    QStringLiteral("Quillmere File (*.QMF)|*.QMF|CSL-JSON Bibliography (*.json)|*.json");
// The place of the CSL-JSON entry in kStructureFilter, counted from 0; the two must change
// together.
constexpr int kCslJsonFilter = 1;

// What a name asks for by its extension, else what the filter chosen with it asks for.
DocumentForm chosenForm(const toolkit::ChosenFile& chosen)
{
    return formOfName(chosen.path)
        .value_or(chosen.filter == kCslJsonFilter ? DocumentForm::CslJson
                                                  : DocumentForm::Structure);
}

// The same name with the extension of a CSL-JSON bibliography.
QString cslJsonName(const QString& path)
{
    const QFileInfo info(path);
    // The extra 1 is the dot: "refs.QMF" has a suffix of 3, loses 4 characters and becomes
    // "refs.json".
    const QString base = info.suffix().isEmpty() ? path : path.chopped(info.suffix().size() + 1);
    return base + QStringLiteral(".json");
}

}  // namespace

StructureOperations::StructureOperations(BibliographyDocument& document, WindowFileBinding& window,
                                         QWidget* dialogParent)
    : m_document(document)
    , m_window(window)
    , m_dialogParent(dialogParent)
    , m_structureDialog(kStructureFilter)
{
    // The document as handed in counts as saved, so documentChanged is false until something is
    // edited.
    rememberSavedState();
}

bool StructureOperations::documentChanged() const
{
    // The fingerprint is worked out only when the revision differs. A document whose revision has
    // moved but whose fingerprint equals the saved one counts as unchanged.
    return m_document.revision() != m_savedRevision
           && m_document.fingerprint() != m_savedFingerprint;
}

void StructureOperations::rememberSavedState()
{
    m_savedRevision = m_document.revision();
    m_savedFingerprint = m_document.fingerprint();
}

SaveOutcome StructureOperations::saveStructureAs()
{
    const std::optional<toolkit::ChosenFile> chosen = m_structureDialog.showSave(m_dialogParent);
    if (!chosen)
        return SaveOutcome::Cancelled;
    return saveAs(chosen->path, chosenForm(*chosen));
}

SaveOutcome StructureOperations::saveStructure()
{
    if (m_file.form() == DocumentForm::CslJson)
        return report(m_file.save(m_document));
    return saveAsStructure([this] { return m_file.save(m_document); });
}

SaveOutcome StructureOperations::saveAs(const QString& path, DocumentForm form)
{
    if (form == DocumentForm::CslJson)
        return report(m_file.saveAs(path, form, m_document));
    return saveAsStructure([&] { return m_file.saveAs(path, form, m_document); });
}

// `write` does the actual save and runs at most once, after the question, so a cancelled save
// writes no file.
template <typename Write>
SaveOutcome StructureOperations::saveAsStructure(Write write)
{
    const StructureLosses losses = structureLosses(m_document);
    if (!losses.empty()) {
        const toolkit::Confirmation question{
            .heading = QStringLiteral("A Quillmere File (.QMF) cannot keep all of this "
                                      "bibliography. A CSL-JSON bibliography keeps everything; "
                                      "saved as a .QMF, these sources lose what is listed:"),
            .details = describeLosses(losses).join(u'\n'),
            .goAhead = QStringLiteral("Save as .QMF &Anyway"),
            .alternative = QStringLiteral("Save as &CSL-JSON"),
        };
        switch (toolkit::choose(m_dialogParent, question)) {
        case toolkit::ConfirmationAnswer::Cancel:
            return SaveOutcome::Cancelled;
        case toolkit::ConfirmationAnswer::Alternative:
            // `write` is not called on this path. The user picks a name again, and one that asks
            // for the structure form comes back through saveAsStructure and its question.
            return saveAsCslJson();
        case toolkit::ConfirmationAnswer::GoAhead:
            break;
        }
    }
    const StructureSave save = write();
    // Must come before the reload below: the message about changed texts quotes them from
    // m_document, and loading replaces them with what the file kept.
    const SaveOutcome outcome = report(save);
    // The window then shows the bibliography as the file holds it, not what was left out nor
    // a text longer than the file kept.
    if (outcome == SaveOutcome::Saved && (!losses.empty() || !save.unstorable.isEmpty())
        && m_file.load(m_file.path(), m_document).loaded) {
        // The reload replaced the document's content after report had set its mark, so the mark is
        // set again to match what is now shown.
        rememberSavedState();
        m_window.showDocument();
    }
    return outcome;
}

SaveOutcome StructureOperations::saveAsCslJson()
{
    const QString proposed = m_file.path().isEmpty() ? m_structureDialog.fileName() : m_file.path();
    const std::optional<toolkit::ChosenFile> chosen =
        m_structureDialog.showSave(m_dialogParent,
                                   proposed.isEmpty() ? QString() : cslJsonName(proposed),
                                   kCslJsonFilter);
    if (!chosen)
        return SaveOutcome::Cancelled;
    return saveAs(chosen->path, chosenForm(*chosen));
}

SaveOutcome StructureOperations::saveByFileState()
{
    return m_file.hasFile() ? saveStructure() : saveStructureAs();
}

SaveOutcome StructureOperations::report(const StructureSave& save)
{
    switch (save.status) {
    case StructureSave::Status::TextsTooLong:
        showMessage(textsTooLongMessage(save.unstorable, m_document));
        return SaveOutcome::Failed;
    case StructureSave::Status::WriteFailed:
        showMessage(writeFailedMessage(m_file.path(), save.error));
        return SaveOutcome::Failed;
    case StructureSave::Status::Saved:
        break;
    }
    // Reached only when the file was written; a failed save has returned by now, so its changes
    // still count as unsaved.
    rememberSavedState();
    m_window.showFileBound(m_file.title());
    if (!save.unstorable.isEmpty())
        showMessage(textsChangedMessage(save.unstorable, m_document));
    if (save.extensionFieldsLost)
        showMessage(extensionFieldsLostMessage());
    return SaveOutcome::Saved;
}

bool StructureOperations::loadStructure()
{
    const std::optional<toolkit::ChosenFile> chosen = m_structureDialog.showOpen(m_dialogParent);
    return chosen && openStructureFile(chosen->path);
}

StructureLoad StructureOperations::loadStructureFrom(const QString& path)
{
    // A failed load shows no message here and leaves the saved mark and the window alone; the
    // caller finds the reason in the result.
    StructureLoad load = m_file.load(path, m_document);
    if (load.loaded) {
        rememberSavedState();
        m_window.showFileBound(m_file.title());
        m_window.showDocument();
    }
    return load;
}

bool StructureOperations::openStructureFile(const QString& path)
{
    const StructureLoad load = loadStructureFrom(path);
    if (!load.loaded) {
        // An error text means the file could not be read; without one it was refused for the
        // problems listed.
        showMessage(load.error.isEmpty() ? loadRefusedMessage(path, load.problems)
                                         : loadUnreadableMessage(path, load.error));
    }
    return load.loaded;
}

void StructureOperations::showMessage(const QString& text) const
{
    toolkit::showMessage(m_dialogParent, text);
}

}  // namespace quillmere
