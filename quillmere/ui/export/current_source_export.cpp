#include "current_source_export.h"

#include "toolkit/clipboard.h"
#include "toolkit/message_box.h"
#include "toolkit/rich_text_box.h"

#include <QDir>

namespace quillmere {
namespace {

QString sourceNotSavedMessage(const QString& path, const QString& reason)
{
    return QStringLiteral("The current source could not be saved to\n    %1\n"
                          "Reason: %2\n\nA file that was there before is unchanged.")
        .arg(QDir::toNativeSeparators(path), reason);
}

}  // namespace

CurrentSourceExport::CurrentSourceExport(const BibliographyDocument& document,
                                         toolkit::RichTextBox& preview, QWidget* dialogParent)
    : m_preview(preview)
    , m_dialogParent(dialogParent)
    , m_previewView(preview)
    , m_formatter(document, m_previewView)
    // RTF comes first, so the dialog proposes it: the file holds RTF, and a word processor
    // opens a ".rtf" as formatted text. The text filter stays for whoever looks for it.
    , m_exportDialog(QStringLiteral("Rich Text Format (*.rtf)|*.rtf|Text File (*.txt)|*.txt"))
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
    // The file holds RTF whatever the name says; the name is used exactly as chosen. A save
    // that fails says why, so that nobody opens an empty or stale file thinking it is new.
    const toolkit::SaveResult saved = m_preview.saveFile(chosen->path);
    toolkit::showMessage(m_dialogParent, saved.saved
                                             ? kCurrentSourceSavedMessage.toString()
                                             : sourceNotSavedMessage(chosen->path, saved.error));
}

}  // namespace quillmere
