#pragma once

#include <QJsonObject>
#include <QString>

namespace quillmere {
class SourceSlot;
}

namespace qmf {

// The CSL-JSON item of one source: its CSL type, the given id and every variable whose
// fields hold something other than their initial text (a URL still reading "http://" is no
// URL). An empty object for a kind code outside 1..10.
QJsonObject cslItem(int kindCode, const quillmere::SourceSlot& slot, const QString& id);

}  // namespace qmf
