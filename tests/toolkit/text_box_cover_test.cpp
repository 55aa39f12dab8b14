// Repaints under text boxes copied from a group box's earlier drawing must leave on screen
// exactly what a full drawing of the window would.
#include "toolkit/text_box_cover.h"

#include "support/wait_until.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QScreen>
#include <QTest>

namespace {

class TextBoxCoverTest : public ::testing::Test {
protected:
    TextBoxCoverTest()
    {
        // A caret that never blinks keeps the two pictures of one moment alike.
        QApplication::setCursorFlashTime(0);
        window.resize(420, 200);
        outer->setGeometry(10, 10, 400, 180);
        inner->setGeometry(8, 20, 380, 150);
        first->setGeometry(10, 24, 200, 19);
        second->setGeometry(220, 24, 150, 19);
        toolkit::skipPaintsUnderTextBoxes(outer);
        toolkit::skipPaintsUnderTextBoxes(inner);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        first->setFocus();
        QApplication::processEvents();
    }
    ~TextBoxCoverTest() override { QApplication::setCursorFlashTime(1000); }

    void type(const QString& text)
    {
        for (const QChar c : text) {
            QTest::keyClick(first, c.toLatin1());
            QApplication::processEvents();
        }
    }

    // What the window shows now against a drawing of all of it afresh.
    bool screenIsFullDrawing()
    {
        const QImage shown = window.screen()->grabWindow(window.winId()).toImage();
        const QImage drawn = window.grab().toImage();
        return shown.convertToFormat(QImage::Format_RGB32)
               == drawn.convertToFormat(QImage::Format_RGB32);
    }
    void expectScreenAsFullDrawing() { EXPECT_TRUE(screenIsFullDrawing()); }

    // Lets the caret blink in the first box a few times: each blink repaints only the few
    // pixels around the caret. The screen is then compared at a moment between two blinks.
    void blinkAndCompare()
    {
        // A caret blinks only in the active window.
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        PaintCount paints;
        first->installEventFilter(&paints);
        QApplication::setCursorFlashTime(40);
        first->clearFocus();
        first->setFocus();
        ASSERT_TRUE(waitUntil([&] { return paints.count >= 8; }));
        EXPECT_TRUE(waitUntil([&] { return screenIsFullDrawing(); }));
    }

    struct PaintCount : QObject {
        bool eventFilter(QObject*, QEvent* event) override
        {
            count += event->type() == QEvent::Paint;
            return false;
        }
        int count = 0;
    };

    QWidget window;
    QGroupBox* outer = new QGroupBox(QStringLiteral("Edit"), &window);
    QGroupBox* inner = new QGroupBox(QStringLiteral("(Book Source)"), outer);
    QLineEdit* first = new QLineEdit(inner);
    QLineEdit* second = new QLineEdit(inner);
};

TEST_F(TextBoxCoverTest, TypingLeavesTheSamePixelsAsAFullDrawing)
{
    type(QStringLiteral("Miller"));  // the first keys draw in full and take the copies
    expectScreenAsFullDrawing();
    QTest::keyClick(first, Qt::Key_Backspace);
    QApplication::processEvents();
    expectScreenAsFullDrawing();
}

TEST_F(TextBoxCoverTest, AFrameChangedInSizeOrTitleIsCopiedAfresh)
{
    type(QStringLiteral("ab"));
    inner->setTitle(QString());  // no title: the outline moves up
    inner->setGeometry(4, 16, 300, 120);
    QApplication::processEvents();
    type(QStringLiteral("cdef"));
    expectScreenAsFullDrawing();
}

TEST_F(TextBoxCoverTest, ABlinkingCaretLeavesTheSamePixelsAsAFullDrawing)
{
    type(QStringLiteral("Miller"));
    blinkAndCompare();
}

// A box whose base lets the frame through needs the frame's pixels under the caret too.
TEST_F(TextBoxCoverTest, ABoxThatLetsTheFrameThroughStillShowsItUnderTheCaret)
{
    QPalette seeThrough = first->palette();
    seeThrough.setColor(QPalette::Base, QColor(255, 255, 255, 96));
    first->setPalette(seeThrough);
    type(QStringLiteral("Miller"));
    blinkAndCompare();
}

}  // namespace
