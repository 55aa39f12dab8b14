#include "structure_operations.h"

#include "load_messages.h"
#include "save_messages.h"

#include "quillmere/document/bibliography_document.h"
#include "toolkit/message_box.h"

namespace quillmere {
namespace {

const QString kStructureFilter = QStringLiteral("Quillmere File (*.QMF)|*.QMF");

}  // namespace

StructureOperations::StructureOperations(BibliographyDocument& document, WindowFileBinding& window,
                                         QWidget* dialogParent)
    : m_document(document)
    , m_window(window)
    , m_dialogParent(dialogParent)
    , m_structureDialog(kStructureFilter)
{
    rememberSavedState();
}

bool StructureOperations::documentChanged() const
{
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
    return report(m_file.saveAs(chosen->path, m_document));
}

SaveOutcome StructureOperations::saveStructure() { return report(m_file.save(m_document)); }

SaveOutcome StructureOperations::saveByFileState()
{
    return m_file.hasFile() ? saveStructure() : saveStructureAs();
}

SaveOutcome StructureOperations::report(const StructureSave& save)
{
    switch (save.status) {
    case StructureSave::Status::TextsTooLong:
        showMessage(textsTooLongMessage(save.unstorable));
        return SaveOutcome::Failed;
    case StructureSave::Status::WriteFailed:
        showMessage(writeFailedMessage(m_file.path(), save.error));
        return SaveOutcome::Failed;
    case StructureSave::Status::Saved:
        break;
    }
    rememberSavedState();
    m_window.showFileBound(m_file.title());
    if (!save.unstorable.isEmpty())
        showMessage(textsChangedMessage(save.unstorable));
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
