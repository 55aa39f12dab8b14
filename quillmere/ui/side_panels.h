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

// Frame1: one button per kind of source, the two encyclopedias sharing "Encyclopedia".
struct AddPanel {
    QGroupBox* frame = nullptr;
    QLabel* header = nullptr;        // AddL
    QPushButton* opener = nullptr;   // Command15
    QList<QPair<QPushButton*, SourceKind>> addButtons;   // each with the kind it adds
    QPushButton* encyclopedia = nullptr;          // Command10, opens the chooser
};

// Frame3: the structure file and clipboard commands.
struct FileOperationsPanel {
    QGroupBox* frame = nullptr;
    QLabel* header = nullptr;        // FOperationsL
    QPushButton* opener = nullptr;   // Command16
    QPushButton* loadStructure = nullptr;       // Command1
    QPushButton* saveStructure = nullptr;       // Command4
    QPushButton* saveStructureAs = nullptr;     // Command13
    QPushButton* copyBibliography = nullptr;    // Command14
    QPushButton* saveSourceToFile = nullptr;    // Command2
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
