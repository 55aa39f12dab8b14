#include "bibliography_export.h"

#include "style_choice.h"

#include "quillmere/citation/styled_writing.h"
#include "quillmere/document/csl_items.h"
#include "quillmere/interchange/interchange.h"
#include "quillmere/ui/files/interchange_filters.h"
#include "toolkit/clipboard.h"
#include "toolkit/message_box.h"
#include "toolkit/text/file_save.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <optional>

namespace quillmere {
namespace {

HandedOutText wholeList(const BibliographyDocument& document, const StyleChoice& style)
{
    StyledList* list = style.list();
    if (!list)
        return builtInWholeList(document);
    return styledText(list->wholeList(document), *list, list->hasBibliography());
}

// A name ending in .htm or .html gets HTML, one ending in .txt plain text, one of a reference
// manager's format (.bib, .ris...) the sources' fields in it, any other RTF, which every word
// processor opens. Nothing when the format cannot be written, the reason in `error`.
std::optional<QByteArray> bytesForFile(const QString& path, const BibliographyDocument& document,
                                       const StyleChoice& style, QString& error)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (const interchange::InterchangeFormat* format = interchange::formatForPath(path);
        format && format->writable()) {
        const interchange::WrittenItems written =
            interchange::writeItems(cslItems(document), *format);
        if (!written.written) {
            QStringList problems;
            for (const interchange::InterchangeProblem& problem : written.problems)
                problems << interchange::describeProblem(problem);
            error = problems.isEmpty()
                        ? QStringLiteral("the sources could not be written as %1").arg(format->name)
                        : problems.join(u'\n');
            return std::nullopt;
        }
        return written.bytes;
    }
    const HandedOutText text = wholeList(document, style);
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
                              "Plain Text (*.txt)|*.txt|")
               + interchangeFilters(true))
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

bool BibliographyExport::citesSeveral() const { return m_style.list() != nullptr; }

QString BibliographyExport::citationOfSeveralText(std::span<const CitedSource> cited) const
{
    StyledList* list = m_style.list();
    const std::optional<QString> citation =
        list ? list->citationOfSeveral(m_document, cited) : std::nullopt;
    return citation ? styledText({*citation}, *list, false).plain : QString();
}

void BibliographyExport::copyCitationOfSeveral(std::span<const CitedSource> cited) const
{
    StyledList* list = m_style.list();
    const std::optional<QString> citation =
        list ? list->citationOfSeveral(m_document, cited) : std::nullopt;
    if (!citation)
        return;
    const HandedOutText text = styledText({*citation}, *list, false);
    if (!text.plain.isEmpty())
        toolkit::copyRichTextHtmlAndPlain(text.rtf, text.html, text.plain);
}

void BibliographyExport::exportBibliography()
{
    const std::optional<toolkit::ChosenFile> chosen = m_dialog.showSave(m_dialogParent);
    if (!chosen)
        return;
    QString error;
    const std::optional<QByteArray> bytes = bytesForFile(chosen->path, m_document, m_style, error);
    if (bytes) {
        const toolkit::SaveResult saved = toolkit::saveWholeFile(chosen->path, *bytes);
        error = saved.error;
    }
    if (!error.isEmpty()) {
        toolkit::showMessage(m_dialogParent,
                             QStringLiteral("The bibliography could not be saved to\n    %1\n"
                                            "Reason: %2\n\nA file that was there before is "
                                            "unchanged.")
                                 .arg(QDir::toNativeSeparators(chosen->path), error));
    }
}

}  // namespace quillmere
