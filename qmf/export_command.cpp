#include "commands.h"
#include "list_formats.h"
#include "reference_list.h"

#include <QCommandLineParser>
#include <QStringList>

namespace qmf {
namespace {

const QString kFormat = QStringLiteral("format");
const QString kOrder = QStringLiteral("order");
const QString kCurrent = QStringLiteral("current");

QString formatNames()
{
    QStringList names;
    for (const ListFormat& format : listFormats())
        names << format.name.toString();
    return names.join(u'|');
}

std::optional<ListOrder> orderNamed(const QString& name)
{
    if (name == u"file")
        return ListOrder::File;
    if (name == u"author")
        return ListOrder::Author;
    return std::nullopt;
}

}  // namespace

void addExportOptions(QCommandLineParser& parser)
{
    addStructureFileOptions(parser);
    parser.addOption({kFormat, QStringLiteral("One of %1 (default text).").arg(formatNames()),
                      QStringLiteral("F"), QStringLiteral("text")});
    parser.addOption({kOrder,
                      QStringLiteral("file: position order (default); author: sorted by the "
                                     "citation, ignoring case and accents."),
                      QStringLiteral("O"), QStringLiteral("file")});
    parser.addOption({kCurrent, QStringLiteral("Only the file's current source, as Quillmere "
                                               "shows it after loading.")});
}

ExitStatus runExport(const QCommandLineParser& parser, Console& console)
{
    const ListFormat* format = listFormat(parser.value(kFormat));
    if (!format) {
        return console.usageError(QStringLiteral("unknown format '%1', expected %2")
                                      .arg(parser.value(kFormat), formatNames()));
    }
    const auto order = orderNamed(parser.value(kOrder));
    if (!order) {
        return console.usageError(
            QStringLiteral("unknown order '%1', expected file|author").arg(parser.value(kOrder)));
    }
    const auto write = [&](const QString& path, const LoadedStructure& loaded) {
        QList<ReferenceEntry> entries;
        if (parser.isSet(kCurrent)) {
            const auto current = currentReference(loaded.document);
            if (!current) {
                console.message(path, QStringLiteral("holds no source"));
                return FileUnusable;
            }
            entries << *current;
        } else {
            entries = referenceList(loaded.document, *order);
        }
        return console.deliver(outputPath(parser), format->write(entries, loaded.document));
    };
    return withStructureFile(parser, console, write);
}

}  // namespace qmf
