#pragma once

#include "rich_text_preview.h"

#include "quillmere/citation/citation_formatter.h"
#include "quillmere/citation/styled_writing.h"
#include "quillmere/document/bibliography_document.h"
#include "quillmere/document/source_slot.h"
#include "toolkit/file_dialog.h"

#include <QObject>
#include <QStringView>

#include <optional>

class QWidget;

namespace toolkit {
class RichTextBox;
}

namespace quillmere {

class StyleChoice;
class StyledList;

inline constexpr QStringView kCurrentSourceSavedMessage =
    u"Current Source Outputed, Open With Wordpad(TM) only! Click Start, All Programs, "
    u"Accessories, WordPad. You May Then Copy It Into Word(TM)";

// The preview of the current source and what hands it out. One presenter writes the current
// source, in the built-in style or the chosen CSL style, into SourcePreview whenever the
// document or the style changes; the Preview timer's tick is the window's refresh, which also
// takes back a box the user typed into. Copy Bibliography and Save This Source To Text File
// export the preview's content exactly as it stands.
class CurrentSourceExport {
public:
    CurrentSourceExport(const BibliographyDocument& document, toolkit::RichTextBox& preview,
                        QWidget* dialogParent, const StyleChoice* style = nullptr);
    ~CurrentSourceExport();

    // Shows the current source as it stands: the window calls this after every change of the
    // document it shows, and after a new choice of style.
    void present();
    // One tick of the Preview timer (250 ms): whatever changed since the last showing is shown,
    // and with the built-in style a box that no longer holds its line gets it back. Never
    // reports an error.
    void previewTick();
    // The "Copy Bibliography" button and the Edit menu's "&Copy".
    void copyBibliography();
    // The "Save This Source To Text File" button.
    void saveThisSourceToTextFile();

private:
    // The current source in the chosen style, when one is chosen.
    std::optional<HandedOutText> styledCurrentSource() const;
    StyledList* chosenStyle() const;
    // The built-in line written where the box does not hold it already.
    void presentBuiltIn();

    toolkit::RichTextBox& m_preview;
    QWidget* m_dialogParent;
    const BibliographyDocument& m_document;
    const StyleChoice* m_style;  // null: always the built-in style
    RichTextPreview m_previewView;
    CitationFormatter m_formatter;
    toolkit::FileDialog m_exportDialog;
    // What the box was last written from: the document's revision and the style. An idle
    // window's ticks compare these instead of building the line again and reading it back.
    std::optional<quint64> m_shownRevision;
    const StyledList* m_shownStyle = nullptr;
    bool m_boxChanged = true;
    QMetaObject::Connection m_boxWatch;
};

}  // namespace quillmere
