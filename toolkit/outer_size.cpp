/*
 * Turns requested sizes into whole pixels and fixes windows and controls to them. A control is
 * simply given a fixed width or height; a top-level window gets one OuterSizeKeeper, which holds
 * the wanted outer size and works out the client area again on later show, move and resize events.
 */
#include "outer_size.h"

#include "twips.h"

#include <QEvent>
#include <QWidget>

#include <cmath>

namespace toolkit {
namespace {

// Width and height that the frame adds around the client area: a client of 400x300 in a frame of
// 404x332 gives 4x32.
QSize frameExtra(const QWidget* window)
{
    return window->frameGeometry().size() - window->geometry().size();
}

// Remembers the outer size a window should have and fits its client area to it whenever the
// frame may have changed: the window manager adds its border only once the window is shown.
class OuterSizeKeeper final : public QObject {
public:
    static inline const QString kName = QStringLiteral("OuterSizeKeeper");

    // Starts from the present outer size, so that setting one extent leaves the other as it is.
    // The window is the parent and deletes the keeper.
    explicit OuterSizeKeeper(QWidget* window)
        : QObject(window)
        , m_window(window)
        , m_outer(window->frameGeometry().size())
    {
        setObjectName(kName);
        window->installEventFilter(this);
    }

    static OuterSizeKeeper* of(QWidget* window)
    {
        // Found by name: qobject_cast needs a meta-object, which this helper does not have.
        QObject* existing = window->findChild<QObject*>(kName, Qt::FindDirectChildrenOnly);
        // A null `existing` casts to null too, so a window's first call creates the keeper and
        // later calls find it, with both extents remembered.
        if (auto* keeper = dynamic_cast<OuterSizeKeeper*>(existing))
            return keeper;
        return new OuterSizeKeeper(window);
    }

    void setExtent(Qt::Orientation orientation, int pixels)
    {
        (orientation == Qt::Horizontal ? m_outer.rwidth() : m_outer.rheight()) = pixels;
        fit();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_window) {
            switch (event->type()) {
            case QEvent::Show:
            case QEvent::Move:
            case QEvent::Resize:
                fit();
                break;
            default:
                break;
            }
        }
        // The base returns false, so the window still handles the event itself.
        return QObject::eventFilter(watched, event);
    }

private:
    void fit()
    {
        // An outer size of 500x400 less a frame of 4x32 gives 496x368. An outer height of 10 would
        // give -22 and is raised to 0.
        const QSize client = (m_outer - frameExtra(m_window)).expandedTo(QSize(0, 0));
        // setFixedSize() can cause another Resize, which comes back here through the filter; the
        // comparison ends that circle.
        if (m_window->minimumSize() != client || m_window->maximumSize() != client)
            m_window->setFixedSize(client);
    }

    QWidget* m_window;
    QSize m_outer;
};

}  // namespace

std::optional<int> wholePixels(double pixels)
{
    // NaN would pass both comparisons, so isfinite() is needed. The range is tested before
    // rounding: 2.5 becomes 3, but -0.2 and 32767.4 are refused.
    if (!std::isfinite(pixels) || pixels < 0 || pixels > kLargestExtentPixels)
        return std::nullopt;
    return int(std::lround(pixels));
}

bool setOuterExtentTwips(QWidget* window, Qt::Orientation orientation, double twips)
{
    // Checked before of(), so a refused size does not even create a keeper.
    const std::optional<int> pixels = wholePixels(twips / kTwipsPerPixel);
    if (!pixels)
        return false;
    OuterSizeKeeper::of(window)->setExtent(orientation, *pixels);
    return true;
}

bool setExtentPixels(QWidget* control, Qt::Orientation orientation, double pixels)
{
    const std::optional<int> whole = wholePixels(pixels);
    if (!whole)
        return false;
    if (orientation == Qt::Horizontal)
        control->setFixedWidth(*whole);
    else
        control->setFixedHeight(*whole);
    return true;
}

}  // namespace toolkit
