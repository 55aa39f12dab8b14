#include "banded_style.h"

#include <QApplication>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QStyleOption>

#include <vector>

namespace toolkit {
namespace {

// At two runs a row, 40 rows stay under the 96 runs at which the painter shares out a fill.
constexpr int kBandRows = 40;

// `area` cut into bands of kBandRows rows, top to bottom; the last may be shorter.
std::vector<QRect> bandsOf(const QRect& area)
{
    std::vector<QRect> bands;
    for (int top = area.top(); top <= area.bottom(); top += kBandRows)
        bands.push_back(area & QRect(area.left(), top, area.width(), kBandRows));
    return bands;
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
    if (element != PE_FrameGroupBox || frame.height() <= kBandRows || !bandsJoinExactly(*painter)) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    for (const QRect& band : bandsOf(frame)) {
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
