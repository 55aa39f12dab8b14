#pragma once

#include "toolkit/file_dialog.h"

#include <QString>

class QWidget;

namespace quillmere {

class BibliographyDocument;
class WindowFileBinding;

// Import Sources… as the user meets it: a file of a reference manager's format or CSL-JSON,
// one summary of what will be added and what cannot be, and the sources added in the file's
// order only once the user says Add. A reference manager's format is read in a child process;
// CSL-JSON, which Qt reads, in the window.
class SourceImportOperations {
public:
    SourceImportOperations(BibliographyDocument& document, WindowFileBinding& window,
                           QWidget* dialogParent);

    // Asks for the file first.
    bool importSources();
    // The summary for this file; a file that cannot be read is told in a message.
    bool importSourcesFrom(const QString& path);

private:
    BibliographyDocument& m_document;
    WindowFileBinding& m_window;
    QWidget* m_dialogParent;
    toolkit::FileDialog m_dialog;
};

// Whether a dropped file is one Import Sources… takes, by its extension.
bool isSourceFile(const QString& path);

// The program that reads a reference manager's file apart from the window, so that whatever its
// library does with a hostile file cannot end the window: the qmf beside the running program,
// unless a test names another (an empty name puts that one back).
void setSourceReader(const QString& program);

}  // namespace quillmere
