#pragma once

#include "toolkit/file_dialog.h"

class QWidget;

namespace quillmere {

class BibliographyDocument;
class StyleChoice;

// What hands out every source at once, in the chosen style (the built-in one sorts by the
// citation text): the whole reference list and the current source's in-text citation on the
// clipboard as RTF, HTML and plain text, and the whole list written to a file.
class BibliographyExport {
public:
    BibliographyExport(const BibliographyDocument& document, const StyleChoice& style,
                       QWidget* dialogParent);

    // Edit > Copy Whole Bibliography (Ctrl+Shift+C).
    void copyWholeBibliography();
    // Edit > Copy In-Text Citation (Ctrl+Shift+I).
    void copyInTextCitation();
    // File > Export Bibliography…: the whole list in the format the name's extension or the
    // chosen filter names.
    void exportBibliography();

private:
    const BibliographyDocument& m_document;
    const StyleChoice& m_style;
    QWidget* m_dialogParent;
    toolkit::FileDialog m_dialog;
};

}  // namespace quillmere
