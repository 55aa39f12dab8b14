#include "bibliography_export.h"

#include "style_choice.h"

#include "quillmere/citation/styled_writing.h"
#include "toolkit/clipboard.h"
#include "toolkit/message_box.h"
#include "toolkit/text/file_save.h"

#include <QDir>
#include <QFileInfo>

namespace quillmere {
namespace {

HandedOutText wholeList(const BibliographyDocument& document, const StyleChoice& style)
{
    StyledList* list = style.list();
    if (!list)
        return builtInWholeList(document);
    return styledText(list->wholeList(document), *list, list->hasBibliography());
}

// A name ending in .htm or .html gets HTML, one ending in .txt plain text, any other RTF,
// which every word processor opens.
QByteArray bytesForFile(const QString& path, const HandedOutText& text)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == u"html" || suffix == u"htm")
        return text.html.toUtf8();
    if (suffix == u"txt")
        return (text.plain + u'\n').toUtf8();
    return text.rtf;
}

}  // namespace

BibliographyExport::BibliographyExport(const BibliographyDocument& document,
                                       const StyleChoice& style, QWidget* dialogParent)
    : m_document(document)
    , m_style(style)
    , m_dialogParent(dialogParent)
    , m_dialog(QStringLiteral("Rich Text Format (*.rtf)|*.rtf|Web Page (*.html)|*.html|"
                              "Plain Text (*.txt)|*.txt"))
{
}

void BibliographyExport::copyWholeBibliography()
{
    const HandedOutText text = wholeList(m_document, m_style);
    toolkit::copyRichTextHtmlAndPlain(text.rtf, text.html, text.plain);
}

void BibliographyExport::copyInTextCitation()
{
    HandedOutText text;
    if (StyledList* list = m_style.list()) {
        if (const std::optional<QString> citation = list->inTextCitation(m_document))
            text = styledText({*citation}, *list, false);
    } else {
        text = builtInInTextCitation(m_document);
    }
    if (!text.plain.isEmpty())
        toolkit::copyRichTextHtmlAndPlain(text.rtf, text.html, text.plain);
}

void BibliographyExport::exportBibliography()
{
    const std::optional<toolkit::ChosenFile> chosen = m_dialog.showSave(m_dialogParent);
    if (!chosen)
        return;
    const toolkit::SaveResult saved =
        toolkit::saveWholeFile(chosen->path,
                               bytesForFile(chosen->path, wholeList(m_document, m_style)));
    if (!saved.saved) {
        toolkit::showMessage(m_dialogParent,
                             QStringLiteral("The bibliography could not be saved to\n    %1\n"
                                            "Reason: %2\n\nA file that was there before is "
                                            "unchanged.")
                                 .arg(QDir::toNativeSeparators(chosen->path), saved.error));
    }
}

}  // namespace quillmere
