#pragma once

#include <QProxyStyle>

namespace toolkit {

// The application's style, with one change of method and none of look: a group box's frame
// and a vertical scroll bar are drawn a band of rows at a time. Qt's raster painter hands any
// fill of 96 runs or more (a run is a row's stretch of pixels; an edge beside a child has
// two a row) to its pool of threads and waits for them, and for a frame's thin edges or a
// scroll bar's groove, waking those threads costs more than the drawing; on the window's
// first frame it means starting them. The bands are short enough that each fill stays on
// the painting thread, and every pixel comes out as the style alone would draw it. At
// other scales than one device pixel to the pixel, the style draws as it always does.
class BandedStyle final : public QProxyStyle {
public:
    explicit BandedStyle(const QString& baseStyleKey);

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override;
};

// Wraps the application's style, once QApplication exists and before any window is built.
void drawInBands();

}  // namespace toolkit
