#include "current_source_export.h"

#include "toolkit/clipboard.h"
#include "toolkit/message_box.h"
#include "toolkit/rich_text_box.h"

namespace quillmere {

CurrentSourceExport::CurrentSourceExport(const BibliographyDocument& document,
                                         toolkit::RichTextBox& preview, QWidget* dialogParent)
    : m_preview(preview)
    , m_dialogParent(dialogParent)
    , m_previewView(preview)
    , m_formatter(document, m_previewView)
    , m_exportDialog(QStringLiteral("Text File (*.txt)|*.txt"))
{
}

CurrentSourceExport::~CurrentSourceExport() = default;

void CurrentSourceExport::previewTick() { m_formatter.tick(); }

void CurrentSourceExport::copyBibliography() { toolkit::copyRichText(m_preview.textRtf()); }

void CurrentSourceExport::saveThisSourceToTextFile()
{
    const std::optional<toolkit::ChosenFile> chosen = m_exportDialog.showSave(m_dialogParent);
    if (!chosen)
        return;
    // The file holds RTF whatever the name says; the name is used exactly as chosen.
    if (!m_preview.saveFile(chosen->path))
        return;
    toolkit::showMessage(m_dialogParent, kCurrentSourceSavedMessage.toString());
}

}  // namespace quillmere
