#include "export_formats.h"

#include "quillmere/ui/files/interchange_filters.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace quillmere {
namespace {

std::vector<ExportFormat> makeFormats()
{
    std::vector<ExportFormat> formats{
        {QStringLiteral("Rich Text Format"), {QStringLiteral(".rtf")}, ExportWriter::Rtf},
        {QStringLiteral("OpenDocument Text"),
         {QStringLiteral(".odt")},
         ExportWriter::OpenDocumentText},
        {QStringLiteral("Web Page"),
         {QStringLiteral(".html"), QStringLiteral(".htm")},
         ExportWriter::Html},
        {QStringLiteral("Plain Text"), {QStringLiteral(".txt")}, ExportWriter::PlainText},
    };
    for (const InterchangeFilter& filter : interchangeFilterList(true))
        formats.push_back(
            {filter.caption, filter.extensions, ExportWriter::Interchange, filter.format});
    return formats;
}

// What a user means by an extension: a short run of letters and digits after the last dot,
// with at least one letter. "Smith et al. 2020" and "draft.2" have none.
QString extensionOf(const QString& path)
{
    static const QRegularExpression extension(QStringLiteral("^(?=.*[A-Za-z])[A-Za-z0-9]{1,10}$"));
    const QString suffix = QFileInfo(path).suffix();
    return extension.match(suffix).hasMatch() ? suffix : QString();
}

const ExportFormat* formatWithExtension(const QString& extension)
{
    const QString dotted = u'.' + extension.toLower();
    for (const ExportFormat& format : exportFormats()) {
        if (format.extensions.contains(dotted))
            return &format;
    }
    return nullptr;
}

}  // namespace

const std::vector<ExportFormat>& exportFormats()
{
    static const std::vector<ExportFormat> formats = makeFormats();
    return formats;
}

QString exportFilter()
{
    QStringList parts;
    for (const ExportFormat& format : exportFormats())
        parts << format.caption << filterPatterns(format.extensions);
    return parts.join(u'|');
}

ExportTarget exportTarget(const toolkit::ChosenFile& chosen)
{
    const QString extension = extensionOf(chosen.path);
    if (!extension.isEmpty())
        return {chosen.path, formatWithExtension(extension), extension};
    const std::vector<ExportFormat>& formats = exportFormats();
    const ExportFormat& format = chosen.filter >= 0 && std::size_t(chosen.filter) < formats.size()
                                     ? formats[std::size_t(chosen.filter)]
                                     : formats.front();
    return {chosen.path + format.extensions.constFirst(), &format, {}};
}

}  // namespace quillmere
