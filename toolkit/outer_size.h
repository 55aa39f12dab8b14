#pragma once

#include <Qt>

#include <optional>

class QWidget;

namespace toolkit {

// X11 keeps window sizes in 16 bits; anything beyond this is refused rather than handed on.
inline constexpr int kLargestExtentPixels = 32767;

// A size in pixels, possibly with a fraction, as whole pixels (half away from zero). Nothing
// when the window system would refuse it: negative, not a number, or beyond the largest.
std::optional<int> wholePixels(double pixels);

// Sets one outer extent of a top-level window in twips, the frame and caption included. The
// window keeps that outer size when the window manager adds or changes its frame later, and
// the user cannot resize it. False, and nothing changed, when the size is refused.
bool setOuterExtentTwips(QWidget* window, Qt::Orientation orientation, double twips);

// Sets one extent of a control in pixels. False, and nothing changed, when refused.
bool setExtentPixels(QWidget* control, Qt::Orientation orientation, double pixels);

}  // namespace toolkit
