/*
 * Collects the CSL-JSON items of the listed entries into one array, in the order of the list, and
 * writes that array as indented JSON.
 */
#include "list_formats.h"

#include "quillmere/document/bibliography_document.h"
#include "quillmere/document/csl_items.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace qmf {

QJsonArray cslItems(const QList<ReferenceEntry>& entries,
                    const quillmere::BibliographyDocument& document)
{
    QJsonArray items;
    // The result is dereferenced directly, so every entry's position must have an item in this
    // document.
    for (const ReferenceEntry& entry : entries)
        items.append(*quillmere::cslItemAt(document, entry.position));
    return items;
}

QByteArray writeCslList(const QList<ReferenceEntry>& entries,
                        const quillmere::BibliographyDocument& document)
{
    return QJsonDocument(cslItems(entries, document)).toJson(QJsonDocument::Indented);
}

}  // namespace qmf
