#pragma once

#include "quillmere/document/source_catalogue.h"

#include <QJsonObject>
#include <QStringList>

#include <optional>

// A kind's frame as a view of a whole CSL item, through the one table of csl_mapping.h: the
// fields an item shows in, the item a frame's fields make, and what an edit of one field
// changes in an item that holds more than the frame shows.
namespace quillmere {

class SourceSlot;

// The kind that fits a CSL item best: among the kinds of its type, the one that keeps most of
// the item's variables (a fixed mark such as the CD-ROM medium counts only where it matches);
// on a tie the lower kind code. Nothing when no kind takes the item's type.
std::optional<SourceKind> kindForItem(const QJsonObject& item);

// The kind an item is shown in: the one that fits its type, else the kind of every other type,
// so that no item is left without a place.
SourceKind nearestKindForItem(const QJsonObject& item);

// Puts the item's variables into the fields of `slot`, whose kind is the one chosen for it.
// Texts go through the slot, so a first name becomes its initial where the field holds one.
// Gives a note for everything of the item that the slot could take only in part.
QStringList fillSlot(const QJsonObject& item, SourceSlot& slot);

// The CSL item the fields of `slot` make, without an id: its kind's CSL type and every
// variable whose fields hold something other than their initial text (a URL still reading
// "http://" is no URL).
QJsonObject frameItem(const SourceSlot& slot);

// `whole` after the user changed field `fieldIndex` of `slot` (which holds the new text
// already): the one variable the field belongs to is made again from the frame's fields, and
// what the frame has no place for is kept. A first name's initial typed over a full given
// name keeps the name while its first letter stays the same; the date's parts beyond the
// frame's fields stay; every other variable is untouched.
QJsonObject withFieldEdit(QJsonObject whole, const SourceSlot& slot, int fieldIndex);

}  // namespace quillmere
