#pragma once

#include <QString>

class QWidget;

namespace quillmere {

class BibliographyDocument;

// What the main window lends to saving and loading.
class WindowFileBinding {
public:
    virtual ~WindowFileBinding() = default;
    virtual QString caption() const = 0;
    virtual void setCaption(const QString& caption) = 0;
    // Command4, "Save Structure": disabled at start, enabled for good once a file is named.
    virtual bool saveStructureEnabled() const = 0;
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
};

}  // namespace quillmere
