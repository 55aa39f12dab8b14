#pragma once

class QWidget;

namespace toolkit {
class RichTextBox;
}

namespace quillmere {

class BibliographyDocument;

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
    // Command14 and the Edit menu's MnCopy.
    void copyBibliography();
    // Command2, through CommonDialog2.
    void saveThisSourceToTextFile();
};

}  // namespace quillmere
