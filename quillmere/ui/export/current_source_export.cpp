#include "current_source_export.h"

#include "style_choice.h"
#include "styled_preview.h"

#include "quillmere/citation/styled_writing.h"
#include "toolkit/clipboard.h"
#include "toolkit/message_box.h"
#include "toolkit/rich_text_box.h"

#include <QDir>
#include <QTextDocument>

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
                                         toolkit::RichTextBox& preview, QWidget* dialogParent,
                                         const StyleChoice* style)
    : m_preview(preview)
    , m_dialogParent(dialogParent)
    , m_document(document)
    , m_style(style)
    , m_previewView(preview)
    , m_formatter(document, m_previewView)
    // RTF comes first, so the dialog proposes it: the file holds RTF, and a word processor
    // opens a ".rtf" as formatted text. The text filter stays for whoever looks for it.
    , m_exportDialog(QStringLiteral("Rich Text Format (*.rtf)|*.rtf|Text File (*.txt)|*.txt"))
{
    // Typing into the box, a styled entry or the formatter's own line: the next tick looks again.
    m_boxWatch = QObject::connect(preview.document(), &QTextDocument::contentsChange,
                                  [this] { m_boxChanged = true; });
}

CurrentSourceExport::~CurrentSourceExport() { QObject::disconnect(m_boxWatch); }

StyledList* CurrentSourceExport::chosenStyle() const { return m_style ? m_style->list() : nullptr; }

void CurrentSourceExport::present()
{
    m_shownRevision = m_document.revision();
    m_shownStyle = chosenStyle();
    if (StyledList* list = chosenStyle()) {
        if (const std::optional<QString> entry = list->currentEntry(m_document))
            showStyledEntry(m_preview, *entry, *list);
        return;
    }
    presentBuiltIn();
}

void CurrentSourceExport::previewTick()
{
    if (m_shownRevision != m_document.revision() || m_shownStyle != chosenStyle())
        present();
    else if (!chosenStyle() && m_boxChanged)
        presentBuiltIn();
}

void CurrentSourceExport::presentBuiltIn()
{
    m_formatter.tick();
    m_boxChanged = false;
}

std::optional<HandedOutText> CurrentSourceExport::styledCurrentSource() const
{
    StyledList* list = chosenStyle();
    if (!list)
        return std::nullopt;
    const std::optional<QString> entry = list->currentEntry(m_document);
    return styledText(entry ? QStringList{*entry} : QStringList{}, *list, list->hasBibliography());
}

void CurrentSourceExport::copyBibliography()
{
    if (const auto styled = styledCurrentSource())
        toolkit::copyRichTextHtmlAndPlain(styled->rtf, styled->html, styled->plain);
    else
        toolkit::copyRichText(m_preview.textRtf());
}

void CurrentSourceExport::saveThisSourceToTextFile()
{
    const std::optional<toolkit::ChosenFile> chosen = m_exportDialog.showSave(m_dialogParent);
    if (!chosen)
        return;
    // The file holds RTF whatever the name says; the name is used exactly as chosen. A save
    // that fails says why, so that nobody opens an empty or stale file thinking it is new.
    const auto styled = styledCurrentSource();
    const toolkit::SaveResult saved = styled ? toolkit::saveWholeFile(chosen->path, styled->rtf)
                                             : m_preview.saveFile(chosen->path);
    toolkit::showMessage(m_dialogParent, saved.saved
                                             ? kCurrentSourceSavedMessage.toString()
                                             : sourceNotSavedMessage(chosen->path, saved.error));
}

}  // namespace quillmere
