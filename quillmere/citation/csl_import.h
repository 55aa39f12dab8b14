#pragma once

#include "quillmere/document/source_catalogue.h"

#include <QJsonObject>
#include <QStringList>

#include <optional>

namespace quillmere {

class SourceSlot;

// The kind that fits a CSL item best: among the kinds of its type, the one that keeps most of
// the item's variables (a fixed mark such as the CD-ROM medium counts only where it matches);
// on a tie the lower kind code. Nothing when no kind takes the item's type.
std::optional<SourceKind> kindForItem(const QJsonObject& item);

// Puts the item's variables into the fields of `slot`, whose kind is the one chosen for it.
// Texts go through the slot, so a first name becomes its initial where the field holds one.
// Gives a note for everything of the item that the slot could take only in part.
QStringList fillSlot(const QJsonObject& item, SourceSlot& slot);

}  // namespace quillmere
