#include "banner_server.h"
#include "support/printers.h"
#include "support/wait_until.h"
#include "vistrel/advertisement_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTimer>
#include <QWebEngineView>

namespace {

using namespace std::chrono_literals;
using vistrel::AdvertisementWindow;

class AdvertisementWindowTest : public ::testing::Test {
protected:
    void serveSizes(const QByteArray& height, const QByteArray& width)
    {
        server.serve(QStringLiteral("/banners/height.htm"), height);
        server.serve(QStringLiteral("/banners/width.htm"), width);
    }

    QUrl base() const { return QUrl(server.baseUrl()); }

    BannerServer server;
};

TEST_F(AdvertisementWindowTest, SizesTheFrameAndTheBrowserFromTheTwoPages)
{
    serveSizes("60", "468");
    AdvertisementWindow window(base());
    EXPECT_EQ(window.load(), std::nullopt);

    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Advertisement"));
    EXPECT_EQ(window.frameGeometry().size(), QSize(456, 68));
    EXPECT_EQ(window.minimumSize(), window.maximumSize());  // the user cannot resize it
    const auto* browser = window.findChild<QWebEngineView*>(QStringLiteral("WebBrowser1"));
    ASSERT_NE(browser, nullptr);
    EXPECT_EQ(browser->geometry(), QRect(0, 0, 468, 60));
    EXPECT_EQ(browser->url().path(), QStringLiteral("/banners/VistrelQM.htm"));
    EXPECT_EQ(window.findChild<QLineEdit*>(QStringLiteral("Text1"))->text(), QStringLiteral("468"));
    EXPECT_EQ(server.requests.mid(0, 1), QStringList{QStringLiteral("/banners/height.htm")});
    EXPECT_TRUE(server.requests.contains(QStringLiteral("/banners/width.htm")));

    const auto* timer = window.findChild<QTimer*>(QStringLiteral("Timer1"));
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->interval(), 5000);
    EXPECT_TRUE(timer->isActive());
    QMetaObject::invokeMethod(const_cast<QTimer*>(timer), "timeout");
    EXPECT_TRUE(window.isVisible());
}

TEST_F(AdvertisementWindowTest, AFractionalHeightIsRoundedByTheWindow)
{
    serveSizes("60.5", "469.5");
    AdvertisementWindow window(base());
    ASSERT_EQ(window.load(), std::nullopt);
    // 1028.5 twips are 68.57 pixels; 60.5 pixels round away from zero.
    EXPECT_EQ(window.frameGeometry().size(), QSize(458, 69));
    EXPECT_EQ(window.findChild<QWebEngineView*>()->size(), QSize(470, 61));
}

TEST_F(AdvertisementWindowTest, ATickDuringStartUpWaitsForItsEnd)
{
    server.serve(QStringLiteral("/banners/height.htm"),
                 {200, "60.000", "text/plain", BannerServer::Delivery::Trickle});
    server.serve(QStringLiteral("/banners/width.htm"), QByteArray("468"));
    AdvertisementWindow window(base());
    auto* timer = window.findChild<QTimer*>(QStringLiteral("Timer1"));
    timer->setInterval(50);  // several ticks fall inside the trickled fetch

    bool visibleWhileLoading = false;
    QTimer probe;
    QObject::connect(&probe, &QTimer::timeout, &window,
                     [&] { visibleWhileLoading |= window.isVisible(); });
    probe.start(20);
    ASSERT_EQ(window.load(), std::nullopt);
    probe.stop();

    EXPECT_FALSE(visibleWhileLoading);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.frameGeometry().size(), QSize(456, 68));
}

TEST_F(AdvertisementWindowTest, AFailedStartUpNamesThePageAndNeverShowsTheWindow)
{
    const struct {
        QByteArray height;
        QByteArray width;
        QString report;
    } cases[] = {
        {"60", "abc",
         QStringLiteral("the width page holds no number: \"abc\" (%1/banners/width.htm)")},
        {"60", "2185", QStringLiteral("the width \"2185\" overflows the window width")},
        {"", "468",
         QStringLiteral("the height page holds no number: \"\" (%1/banners/height.htm)")},
        {"60", "5", QStringLiteral("the window system refuses an outer width of -105 twips")},
        {"-1", "468", QStringLiteral("the window system refuses an outer height of -17 twips")},
        // Sizes that round to no pixel at all: such a window could be neither seen nor closed.
        {"60", "12", QStringLiteral("the window system refuses an outer width of 0 twips")},
        {"0", "468", QStringLiteral("the window system refuses an outer height of 0 twips")},
        {"0.4", "468", QStringLiteral("the window system refuses an outer height of 6.8 twips")},
        {"0.45", "468",
         QStringLiteral("the window system refuses a browser height of 0.45 pixels")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.height.toStdString() + " x " + c.width.toStdString());
        serveSizes(c.height, c.width);
        AdvertisementWindow window(base());
        const std::optional<QString> report = window.load();
        ASSERT_TRUE(report.has_value());
        const QString expected =
            c.report.contains(u'%') ? c.report.arg(server.baseUrl()) : c.report;
        EXPECT_TRUE(report->startsWith(expected)) << report->toStdString();
        QMetaObject::invokeMethod(window.findChild<QTimer*>(QStringLiteral("Timer1")), "timeout");
        EXPECT_FALSE(window.isVisible());
    }
}

TEST_F(AdvertisementWindowTest, TheBannerPageCannotOpenWindows)
{
    serveSizes("60", "468");
    server.serve(QStringLiteral("/banners/VistrelQM.htm"),
                 {200,
                  "<html><body><a id='l' href='/banners/linked.htm' target='_blank'>x</a><script>"
                  "window.open('/banners/popup.htm'); document.getElementById('l').click();"
                  "</script></body></html>",
                  "text/html"});
    AdvertisementWindow window(base());
    auto* browser = window.findChild<QWebEngineView*>(QStringLiteral("WebBrowser1"));
    QSignalSpy loaded(browser, &QWebEngineView::loadFinished);
    ASSERT_EQ(window.load(), std::nullopt);
    window.show();
    ASSERT_TRUE(loaded.wait(20'000) || !loaded.isEmpty());
    EXPECT_TRUE(loaded.constFirst().constFirst().toBool());
    // The page's script has run by now; a window it opened would ask for its page within
    // this time.
    constexpr auto kNoWindowOpensFor = 500ms;
    const auto stayedPut = [&] {
        return !server.requests.contains(QStringLiteral("/banners/popup.htm"))
               && !server.requests.contains(QStringLiteral("/banners/linked.htm"))
               && browser->url().path() == QStringLiteral("/banners/VistrelQM.htm");
    };
    EXPECT_TRUE(holdsFor(stayedPut, kNoWindowOpensFor)) << server.requests.join(u' ').toStdString();
    EXPECT_FALSE(server.requests.contains(QStringLiteral("/banners/popup.htm")));
    EXPECT_FALSE(server.requests.contains(QStringLiteral("/banners/linked.htm")));
    EXPECT_EQ(browser->url().path(), QStringLiteral("/banners/VistrelQM.htm"));
}

// A dialog of the banner page's would wait for an answer that nobody can give while the window
// is hidden. One that comes up is noted and closed, so that a test ends either way.
class DialogWatch {
public:
    DialogWatch()
    {
        QObject::connect(&m_poll, &QTimer::timeout, &m_poll, [this] {
            if (QWidget* dialog = QApplication::activeModalWidget()) {
                titles << dialog->windowTitle();
                dialog->close();
            }
        });
        m_poll.start(50);
    }

    QStringList titles;

private:
    QTimer m_poll;
};

TEST_F(AdvertisementWindowTest, TheBannerPageAsksNothingAndStartUpGoesOn)
{
    // The height page waits until the banner page has asked its questions, so that they come
    // while start-up is waiting for a size.
    serveSizes("60", "468");
    server.holdUntil(QStringLiteral("/banners/height.htm"), QStringLiteral("/banners/answered"));
    server.serve(QStringLiteral("/banners/VistrelQM.htm"),
                 {200,
                  "<html><body><script>"
                  "alert('a'); const answers = [confirm('c'), prompt('p', 'x')];"
                  "new Image().src = '/banners/answered?' + answers.map(String).join('/');"
                  "</script></body></html>",
                  "text/html"});
    DialogWatch dialogs;

    AdvertisementWindow window(base(), 45s);
    EXPECT_EQ(window.load(), std::nullopt);
    EXPECT_EQ(dialogs.titles, QStringList());
    // Answered as if each had been dismissed.
    EXPECT_TRUE(server.requests.contains(QStringLiteral("/banners/answered?false/null")))
        << server.requests.join(u' ').toStdString();
}

TEST_F(AdvertisementWindowTest, TheTimeOutEndsStartUpWhileThePageKeepsAsking)
{
    // The width page never answers, and the banner page asks again and again meanwhile.
    server.serve(QStringLiteral("/banners/height.htm"), QByteArray("60"));
    server.holdUntil(QStringLiteral("/banners/height.htm"), QStringLiteral("/banners/asking"));
    server.serve(QStringLiteral("/banners/width.htm"),
                 {200, "468", "text/plain", BannerServer::Delivery::Silent});
    server.serve(QStringLiteral("/banners/VistrelQM.htm"),
                 {200,
                  "<html><body><script>"
                  "alert('a'); new Image().src = '/banners/asking';"
                  "setInterval(() => { alert('b'); confirm('c'); prompt('p'); }, 20);"
                  "</script></body></html>",
                  "text/html"});
    DialogWatch dialogs;

    AdvertisementWindow window(base(), 2s);
    EXPECT_EQ(window.load(),
              QStringLiteral("fetching %1/banners/width.htm failed: no complete answer within 2 "
                             "seconds")
                  .arg(server.baseUrl()));
    EXPECT_EQ(dialogs.titles, QStringList());
}

TEST_F(AdvertisementWindowTest, AFailedFetchNamesItsUrl)
{
    server.serve(QStringLiteral("/banners/height.htm"), QByteArray("60"));
    AdvertisementWindow window(base());
    EXPECT_EQ(window.load(),
              QStringLiteral(
                  "fetching %1/banners/width.htm failed: the server answered 404 Not Found")
                  .arg(server.baseUrl()));
}

}  // namespace
