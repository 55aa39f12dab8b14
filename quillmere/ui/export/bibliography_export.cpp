/*
 * Turns the whole list or a citation into text and puts it on the clipboard or into a file. Where
 * style.list() is null the built-in style is meant, and each path decides that for itself. Styled
 * or built-in text arrives as one HandedOutText, of which the clipboard takes three forms and an
 * export the one its format needs; interchange formats skip the style and write the sources'
 * fields. On the export path a failure travels as an empty optional with its reason in `error`,
 * which is shown at the end.
 */
#include "bibliography_export.h"

#include "export_formats.h"
#include "open_document_text.h"
#include "style_choice.h"

#include "quillmere/citation/styled_writing.h"
#include "quillmere/document/csl_items.h"
#include "quillmere/interchange/interchange.h"
#include "quillmere/ui/files/save_messages.h"
#include "toolkit/clipboard.h"
#include "toolkit/message_box.h"
#include "toolkit/text/file_save.h"

#include <QDir>
#include <QStringList>

#include <optional>

namespace quillmere {
namespace {

HandedOutText wholeList(const BibliographyDocument& document, const StyleChoice& style)
{
    StyledList* list = style.list();
    if (!list)
        return builtInWholeList(document);
    // The style itself says whether it has a bibliography; citations pass false here instead.
    return styledText(list->wholeList(document), *list, list->hasBibliography());
}

// The sources' fields for a reference manager; nothing when they cannot be written, the
// reason in `error`.
std::optional<QByteArray> interchangeBytes(const interchange::InterchangeFormat& format,
                                           const BibliographyDocument& document, QString& error)
{
    const interchange::WrittenItems written = interchange::writeItems(cslItems(document), format);
    if (written.written)
        return written.bytes;
    // Problems are looked at only when nothing was written. They are joined one to a line; if none
    // is listed, a general sentence takes their place, because exportBibliography() stays silent
    // on an empty `error`.
    QStringList problems;
    for (const interchange::InterchangeProblem& problem : written.problems)
        problems << interchange::describeProblem(problem);
    error = problems.isEmpty()
                ? QStringLiteral("the sources could not be written as %1").arg(format.name)
                : problems.join(u'\n');
    return std::nullopt;
}

// The whole list in `format`; nothing when it cannot be written, the reason in `error`.
std::optional<QByteArray> bytesFor(const ExportFormat& format, const BibliographyDocument& document,
                                   const StyleChoice& style, QString& error)
{
    // Answered before the list is made, so the style is not run for a format that does not use it.
    // format.interchange is dereferenced for this writer alone and must be set for it.
    if (format.writer == ExportWriter::Interchange)
        return interchangeBytes(*format.interchange, document, error);
    const HandedOutText text = wholeList(document, style);
    switch (format.writer) {
    case ExportWriter::Html:
        return text.html.toUtf8();
    case ExportWriter::PlainText:
        return (text.plain + u'\n').toUtf8();
    case ExportWriter::OpenDocumentText:
        // An empty array is how openDocumentText() failing shows here, so it becomes an error and
        // no empty file is written.
        if (QByteArray odt = openDocumentText(text.paragraphs); !odt.isEmpty())
            return odt;
        error = QStringLiteral("Qt's document writer could not write OpenDocument Text");
        return std::nullopt;
    // Interchange has already returned above, so only Rtf reaches the return after the switch.
    case ExportWriter::Rtf:
    case ExportWriter::Interchange:
        break;
    }
    return text.rtf;
}

// The sources of `cited` in one citation of the chosen style; empty where it writes none.
HandedOutText citationOfSeveral(const BibliographyDocument& document, const StyleChoice& style,
                                std::span<const CitedSource> cited)
{
    StyledList* list = style.list();
    // Both the built-in style and a style that writes no citation end as an empty HandedOutText,
    // whose empty plain text tells the callers that there is nothing to copy.
    const std::optional<QString> citation =
        list ? list->citationOfSeveral(document, cited) : std::nullopt;
    return citation ? styledText({*citation}, *list, false) : HandedOutText{};
}

QString unknownExtensionMessage(const ExportTarget& target)
{
    // One arg() call with both texts fills the places in a single pass, so a path that itself
    // contains "%2" is left as it is; two chained calls would put the extension into it.
    return QStringLiteral("The bibliography was not exported to\n    %1\nQuillmere does not write "
                          ".%2 files. Word processors open the .rtf and .odt files it writes; "
                          "the dialog lists every format it writes, and a name without an "
                          "extension is given the chosen format's.")
        .arg(QDir::toNativeSeparators(target.path), target.extension);
}

}  // namespace

// The document and the style are held by reference and must outlive this object; both are
// consulted anew on each call, so a changed style counts from the next copy or export.
BibliographyExport::BibliographyExport(const BibliographyDocument& document,
                                       const StyleChoice& style, QWidget* dialogParent)
    : m_document(document)
    , m_style(style)
    , m_dialogParent(dialogParent)
    , m_dialog(exportFilter())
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
    // Without a citation the clipboard keeps what it held before.
    if (!text.plain.isEmpty())
        toolkit::copyRichTextHtmlAndPlain(text.rtf, text.html, text.plain);
}

bool BibliographyExport::citesSeveral() const { return m_style.list() != nullptr; }

QString BibliographyExport::citationOfSeveralText(std::span<const CitedSource> cited) const
{
    return citationOfSeveral(m_document, m_style, cited).plain;
}

void BibliographyExport::copyCitationOfSeveral(std::span<const CitedSource> cited) const
{
    const HandedOutText text = citationOfSeveral(m_document, m_style, cited);
    if (!text.plain.isEmpty())
        toolkit::copyRichTextHtmlAndPlain(text.rtf, text.html, text.plain);
}

void BibliographyExport::exportBibliography()
{
    const std::optional<toolkit::ChosenFile> chosen = m_dialog.showSave(m_dialogParent);
    if (!chosen)
        return;
    // A name whose extension matches no format comes back with a null `format`; that is told
    // before anything is written.
    const ExportTarget target = exportTarget(*chosen);
    if (!target.format) {
        toolkit::showMessage(m_dialogParent, unknownExtensionMessage(target));
        return;
    }
    // Serves both steps: bytesFor() fills it when it gives no bytes, and otherwise the save's own
    // error replaces it. If it is still empty after both, no message appears.
    QString error;
    if (const std::optional<QByteArray> bytes =
            bytesFor(*target.format, m_document, m_style, error)) {
        error = toolkit::saveWholeFile(target.path, *bytes).error;
    }
    if (!error.isEmpty())
        toolkit::showMessage(m_dialogParent, writeFailedMessage(target.path, error));
}

}  // namespace quillmere
