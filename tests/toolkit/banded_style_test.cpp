// Frames and scroll bars drawn a band at a time must look exactly as the style draws them
// whole.
#include "toolkit/banded_style.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QRect>
#include <QScrollBar>
#include <QString>

#include <vector>

namespace {

struct Frame {
    QSize size;
    QString title;
    // Opaque children: the frame's edges beside them are drawn as two runs a row.
    std::vector<QRect> children;
};

// Draws the box off screen with grab(). A null style leaves the application's own in force, which
// gives the picture to compare with. setStyle() takes no ownership, so a style passed in must
// outlive the box; the box owns its children.
QImage drawing(const Frame& frame, QStyle* style)
{
    QGroupBox box(frame.title);
    if (style)
        box.setStyle(style);
    box.resize(frame.size);
    for (const QRect& place : frame.children) {
        auto* child = new QWidget(&box);
        // A bare QWidget paints nothing of its own; filling its background makes it opaque, so Qt
        // leaves its area out of what the box has to paint.
        child->setAutoFillBackground(true);
        child->setGeometry(place);
    }
    return box.grab().toImage();
}

TEST(BandedStyle, DrawsEveryFrameAsTheStyleDoes)
{
    toolkit::BandedStyle banded(QApplication::style()->name());
    const QString caption = QStringLiteral("Current Source Preview");
    // The children cut the frame's rows into runs. In the box 513 wide, a child at 7 with width
    // 497 covers columns 7 to 503 and leaves 0 to 6 and 504 to 512; the pair at 7 and 260, each
    // 240 wide, leaves a third run between them, columns 247 to 259.
    const std::vector<Frame> frames = {
        {{113, 30}, {}, {}},
        {{113, 40}, QStringLiteral("Add"), {}},
        {{113, 41}, {}, {}},
        {{113, 95}, {}, {}},
        {{113, 96}, {}, {}},
        {{113, 191}, {}, {{7, 20, 97, 24}, {7, 60, 97, 24}}},
        {{513, 177}, QStringLiteral("Edit"), {{8, 18, 480, 80}}},
        {{513, 217}, caption, {{7, 7, 497, 168}}},
        {{513, 217}, caption, {{7, 7, 240, 168}, {260, 7, 240, 168}}},
        {{300, 400}, caption, {}},
    };
    for (const Frame& frame : frames) {
        SCOPED_TRACE(QStringLiteral("%1x%2 \"%3\", %4 children")
                         .arg(frame.size.width())
                         .arg(frame.size.height())
                         .arg(frame.title)
                         .arg(frame.children.size())
                         .toStdString());
        const QImage whole = drawing(frame, nullptr);
        const QImage inBands = drawing(frame, &banded);
        // grab() gives device pixels, so a display scale other than 1 stops the test here.
        ASSERT_EQ(whole.size(), frame.size);
        EXPECT_EQ(inBands, whole);
    }
}

// The range starts at 0, so a maximum of 0 leaves nothing to scroll.
struct Bar {
    Qt::Orientation orientation;
    int length;
    int maximum;
    int value;
    bool sliderDown;
};

QImage drawing(const Bar& shape, QStyle* style)
{
    QScrollBar bar(shape.orientation);
    if (style)
        bar.setStyle(style);
    bar.resize(shape.orientation == Qt::Vertical ? QSize(17, shape.length)
                                                 : QSize(shape.length, 17));
    // The range comes first because a value is clamped to the range in force: under the default 0
    // to 99, the value 999 would become 99.
    bar.setRange(0, shape.maximum);
    bar.setValue(shape.value);
    bar.setSliderDown(shape.sliderDown);
    return bar.grab().toImage();
}

TEST(BandedStyle, DrawsEveryScrollBarAsTheStyleDoes)
{
    toolkit::BandedStyle banded(QApplication::style()->name());
    const std::vector<Bar> bars = {
        {Qt::Vertical, 40, 3, 0, false},       {Qt::Vertical, 41, 3, 1, false},
        {Qt::Vertical, 96, 0, 0, false},       {Qt::Vertical, 152, 0, 0, false},
        {Qt::Vertical, 152, 3, 0, false},      {Qt::Vertical, 152, 3, 3, false},
        {Qt::Vertical, 152, 40, 17, false},    {Qt::Vertical, 152, 3, 1, true},
        {Qt::Vertical, 300, 1000, 999, false}, {Qt::Horizontal, 300, 3, 1, false},
    };
    for (const Bar& bar : bars) {
        SCOPED_TRACE(QStringLiteral("%1 %2 rows, 0..%3 at %4%5")
                         .arg(bar.orientation == Qt::Vertical ? u"vertical" : u"horizontal")
                         .arg(bar.length)
                         .arg(bar.maximum)
                         .arg(bar.value)
                         .arg(bar.sliderDown ? u", slider down" : u"")
                         .toStdString());
        EXPECT_EQ(drawing(bar, &banded), drawing(bar, nullptr));
    }
}

TEST(BandedStyle, BecomesTheApplicationStyleOverTheOneInUse)
{
    // Read before the call, which replaces what QApplication::style() returns. The drawing tests
    // take the plain style from there, so they come before this one.
    const QString inUse = QApplication::style()->name();
    toolkit::drawInBands();
    auto* style = dynamic_cast<toolkit::BandedStyle*>(QApplication::style());
    ASSERT_NE(style, nullptr);
    EXPECT_EQ(style->baseStyle()->name(), inUse);
}

}  // namespace
