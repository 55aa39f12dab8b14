/*
 * Builds the CSL-JSON items of a document from its slots: cslItems() walks the positions, and
 * cslItemAt() finds the slot at each and settles the item's id, falling back on positionId(). The
 * items are copies, so an id filled in here does not reach the document.
 */
#include "csl_items.h"

#include "quillmere/document/bibliography_document.h"

namespace quillmere {
namespace {

const QString kId = QStringLiteral("id");

// `item` known by `id`.
QJsonObject withId(QJsonObject item, const QString& id)
{
    item.insert(kId, id);
    return item;
}

}  // namespace

QString positionId(int position) { return QStringLiteral("source%1").arg(position + 1); }

QString itemKey(const QJsonObject& item)
{
    const QJsonValue id = item.value(kId);
    return id.isDouble() ? QString::number(id.toInteger()) : id.toString();
}

QJsonObject cslItem(const SourceSlot& slot, const QString& id) { return withId(slot.item(), id); }

std::optional<QJsonObject> cslItemAt(const BibliographyDocument& document, int position)
{
    const std::optional<SlotRef> source = document.sourceAt(position);
    if (!source)
        return std::nullopt;
    QJsonObject item = document.slot(*source).item();
    const QJsonValue own = item.value(kId);
    // An empty string counts as no id, while a number counts whatever its value, 0 included.
    const bool hasId = (own.isString() && !own.toString().isEmpty()) || own.isDouble();
    return hasId ? item : withId(std::move(item), positionId(position));
}

QJsonArray cslItems(const BibliographyDocument& document)
{
    QJsonArray items;
    // Positions without a source are skipped, so an index in the result need not equal the
    // position.
    for (int position = 0; position < document.count(); ++position) {
        if (const std::optional<QJsonObject> item = cslItemAt(document, position))
            items.append(*item);
    }
    return items;
}

}  // namespace quillmere
