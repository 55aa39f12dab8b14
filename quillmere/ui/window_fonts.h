#pragma once

#include <QFont>

namespace quillmere {

// The window's default face, MS Sans Serif 8.25 pt; where it is missing, a metric-alike
// sans serif stands in so the twip-placed texts still fit their controls.
QFont windowFont(double pointSize = 8.25, bool bold = false);

}  // namespace quillmere
