#pragma once

#include "quillmere/document/bibliography_document.h"
#include "quillmere/ui/files/structure_operations.h"

#include <QMainWindow>

#include <memory>

class QPushButton;

namespace toolkit {
class RichTextBox;
}

namespace quillmere {

class BibliographyExport;
class CurrentSourceExport;
class StyleChoice;
class EncyclopediaChooser;
class RecentMenu;
class SourceImportOperations;
class SourceEditor;

// frmQuillmere: the one editor window. It owns the bibliography for its whole life and
// shows its current source; every button and menu entry runs an operation of the document,
// the export or the structure files, and every close request goes to the closing sequence.
class MainWindow : public QMainWindow, public WindowFileBinding {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    BibliographyDocument& document() { return m_document; }

    // What an add button runs: a new source of `kind`, or the message that the kind is full.
    void addSource(SourceKind kind);
    // Edit > Add Source > Other Type…: asks for the type, then adds a source of it in the frame
    // of every other type.
    void addSourceOfOtherType();

    // Load Structure, exactly as the "Load Structure" button runs it, asking first whether to
    // save a changed bibliography; for other windows.
    void loadStructure();
    // Loads a structure file named outside the window's dialogs: the command line, a drop,
    // Open Recent, asking first whether to save a changed bibliography. A file it cannot take
    // is told in a message.
    bool openStructureFile(const QString& path);
    // Import Sources… for a file already chosen: its summary, then the add.
    void importSourcesFrom(const QString& path);

    void showFileBound(const QString& title) override;
    void showDocument() override;

private:
    void buildPreviewFrame(QWidget* parent);
    void wireMenu();
    QString restoreStyle();
    void wireStyles(const QString& restoreProblem);
    void showChooser();
    void showGoToSource();
    void showCitationOfSeveral();

    BibliographyDocument m_document;
    QPushButton* m_saveStructure = nullptr;
    SourceEditor* m_editor = nullptr;
    toolkit::RichTextBox* m_preview = nullptr;
    EncyclopediaChooser* m_chooser = nullptr;
    std::unique_ptr<StyleChoice> m_style;
    std::unique_ptr<CurrentSourceExport> m_export;
    std::unique_ptr<BibliographyExport> m_wholeList;
    std::unique_ptr<StructureOperations> m_files;
    std::unique_ptr<SourceImportOperations> m_import;
    RecentMenu* m_recent = nullptr;
};

}  // namespace quillmere
