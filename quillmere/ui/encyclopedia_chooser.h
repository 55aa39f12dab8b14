#pragma once

#include "quillmere/document/source_catalogue.h"

#include <QWidget>

#include <functional>

namespace quillmere {

// The encyclopedia chooser: the small blue window without border, title bar or taskbar entry that
// asks which of the two encyclopedia kinds to add. Modeless; it closes only through a
// choice, which adds first and closes afterwards, also when the kind is full.
class EncyclopediaChooser : public QWidget {
    Q_OBJECT
public:
    using AddSource = std::function<void(SourceKind)>;

    EncyclopediaChooser(AddSource addSource, QWidget* mainWindow);

    // The "Encyclopedia" button: shows the chooser, then places it beside the main window, again on
    // every click while it is shown.
    void showBeside();

private:
    void chooseEncyclopedia(SourceKind kind);

    AddSource m_addSource;
};

}  // namespace quillmere
