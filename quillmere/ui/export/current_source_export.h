#pragma once

#include "rich_text_preview.h"

#include "quillmere/citation/citation_formatter.h"
#include "toolkit/file_dialog.h"

#include <QStringView>

class QWidget;

namespace toolkit {
class RichTextBox;
}

namespace quillmere {

class BibliographyDocument;

inline constexpr QStringView kCurrentSourceSavedMessage =
    u"Current Source Outputed, Open With Wordpad(TM) only! Click Start, All Programs, "
    u"Accessories, WordPad. You May Then Copy It Into Word(TM)";

// The preview of the current source and what hands it out: the Preview timer's tick writes
// the current citation into SourcePreview; Copy Bibliography and Save This Source To Text
// File export the preview's content exactly as it stands.
class CurrentSourceExport {
public:
    CurrentSourceExport(const BibliographyDocument& document, toolkit::RichTextBox& preview,
                        QWidget* dialogParent);
    ~CurrentSourceExport();

    // One tick of the Preview timer (250 ms): never reports an error.
    void previewTick();
    // The "Copy Bibliography" button and the Edit menu's "&Copy".
    void copyBibliography();
    // The "Save This Source To Text File" button.
    void saveThisSourceToTextFile();

private:
    toolkit::RichTextBox& m_preview;
    QWidget* m_dialogParent;
    RichTextPreview m_previewView;
    CitationFormatter m_formatter;
    toolkit::FileDialog m_exportDialog;
};

}  // namespace quillmere
