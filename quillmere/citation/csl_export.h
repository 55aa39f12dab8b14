#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

#include <optional>

namespace quillmere {

class BibliographyDocument;
class SourceSlot;

// The CSL-JSON item of one source: its CSL type, the given id and every variable whose
// fields hold something other than their initial text (a URL still reading "http://" is no
// URL).
QJsonObject cslItem(const SourceSlot& slot, const QString& id);

// The item of the source at `position`, its id "source" and the position's number, which stays
// put when a list is sorted or cut to one; nothing when the position holds no source.
std::optional<QJsonObject> cslItemAt(const BibliographyDocument& document, int position);
// Every source of the document, in position order.
QJsonArray cslItems(const BibliographyDocument& document);

}  // namespace quillmere
