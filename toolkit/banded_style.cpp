#include "banded_style.h"

#include <QApplication>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QRegion>
#include <QStyleOption>

#include <algorithm>
#include <vector>

namespace toolkit {
namespace {

// The most runs the painter fills on its own thread; a run is a row's stretch of pixels.
constexpr int kMostRuns = 95;
// At two runs a row, 40 rows stay under that.
constexpr int kBandRows = 40;

// `area` cut into bands of `rows` rows, top to bottom; the last may be shorter.
std::vector<QRect> bandsOf(const QRect& area, int rows = kBandRows)
{
    std::vector<QRect> bands;
    for (int top = area.top(); top <= area.bottom(); top += rows)
        bands.push_back(area & QRect(area.left(), top, area.width(), rows));
    return bands;
}

// The most runs into which the widget's region cuts a row of `area`: a row beside an opaque
// child, which the region leaves out, is two runs or more. QRegion keeps its rectangles in
// bands of rows, so a row has as many runs as its band has rectangles. A clip of the
// painter's own is not looked into; it is taken to cut a row in two.
int mostRunsInARow(const QPainter& painter, const QRect& area)
{
    if (painter.hasClipping())
        return 2;
    const QRegion region = painter.paintEngine()->systemClip();
    if (region.isEmpty())
        return 1;
    const QTransform toDevice = painter.deviceTransform();
    const QRegion inArea = region & area.translated(int(toDevice.dx()), int(toDevice.dy()));
    int most = 1;
    int inBand = 0;
    int bandTop = 0;
    for (const QRect& rectangle : inArea) {
        if (inBand == 0 || rectangle.top() != bandTop) {
            bandTop = rectangle.top();
            inBand = 0;
        }
        most = std::max(most, ++inBand);
    }
    return most;
}

// Bands join without a seam only at one device pixel to the pixel, with nothing but a
// whole-pixel shift between the painter and its device.
bool bandsJoinExactly(const QPainter& painter)
{
    const QTransform toDevice = painter.deviceTransform();
    return painter.device()->devicePixelRatioF() == 1.0
           && toDevice.type() <= QTransform::TxTranslate && toDevice.dx() == qRound(toDevice.dx())
           && toDevice.dy() == qRound(toDevice.dy()) && painter.opacity() == 1.0
           && painter.compositionMode() == QPainter::CompositionMode_SourceOver;
}

// The band images take the format of the picture being drawn, so that copying converts
// nothing.
QImage::Format bandFormat(const QPainter& painter)
{
    const QPaintDevice* target = painter.paintEngine()->paintDevice();
    if (target && target->devType() == QInternal::Image)
        return static_cast<const QImage*>(target)->format();
    return QImage::Format_ARGB32_Premultiplied;
}

}  // namespace

BandedStyle::BandedStyle(const QString& baseStyleKey)
    : QProxyStyle(baseStyleKey)
{
}

void BandedStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                QPainter* painter, const QWidget* widget) const
{
    const QRect frame = option->rect;
    const int rows = element == PE_FrameGroupBox && bandsJoinExactly(*painter)
                         ? std::max(1, kMostRuns / mostRunsInARow(*painter, frame))
                         : 0;
    if (rows == 0 || frame.height() <= rows) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    for (const QRect& band : bandsOf(frame, rows)) {
        painter->save();
        painter->setClipRect(band, Qt::IntersectClip);
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        painter->restore();
    }
}

void BandedStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                     QPainter* painter, const QWidget* widget) const
{
    const QRect bar = option->rect;
    const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(option);
    if (control != CC_ScrollBar || !slider || slider->orientation != Qt::Vertical
        || bar.height() <= kBandRows || !bandsJoinExactly(*painter)) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    // A scroll bar's gradients and lines come out differently under a clip that cuts through
    // them, so each band is drawn whole into an image of its own rows, then copied.
    const QImage::Format format = bandFormat(*painter);
    for (const QRect& rows : bandsOf(bar)) {
        QImage band(rows.size(), format);
        band.fill(Qt::transparent);
        {
            QPainter bandPainter(&band);
            // What the widget's painter started with, for whatever the style leaves as it is.
            bandPainter.setPen(painter->pen());
            bandPainter.setBrush(painter->brush());
            bandPainter.setFont(painter->font());
            bandPainter.setBackground(painter->background());
            bandPainter.setLayoutDirection(painter->layoutDirection());
            bandPainter.setRenderHints(painter->renderHints());
            bandPainter.translate(-rows.topLeft());
            bandPainter.setBrushOrigin(painter->brushOrigin());
            QProxyStyle::drawComplexControl(control, option, &bandPainter, widget);
        }
        painter->drawImage(rows.topLeft(), band);
    }
}

void drawInBands() { QApplication::setStyle(new BandedStyle(QApplication::style()->name())); }

}  // namespace toolkit
