#include "text_box_cover.h"

#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPainter>
#include <QStyleOptionGroupBox>
#include <QTimer>

namespace toolkit {
namespace {

// Each rectangle of the repaint has to lie inside one visible text box. The box is found by
// a hit test at the rectangle's centre rather than by walking every descendant: a caret blink
// asks this twice a second, and a frame holds many more widgets than the few a hit passes.
// A rectangle under something that sits on top of a box, or spanning two boxes, reads as
// uncovered and is drawn in full.
bool onTextBoxes(QWidget& frame, const QRegion& dirty)
{
    if (dirty.isEmpty())
        return false;
    for (const QRect& rect : dirty) {
        QWidget* hit = frame.childAt(rect.center());
        while (hit && hit != &frame && !qobject_cast<QLineEdit*>(hit))
            hit = hit->parentWidget();
        if (!hit || hit == &frame)
            return false;
        if (!QRect(hit->mapTo(&frame, QPoint(0, 0)), hit->size()).contains(rect))
            return false;
    }
    return true;
}

// QGroupBox keeps the option it paints with to itself; a member pointer named through a
// subclass reaches it without a subclass of every frame.
struct GroupBoxOption : QGroupBox {
    static QStyleOptionGroupBox of(const QGroupBox& box)
    {
        QStyleOptionGroupBox option;
        (box.*(&GroupBoxOption::initStyleOption))(&option);
        return option;
    }
};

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
    const QStyleOptionGroupBox option = GroupBoxOption::of(box);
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
    // True when the repaint was served from the copy.
    bool paint(const QRegion& dirty)
    {
        if (!onTextBoxes(*m_frame, dirty)) {
            // Whatever changed (a title, a state) shows in this full drawing; the copy is
            // taken again from the next repaint on.
            m_drawing = QImage();
            return false;
        }
        if (m_drawing.isNull()) {
            // Taken after this repaint, outside any paint event.
            if (!m_pending) {
                m_pending = true;
                QTimer::singleShot(0, this, [this] { takeDrawing(); });
            }
            return false;
        }
        QPainter painter(m_frame);
        painter.setClipRegion(dirty);
        painter.drawImage(QPoint(0, 0), m_drawing);
        return true;
    }

    // The frame's own drawing, without its children or anything beneath it.
    void takeDrawing()
    {
        m_pending = false;
        m_drawing = groupBoxDrawing(*m_frame);
    }

    QGroupBox* m_frame;
    QImage m_drawing;
    bool m_pending = false;
};

}  // namespace

void skipPaintsUnderTextBoxes(QGroupBox* frame)
{
    frame->installEventFilter(new FrameDrawingCopy(frame));
}

}  // namespace toolkit
