#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

#include <optional>

namespace quillmere {

class BibliographyDocument;
class SourceSlot;

// The CSL-JSON item of one source, its whole reference (see SourceSlot::item), with `id` as
// its id.
QJsonObject cslItem(const SourceSlot& slot, const QString& id);

// The id of a source without one of its own: "source" and the number of its position.
QString positionId(int position);
// The citation key an item's id gives, a numeric id as its digits; empty for none.
QString itemKey(const QJsonObject& item);

// The item of the source at `position` with its own id, the citation key it came with; a
// source without one (every source a structure file holds) is "source" and the position's
// number, which stays put when a list is sorted or cut to one. Nothing when the position holds
// no source.
std::optional<QJsonObject> cslItemAt(const BibliographyDocument& document, int position);
// Every source of the document, in position order.
QJsonArray cslItems(const BibliographyDocument& document);

}  // namespace quillmere
