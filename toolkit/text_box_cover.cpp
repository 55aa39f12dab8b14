#include "text_box_cover.h"

#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPainter>
#include <QStyleOptionFrame>
#include <QStyleOptionGroupBox>
#include <QTransform>

#include <algorithm>
#include <deque>

namespace toolkit {
namespace {

// A widget keeps the option it paints with to itself; a member pointer named through a
// subclass reaches it without a subclass of every widget.
template <typename Widget, typename Option>
struct StyleOptionOf : Widget {
    static Option of(const Widget& widget)
    {
        Option option;
        (widget.*(&StyleOptionOf::initStyleOption))(&option);
        return option;
    }
};

// Where a text box's panel, which its paint event draws first, leaves nothing of what lies
// beneath showing: found by drawing the panel alone, once for each size and look of box.
class OpaquePanels {
public:
    bool hides(const QLineEdit& box, const QRect& rect)
    {
        const qreal ratio = box.devicePixelRatioF();
        const QPalette& palette = box.palette();
        const Look look{.size = box.size(),
                        .ratio = ratio,
                        .palette = palette.cacheKey(),
                        .group = palette.currentColorGroup(),
                        .frame = box.hasFrame(),
                        .focus = box.hasFocus(),
                        .style = box.style()};
        auto known = std::find_if(m_panels.begin(), m_panels.end(),
                                  [&](const Panel& panel) { return panel.look == look; });
        if (known == m_panels.end()) {
            if (m_panels.size() == kMostLooks)
                m_panels.pop_front();
            m_panels.push_back({look, opaquePart(box)});
            known = std::prev(m_panels.end());
        }
        const QRect inDevice =
            QTransform::fromScale(ratio, ratio).mapRect(QRectF(rect)).toAlignedRect();
        return (QRegion(inDevice) - known->opaque).isEmpty();
    }

private:
    struct Look {
        QSize size;
        qreal ratio;
        qint64 palette;
        QPalette::ColorGroup group;
        bool frame;
        bool focus;
        const QStyle* style;
        friend bool operator==(const Look&, const Look&) = default;
    };
    struct Panel {
        Look look;
        QRegion opaque;  // in device pixels
    };
    // A window's text boxes come in a few sizes; a box that keeps changing its look would
    // otherwise keep adding.
    static constexpr std::size_t kMostLooks = 16;

    static QRegion opaquePart(const QLineEdit& box)
    {
        const qreal ratio = box.devicePixelRatioF();
        QImage panel(box.size() * ratio, QImage::Format_ARGB32_Premultiplied);
        panel.setDevicePixelRatio(ratio);
        panel.fill(Qt::transparent);
        QPainter painter(&panel);
        const auto option = StyleOptionOf<QLineEdit, QStyleOptionFrame>::of(box);
        box.style()->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter, &box);
        painter.end();
        QRegion opaque;
        for (int y = 0; y < panel.height(); ++y) {
            const auto* pixels = reinterpret_cast<const QRgb*>(panel.constScanLine(y));
            int x = 0;
            while (x < panel.width()) {
                while (x < panel.width() && qAlpha(pixels[x]) != 255)
                    ++x;
                const int start = x;
                while (x < panel.width() && qAlpha(pixels[x]) == 255)
                    ++x;
                if (x > start)
                    opaque += QRect(start, y, x - start, 1);
            }
        }
        return opaque;
    }

    std::deque<Panel> m_panels;
};

enum class Cover {
    None,  // some of the repaint shows the frame beside its text boxes
    TextBoxes,  // the repaint lies on text boxes, whose corners let the frame through
    TextBoxInteriors,  // the text boxes paint over every pixel of it (a caret blink)
};

// Each rectangle of the repaint has to lie inside one visible text box. The box is found by
// a hit test at the rectangle's centre rather than by walking every descendant: a caret blink
// asks this twice a second, and a frame holds many more widgets than the few a hit passes.
// A rectangle under something that sits on top of a box, or spanning two boxes, reads as
// uncovered and is drawn in full.
Cover coverOf(QWidget& frame, const QRegion& dirty, OpaquePanels& panels)
{
    if (dirty.isEmpty())
        return Cover::None;
    Cover cover = Cover::TextBoxInteriors;
    for (const QRect& rect : dirty) {
        QWidget* hit = frame.childAt(rect.center());
        while (hit && hit != &frame && !qobject_cast<QLineEdit*>(hit))
            hit = hit->parentWidget();
        if (!hit || hit == &frame)
            return Cover::None;
        const QPoint corner = hit->mapTo(&frame, QPoint(0, 0));
        if (!QRect(corner, hit->size()).contains(rect))
            return Cover::None;
        if (cover == Cover::TextBoxInteriors
            && !panels.hides(*static_cast<QLineEdit*>(hit), rect.translated(-corner)))
            cover = Cover::TextBoxes;
    }
    return cover;
}

// What the box's own paint event draws: its outline and title as the style draws them, with
// the pen, brush and font a painter on the box would start with, at the box's resolution.
// Drawn here rather than by QWidget::render, which first delivers every resize event still
// pending in the window, menus never opened among them, and lays out all their text.
QImage groupBoxDrawing(const QGroupBox& box)
{
    const qreal ratio = box.devicePixelRatioF();
    QImage drawing(box.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    drawing.setDevicePixelRatio(ratio);
    drawing.setDotsPerMeterX(qRound(box.logicalDpiX() / 0.0254));
    drawing.setDotsPerMeterY(qRound(box.logicalDpiY() / 0.0254));
    drawing.fill(Qt::transparent);
    QPainter painter(&drawing);
    const QPalette& palette = box.palette();
    painter.setPen(QPen(palette.brush(box.foregroundRole()), 1));
    painter.setBackground(palette.brush(box.backgroundRole()));
    painter.setFont(box.font());
    painter.setLayoutDirection(box.layoutDirection());
    const auto option = StyleOptionOf<QGroupBox, QStyleOptionGroupBox>::of(box);
    box.style()->drawComplexControl(QStyle::CC_GroupBox, &option, &painter, &box);
    return drawing;
}

class FrameDrawingCopy final : public QObject {
public:
    explicit FrameDrawingCopy(QGroupBox* frame)
        : QObject(frame)
        , m_frame(frame)
    {
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::Paint:
            return paint(static_cast<QPaintEvent*>(event)->region());
        case QEvent::Resize:
        case QEvent::PaletteChange:
        case QEvent::FontChange:
        case QEvent::StyleChange:
        case QEvent::EnabledChange:
        case QEvent::LayoutDirectionChange:
            m_drawing = QImage();
            break;
        default:
            break;
        }
        return false;
    }

private:
    // True when the repaint was served from the copy, or needs nothing of the frame.
    bool paint(const QRegion& dirty)
    {
        const Cover cover = coverOf(*m_frame, dirty, m_panels);
        if (cover == Cover::None) {
            // Whatever changed (a title, a state) shows in this full drawing; the copy is
            // taken again from the next repaint on.
            m_drawing = QImage();
            return false;
        }
        // Whatever the frame drew there, the text boxes paint over it.
        if (cover == Cover::TextBoxInteriors)
            return true;
        // Drawn into an image of its own, the frame's drawing can be taken during its paint.
        if (m_drawing.isNull())
            m_drawing = groupBoxDrawing(*m_frame);
        QPainter painter(m_frame);
        painter.setClipRegion(dirty);
        painter.drawImage(QPoint(0, 0), m_drawing);
        return true;
    }

    QGroupBox* m_frame;
    QImage m_drawing;
    OpaquePanels m_panels;
};

}  // namespace

void skipPaintsUnderTextBoxes(QGroupBox* frame)
{
    frame->installEventFilter(new FrameDrawingCopy(frame));
}

}  // namespace toolkit
