#pragma once

#include <QJsonObject>
#include <QString>

namespace quillmere {

class SourceSlot;

// The CSL-JSON item of one source: its CSL type, the given id and every variable whose
// fields hold something other than their initial text (a URL still reading "http://" is no
// URL).
QJsonObject cslItem(const SourceSlot& slot, const QString& id);

}  // namespace quillmere
