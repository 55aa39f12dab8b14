#pragma once

#include <QByteArrayView>
#include <QtGlobal>

namespace quillmere {

// CRC-32 as zip and PNG compute it.
quint32 crc32(QByteArrayView bytes);

}  // namespace quillmere
