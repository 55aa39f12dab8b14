#include "source_import_operations.h"

#include "source_import_plan.h"
#include "structure_operations.h"

#include "quillmere/interchange/interchange.h"
#include "toolkit/message_box.h"
#include "toolkit/confirmation_box.h"

#include <QFile>
#include <QStringList>

#include <algorithm>

namespace quillmere {
namespace {

namespace interchange = quillmere::interchange;

struct FormatCaption {
    QStringView name;
    QStringView caption;
};

// How the dialog names the formats that have extensions of their own; the XML formats share
// ".xml" and are told apart by their root element.
constexpr FormatCaption kCaptions[] = {
    {u"csl-json", u"CSL-JSON"},
    {u"bibtex", u"BibTeX"},
    {u"biblatex", u"BibLaTeX"},
    {u"ris", u"RIS"},
    {u"endnote", u"EndNote"},
    {u"nbib", u"MEDLINE"},
    {u"mods", u"XML: MODS, EndNote, PubMed or Word 2007"},
};

QStringView captionOf(QStringView name)
{
    const auto* found = std::find_if(std::begin(kCaptions), std::end(kCaptions),
                                     [name](const FormatCaption& c) { return c.name == name; });
    return found == std::end(kCaptions) ? name : found->caption;
}

QString patternsOf(const interchange::InterchangeFormat& format)
{
    QStringList patterns;
    for (const QStringView extension : format.extensions) {
        if (!extension.isEmpty())
            patterns << u'*' + extension.toString();
    }
    return patterns.join(u' ');
}

std::optional<QByteArray> readSourceFile(const QString& path, QString& error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = file.errorString();
        return std::nullopt;
    }
    const QByteArray bytes = file.read(interchange::kMaxInputBytes + 1);
    if (file.error() != QFileDevice::NoError) {
        error = file.errorString();
        return std::nullopt;
    }
    if (bytes.size() > interchange::kMaxInputBytes) {
        error = QStringLiteral("The file is larger than %1 MB, more than any list of sources.")
                    .arg(interchange::kMaxInputBytes / (1024 * 1024));
        return std::nullopt;
    }
    return bytes;
}

QString problemLines(const QList<interchange::InterchangeProblem>& problems)
{
    QStringList lines;
    for (const interchange::InterchangeProblem& problem : problems)
        lines << interchange::describeProblem(problem);
    return lines.join(u'\n');
}

}  // namespace

QString sourceImportFilter()
{
    QStringList all;
    QStringList each;
    for (const interchange::InterchangeFormat& format : interchange::interchangeFormats()) {
        const QString patterns = patternsOf(format);
        if (!format.readable() || patterns.isEmpty())
            continue;
        all << patterns;
        each << captionOf(format.name).toString() << patterns;
    }
    return (QStringList{QStringLiteral("Sources"), all.join(u' ')} + each).join(u'|');
}

bool isSourceFile(const QString& path) { return interchange::formatForPath(path) != nullptr; }

SourceImportOperations::SourceImportOperations(BibliographyDocument& document,
                                               WindowFileBinding& window, QWidget* dialogParent)
    : m_document(document)
    , m_window(window)
    , m_dialogParent(dialogParent)
    , m_dialog(sourceImportFilter())
{
}

bool SourceImportOperations::importSources()
{
    const std::optional<toolkit::ChosenFile> chosen = m_dialog.showOpen(m_dialogParent);
    return chosen && importSourcesFrom(chosen->path);
}

bool SourceImportOperations::importSourcesFrom(const QString& path)
{
    QString error;
    const auto bytes = readSourceFile(path, error);
    const interchange::InterchangeFormat* format =
        bytes ? interchange::formatForFile(path, *bytes) : nullptr;
    if (bytes && !format) {
        error = QStringLiteral("Its extension names no format of sources: BibTeX (.bib), RIS "
                               "(.ris), CSL-JSON (.json) and the others the dialog lists.");
    }
    if (!format) {
        toolkit::showMessage(m_dialogParent,
                             QStringLiteral("%1 cannot be imported.\n%2").arg(path, error));
        return false;
    }
    const interchange::ReadItems read = interchange::readItems(*bytes, *format);
    if (!read.readable) {
        toolkit::showMessage(m_dialogParent, QStringLiteral("%1 cannot be imported.\n%2")
                                                 .arg(path, problemLines(read.problems)));
        return false;
    }
    const SourceImport plan = planSourceImport(read.items, m_document);
    QString details = describeSourceImport(plan);
    if (!read.problems.isEmpty())
        details +=
            QStringLiteral("\n\nLeft out while reading the file:\n") + problemLines(read.problems);
    const toolkit::Confirmation question{
        .heading = QStringLiteral("Import Sources from %1").arg(path),
        .details = details,
        .goAhead = QStringLiteral("&Add"),
    };
    if (!toolkit::confirm(m_dialogParent, question))
        return false;
    applySourceImport(plan, m_document);
    m_window.showDocument();
    return true;
}

}  // namespace quillmere
