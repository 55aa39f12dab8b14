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

// The preview of the current source and what hands it out: the Preview timer's tick writes
// the current citation into SourcePreview; Copy Bibliography and Save This Source To Text
// File export the preview's content exactly as it stands.
class CurrentSourceExport {
public:
    CurrentSourceExport(const BibliographyDocument& document, toolkit::RichTextBox& preview,
                        QWidget* dialogParent, const StyleChoice* style = nullptr);
    ~CurrentSourceExport();

    // One tick of the Preview timer (250 ms): never reports an error.
    void previewTick();
    // The "Copy Bibliography" button and the Edit menu's "&Copy".
    void copyBibliography();
    // The "Save This Source To Text File" button.
    void saveThisSourceToTextFile();

    // With a CSL style chosen, the preview shows its rendering and is rewritten only when the
    // current source or one of its fields changes: the window calls this then, and after a
    // new choice. The timer's ticks leave such a preview alone; with the built-in style this
    // does nothing and the next tick takes the preview back.
    void refreshStyledPreview();

private:
    // The current source in the chosen style, when one is chosen.
    std::optional<HandedOutText> styledCurrentSource() const;
    StyledList* chosenStyle() const;
    // Whether the current source and its fields are those the last tick wrote the box from,
    // and nothing else has written the box since.
    bool tickHasNothingNew(const std::optional<SlotRef>& source) const;

    // What the last tick read: an idle window's ticks compare this instead of building the
    // line again and reading it back out of the box.
    struct TickInput {
        SlotRef source;
        SourceSlot fields;
    };

    toolkit::RichTextBox& m_preview;
    QWidget* m_dialogParent;
    const BibliographyDocument& m_document;
    const StyleChoice* m_style;  // null: always the built-in style
    RichTextPreview m_previewView;
    CitationFormatter m_formatter;
    toolkit::FileDialog m_exportDialog;
    std::optional<TickInput> m_lastTick;
    bool m_boxChanged = true;
    QMetaObject::Connection m_boxWatch;
};

}  // namespace quillmere
