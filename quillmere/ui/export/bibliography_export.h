#pragma once

#include "quillmere/citation/styled_list.h"
#include "toolkit/file_dialog.h"

#include <span>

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
    // Whether the chosen style cites several sources at once; the built-in one cites one.
    bool citesSeveral() const;
    // The sources of `cited` in one citation of the chosen style: its plain text, and the
    // citation handed out as Copy In-Text Citation hands one out. Nothing is copied when the
    // style cannot write it.
    QString citationOfSeveralText(std::span<const CitedSource> cited) const;
    void copyCitationOfSeveral(std::span<const CitedSource> cited) const;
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
