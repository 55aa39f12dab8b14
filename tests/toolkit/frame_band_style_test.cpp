// Frames drawn a band at a time must look exactly as the style draws them whole.
#include "toolkit/frame_band_style.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QRect>
#include <QString>

#include <vector>

namespace {

struct Frame {
    QSize size;
    QString title;
    // Opaque children: the frame's edges beside them are drawn as two runs a row.
    std::vector<QRect> children;
};

// grab() renders the box and its children without showing a window. With no style given the box
// follows the application's style, so one function makes both pictures and only the style differs
// between them.
QImage drawing(const Frame& frame, QStyle* style)
{
    QGroupBox box(frame.title);
    if (style)
        box.setStyle(style);
    box.resize(frame.size);
    for (const QRect& place : frame.children) {
        auto* child = new QWidget(&box);
        child->setAutoFillBackground(true);
        child->setGeometry(place);
    }
    return box.grab().toImage();
}

TEST(FrameBandStyle, DrawsEveryFrameAsTheStyleDoes)
{
    // Built on the name of the style in use, so both pictures come from the same base style.
    toolkit::FrameBandStyle banded(QApplication::style()->name());
    const QString caption = QStringLiteral("Current Source Preview");
    // Heights 40 and 41, and 95 and 96, differ by one row. In the box 191 high the children cover
    // rows 20 to 43 and 60 to 83, columns 7 to 103 of 113, so rows with and without a child
    // between the edges alternate down the frame.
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
        ASSERT_EQ(whole.size(), frame.size);
        EXPECT_EQ(inBands, whole);
    }
}

TEST(FrameBandStyle, BecomesTheApplicationStyleOverTheOneInUse)
{
    // The name has to be taken before the application style is replaced, or there would be nothing
    // to compare the base style with.
    const QString inUse = QApplication::style()->name();
    toolkit::drawFramesInBands();
    auto* style = dynamic_cast<toolkit::FrameBandStyle*>(QApplication::style());
    ASSERT_NE(style, nullptr);
    EXPECT_EQ(style->baseStyle()->name(), inUse);
}

}  // namespace
