#include "frame_band_style.h"

#include <QApplication>
#include <QPainter>
#include <QStyleOption>

namespace toolkit {
namespace {

// At two runs a row, 40 rows stay under the 96 runs at which the painter shares out a fill.
constexpr int kBandRows = 40;

}  // namespace

FrameBandStyle::FrameBandStyle(const QString& baseStyleKey)
    : QProxyStyle(baseStyleKey)
{
}

void FrameBandStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                   QPainter* painter, const QWidget* widget) const
{
    const QRect frame = option->rect;
    if (element != PE_FrameGroupBox || frame.height() <= kBandRows) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    for (int top = frame.top(); top <= frame.bottom(); top += kBandRows) {
        painter->save();
        painter->setClipRect(QRect(frame.left(), top, frame.width(), kBandRows), Qt::IntersectClip);
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        painter->restore();
    }
}

void drawFramesInBands()
{
    QApplication::setStyle(new FrameBandStyle(QApplication::style()->name()));
}

}  // namespace toolkit
