#pragma once

#include "quillmere/document/source_catalogue.h"

#include <QList>
#include <QPair>

class QGroupBox;
class QLabel;
class QPushButton;
class QWidget;

namespace quillmere {

// The two stacked panels on the left of the main window. Each shows a coloured header
// label while open and a button that opens it while closed, both in its first row.

// The Add panel: one button per kind of source, the two encyclopedias sharing "Encyclopedia".
struct AddPanel {
    QGroupBox* frame = nullptr;
    QLabel* header = nullptr;  // AddL
    QPushButton* opener = nullptr;  // "Add"
    QList<QPair<QPushButton*, SourceKind>> addButtons;  // each with the kind it adds
    QPushButton* encyclopedia = nullptr;  // opens the chooser

    // The buttons below the first row, which the closed panel clips out of sight.
    QList<QPushButton*> bodyButtons() const;
};

// The File Operations panel: the structure file and clipboard commands.
struct FileOperationsPanel {
    QGroupBox* frame = nullptr;
    QLabel* header = nullptr;  // FOperationsL
    QPushButton* opener = nullptr;  // "File Operations"
    QPushButton* loadStructure = nullptr;
    QPushButton* saveStructure = nullptr;
    QPushButton* saveStructureAs = nullptr;
    QPushButton* copyBibliography = nullptr;
    QPushButton* saveSourceToFile = nullptr;

    // The buttons below the first row, which the closed panel clips out of sight.
    QList<QPushButton*> bodyButtons() const;
};

// Panel heights and the File Operations panel's top at start, in twips.
inline constexpr int kClosedPanelHeight = 600;
inline constexpr int kFilePanelStartTop = 720;
inline constexpr int kFilePanelStartHeight = 2865;

// Puts a panel at `top` with `height`, in twips; both panels share left edge and width.
void placePanel(QWidget* frame, int top, int height);

AddPanel buildAddPanel(QWidget* parent);
FileOperationsPanel buildFileOperationsPanel(QWidget* parent);

}  // namespace quillmere
