#pragma once

#include <QByteArray>
#include <QStringView>

namespace toolkit {

// Appends `text` to RTF output as literal text: `\`, `{` and `}` as control symbols,
// printable ASCII as itself, control characters and the rest of Windows-1252 as \'hh, and
// every other UTF-16 unit as \uN (signed) with the fallback \'3f, a question mark.
void appendRtfText(QByteArray& out, QStringView text);

}  // namespace toolkit
