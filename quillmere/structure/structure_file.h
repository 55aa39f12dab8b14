#pragma once

#include "structure_extension.h"
#include "structure_layout.h"
#include "structure_problem.h"
#include "structure_writer.h"
#include "unstorable_texts.h"

#include "quillmere/document/bibliography_document.h"

#include <QString>

#include <optional>

namespace quillmere {

struct StructureSave {
    enum class Status { Saved, TextsTooLong, WriteFailed };
    Status status = Status::Saved;
    QString error;  // WriteFailed: why, for the user
    UnstorableTexts unstorable;  // the texts that went in shortened or with '?', or were refused
    // Another writer's values in the spare records were kept, so the texts of the electronic
    // periodical's title and pages and the CD-ROM's pages could not go in.
    bool extensionFieldsLost = false;

    bool saved() const { return status == Status::Saved; }
};

struct StructureLoad {
    bool loaded = false;
    QString error;  // the file could not be read, or was refused as a CSL-JSON bibliography
    StructureProblems problems;  // or it could, and this is why it was refused
    ExtensionState extension = ExtensionState::Absent;  // what became of the three spare fields
    DocumentForm form = DocumentForm::Structure;  // what the file was found to be
};

// The form a file name asks for by its extension: ".QMF" a structure file, ".json" a CSL-JSON
// bibliography, in any case; nothing for another extension or none.
std::optional<DocumentForm> formOfName(const QString& path);

// The file a document is bound to: its path, its form, its staging array, and how it is saved
// and loaded. Save Structure As binds the document to a new file and refuses texts too long
// for their records; Save Structure writes to the bound path in the bound form and shortens
// them; a load takes a whole file or nothing, in the form its content shows, and binds to it.
// The window and qmf both work through it.
class StructureFile {
public:
    // Where Save Structure writes: named by the last Save Structure As (even one whose write
    // failed) or successful load; empty before.
    QString path() const { return m_path; }
    // Whether a Save Structure As or a load has succeeded, so Save Structure needs no dialog.
    bool hasFile() const { return m_hasFile; }
    // The bound file's name without its folder, for the window's caption.
    QString title() const { return m_title; }

    // The form of the bound file; a structure file before any is bound.
    DocumentForm form() const { return m_form; }

    // Writes `document` to `path` in `form`, which a successful save binds to.
    StructureSave saveAs(const QString& path, DocumentForm form,
                         const BibliographyDocument& document);
    StructureSave saveAs(const QString& path, const BibliographyDocument& document)
    {
        return saveAs(path, DocumentForm::Structure, document);
    }
    StructureSave save(const BibliographyDocument& document);
    StructureLoad load(const QString& path, BibliographyDocument& document);

    const StagingArray& staging() const { return m_staging; }

private:
    StructureSave write(const BibliographyDocument& document, OverLongTexts overLong);
    StructureSave writeCslJson(const BibliographyDocument& document);
    StructureLoad loadCslJson(QByteArrayView bytes, BibliographyDocument& document);
    void bindTo(const QString& path, DocumentForm form);

    StagingArray m_staging;
    QString m_path;
    QString m_title;
    bool m_hasFile = false;
    DocumentForm m_form = DocumentForm::Structure;
};

}  // namespace quillmere
