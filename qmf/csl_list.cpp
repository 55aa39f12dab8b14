#include "list_formats.h"

#include "quillmere/citation/csl_export.h"
#include "quillmere/document/bibliography_document.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace qmf {

// Ids follow the position, which is what stays put when a list is sorted or cut to one.
QJsonArray cslItems(const QList<ReferenceEntry>& entries,
                    const quillmere::BibliographyDocument& document)
{
    QJsonArray items;
    for (const ReferenceEntry& entry : entries) {
        const QString id = QStringLiteral("source%1").arg(entry.position + 1);
        items.append(quillmere::cslItem(document.slot(entry.source), id));
    }
    return items;
}

QByteArray writeCslList(const QList<ReferenceEntry>& entries,
                        const quillmere::BibliographyDocument& document)
{
    return QJsonDocument(cslItems(entries, document)).toJson(QJsonDocument::Indented);
}

}  // namespace qmf
