#pragma once

#include "quillmere/document/bibliography_document.h"
#include "quillmere/structure/structure_file.h"
#include "toolkit/file_dialog.h"

#include <QString>

class QWidget;

namespace quillmere {

// What the main window lends to saving and loading.
class WindowFileBinding {
public:
    virtual ~WindowFileBinding() = default;
    // The document is bound to a file: the caption names it, Save Structure is enabled.
    virtual void showFileBound(const QString& title) = 0;
    // A load replaced the document: show it.
    virtual void showDocument() = 0;
};

enum class SaveOutcome { Saved, Cancelled, Failed };

// Save Structure As, Save Structure and Load Structure as the user meets them: the file dialog
// and the messages. The file itself is the core's StructureFile.
class StructureOperations {
public:
    StructureOperations(BibliographyDocument& document, WindowFileBinding& window,
                        QWidget* dialogParent);

    SaveOutcome saveStructureAs();
    SaveOutcome saveStructure();
    bool loadStructure();
    // Load Structure of a file named elsewhere (the command line, a drop, Open Recent): all or
    // nothing as ever, the window bound and shown only when the whole file was taken.
    StructureLoad loadStructureFrom(const QString& path);
    // The same, but a file that cannot be taken is told, since the user did not just pick it
    // in a dialog.
    bool openStructureFile(const QString& path);
    // "&Save" and the save before exiting: Save Structure once a file is bound, else
    // Save Structure As.
    SaveOutcome saveByFileState();
    // Whether the document differs from what it was when it was last saved or loaded, or
    // at start when neither has happened.
    bool documentChanged() const;

    const StructureFile& file() const { return m_file; }

private:
    SaveOutcome saveAs(const QString& path, DocumentForm form);
    // A save to a structure file, run by `write` once the user has been told what the file
    // cannot keep and still chose it.
    template <typename Write>
    SaveOutcome saveAsStructure(Write write);
    SaveOutcome saveAsCslJson();
    SaveOutcome report(const StructureSave& save);
    void showMessage(const QString& text) const;

    BibliographyDocument& m_document;
    WindowFileBinding& m_window;
    QWidget* m_dialogParent;
    toolkit::FileDialog m_structureDialog;
    StructureFile m_file;
    // The document when it was last saved or loaded: its revision, and its fingerprint for
    // when the revision has moved on, since an edit taken back is no change.
    void rememberSavedState();
    quint64 m_savedRevision = 0;
    QByteArray m_savedFingerprint;
};

}  // namespace quillmere
