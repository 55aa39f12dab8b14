#pragma once

#include "quillmere/structure/structure_layout.h"
#include "toolkit/file_dialog.h"

#include <QString>

class QWidget;

namespace quillmere {

class BibliographyDocument;

// What the main window lends to saving and loading.
class WindowFileBinding {
public:
    virtual ~WindowFileBinding() = default;
    virtual void setCaption(const QString& caption) = 0;
    // Command4, "Save Structure": disabled at start, enabled for good once a file is named.
    virtual void enableSaveStructure() = 0;
};

enum class SaveOutcome { Saved, Cancelled, Failed };

// Save Structure As, Save Structure and Load Structure over CommonDialog1, the staging array
// and the document file name, all owned here for the window's whole life.
class StructureOperations {
public:
    StructureOperations(BibliographyDocument& document, WindowFileBinding& window,
                        QWidget* dialogParent);
    ~StructureOperations();

    SaveOutcome saveStructureAs();   // Command13
    SaveOutcome saveStructure();     // Command4
    bool loadStructure();            // Command1, MnLoad, LoadStructExt

    QString documentFileName() const;
    const StagingArray& stagingArray() const { return m_staging; }

private:
    void bindTo(const toolkit::ChosenFile& file);
    void showMessage(const QString& text) const;

    BibliographyDocument& m_document;
    WindowFileBinding& m_window;
    QWidget* m_dialogParent;
    toolkit::CommonDialog m_commonDialog1;
    StagingArray m_staging;
    QString m_fileName;
};

}  // namespace quillmere
