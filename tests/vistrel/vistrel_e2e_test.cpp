#include "banner_server.h"
#include "support/printers.h"
#include "support/wait_until.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>

#include <chrono>
#include <optional>

// The real program in a real X server, against a server of the test's own on 127.0.0.1.
namespace {

using namespace std::chrono_literals;

// The banner window waits for the start-up timer's five seconds; the test's clock starts a
// little before the program's.
constexpr std::chrono::milliseconds kBannerHiddenFor = 4500ms;
// How long a start-up report must stay on the screen, unanswered, with the program waiting.
constexpr std::chrono::milliseconds kReportWaitsFor = 500ms;

QByteArray runTool(const QString& program, const QStringList& arguments)
{
    QProcess tool;
    tool.start(program, arguments);
    tool.waitForFinished(10'000);
    return tool.readAllStandardOutput();
}

// The id of a mapped window whose caption is exactly `caption`.
std::optional<QString> visibleWindow(const QString& caption)
{
    const QByteArray found = runTool(QStringLiteral("xdotool"),
                                     {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                      QStringLiteral("--name"), u'^' + caption + u'$'});
    const QList<QByteArray> ids = found.trimmed().split('\n');
    if (ids.constFirst().isEmpty())
        return std::nullopt;
    return QString::fromLatin1(ids.constFirst());
}

QString property(const QString& window, const QString& name)
{
    return QString::fromUtf8(
        runTool(QStringLiteral("xprop"), {QStringLiteral("-id"), window, name}));
}

// The client area's size, and that of the frame that a window manager puts around it.
QSize clientSize(const QString& window)
{
    const QString info =
        QString::fromUtf8(runTool(QStringLiteral("xwininfo"), {QStringLiteral("-id"), window}));
    static const QRegularExpression width(QStringLiteral(R"(Width: (\d+))"));
    static const QRegularExpression height(QStringLiteral(R"(Height: (\d+))"));
    return {width.match(info).captured(1).toInt(), height.match(info).captured(1).toInt()};
}

QSize frameSize(const QString& window)
{
    static const QRegularExpression extents(QStringLiteral(R"(= (\d+), (\d+), (\d+), (\d+))"));
    const QRegularExpressionMatch sides =
        extents.match(property(window, QStringLiteral("_NET_FRAME_EXTENTS")));
    if (!sides.hasMatch())
        return {};
    return {sides.captured(1).toInt() + sides.captured(2).toInt(),
            sides.captured(3).toInt() + sides.captured(4).toInt()};
}

QImage grab(const QString& window)
{
    return QImage::fromData(runTool(QStringLiteral("import"),
                                    {QStringLiteral("-window"), window, QStringLiteral("png:-")}));
}

// Presses Return in `window`. The window goes at once, which can make xdotool stop before it
// lets the key go; a key left down repeats into the next test's message box.
void pressReturn(const QString& window)
{
    runTool(QStringLiteral("xdotool"),
            {QStringLiteral("key"), QStringLiteral("--window"), window, QStringLiteral("Return")});
    runTool(QStringLiteral("xdotool"), {QStringLiteral("keyup"), QStringLiteral("Return")});
}

class Vistrel {
public:
    explicit Vistrel(const QString& server, const QStringList& options = {})
    {
        // No GPU under Xvfb: the browser engine renders in software.
        m_process.start(qEnvironmentVariable("QUILLMERE_BIN_DIR") + QStringLiteral("/vistrel"),
                        options
                            + QStringList{QStringLiteral("--server"), server,
                                          QStringLiteral("--webEngineArgs"),
                                          QStringLiteral("--disable-gpu")});
        m_clock.start();
    }
    ~Vistrel()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished();
        }
    }

    qint64 elapsedMs() const { return m_clock.elapsed(); }
    std::chrono::milliseconds untilElapsed(std::chrono::milliseconds time) const
    {
        return time - std::chrono::milliseconds(m_clock.elapsed());
    }
    bool running() const { return m_process.state() != QProcess::NotRunning; }

    // Waits, serving the test's server meanwhile, until `caption` is on the screen or the
    // program has ended.
    std::optional<QString> waitForWindow(const QString& caption)
    {
        std::optional<QString> window;
        waitUntil([&] { return (window = visibleWindow(caption)) || !running(); }, 30s);
        return window;
    }

    int waitForExit()
    {
        waitUntil([&] { return !running(); }, 20s);
        return m_process.exitCode();
    }

    std::string describeEnd() const
    {
        return " (state " + std::to_string(m_process.state()) + ", exit status "
               + std::to_string(m_process.exitStatus()) + ", code "
               + std::to_string(m_process.exitCode()) + " after " + std::to_string(elapsedMs())
               + " ms)";
    }

    // All it has written to standard error so far.
    QString errors()
    {
        m_errors += QString::fromLocal8Bit(m_process.readAllStandardError());
        return m_errors;
    }

private:
    QProcess m_process;
    QString m_errors;
    QElapsedTimer m_clock;
};

void serveSizes(BannerServer& server, const QByteArray& height, const QByteArray& width)
{
    server.serve(QStringLiteral("/banners/height.htm"), height);
    server.serve(QStringLiteral("/banners/width.htm"), width);
}

TEST(VistrelProgram, NamesItsProductAndVersion)
{
    QProcess vistrel;
    vistrel.start(qEnvironmentVariable("QUILLMERE_BIN_DIR") + QStringLiteral("/vistrel"),
                  {QStringLiteral("--version")});
    ASSERT_TRUE(vistrel.waitForFinished(30'000));
    EXPECT_EQ(vistrel.exitCode(), 0);
    EXPECT_EQ(vistrel.readAllStandardOutput(), QByteArray("Vistrel 1.00\n"));
}

TEST(VistrelProgram, HelpNamesTheVerboseSwitch)
{
    EXPECT_TRUE(runTool(qEnvironmentVariable("QUILLMERE_BIN_DIR") + QStringLiteral("/vistrel"),
                        {QStringLiteral("--help")})
                    .contains("--verbose"));
}

TEST(VistrelProgram, ShowsTheSizedBannerAfterFiveSeconds)
{
    BannerServer server;
    serveSizes(server, "60", "468");
    server.serve(QStringLiteral("/banners/VistrelQM.htm"),
                 {200, "<html><body style='margin:0;background:#ff00ff'></body></html>",
                  "text/html"});
    Vistrel vistrel(server.baseUrl());

    const auto hidden = [&] {
        return vistrel.running() && !visibleWindow(QStringLiteral("Advertisement"));
    };
    EXPECT_TRUE(holdsFor(hidden, vistrel.untilElapsed(kBannerHiddenFor)))
        << "shown or ended early" << vistrel.describeEnd();
    const std::optional<QString> window = vistrel.waitForWindow(QStringLiteral("Advertisement"));
    ASSERT_TRUE(window.has_value()) << vistrel.errors().toStdString();

    EXPECT_EQ(property(*window, QStringLiteral("WM_NAME")),
              QStringLiteral("WM_NAME(STRING) = \"Advertisement\"\n"));
    EXPECT_EQ(property(*window, QStringLiteral("_NET_WM_NAME")),
              QStringLiteral("_NET_WM_NAME(UTF8_STRING) = \"Advertisement\"\n"));
    const QString hints = property(*window, QStringLiteral("WM_NORMAL_HINTS"));
    EXPECT_TRUE(hints.contains(QStringLiteral("minimum size: 456 by 68"))) << hints.toStdString();
    EXPECT_TRUE(hints.contains(QStringLiteral("maximum size: 456 by 68"))) << hints.toStdString();

    // The banner fills the browser once it has been drawn.
    QImage shot;
    const auto drawn = [&] {
        return shot.size() == QSize(456, 68) && shot.pixelColor(200, 30) == Qt::magenta;
    };
    waitUntil([&] {
        shot = grab(*window);
        return drawn();
    });
    EXPECT_EQ(shot.size(), QSize(456, 68));
    EXPECT_EQ(shot.pixelColor(200, 30), QColor(Qt::magenta));
    EXPECT_EQ(server.requests.indexOf(QStringLiteral("/banners/height.htm")), 0);
    EXPECT_TRUE(server.requests.contains(QStringLiteral("/banners/width.htm")));
    EXPECT_TRUE(server.requests.contains(QStringLiteral("/banners/VistrelQM.htm")));
}

TEST(VistrelProgram, AMissingBannerStopsNothing)
{
    BannerServer server;
    serveSizes(server, "60", "468");
    Vistrel vistrel(server.baseUrl());
    const std::optional<QString> window = vistrel.waitForWindow(QStringLiteral("Advertisement"));
    ASSERT_TRUE(window.has_value()) << vistrel.errors().toStdString();
    EXPECT_EQ(grab(*window).size(), QSize(456, 68));
    EXPECT_TRUE(server.requests.contains(QStringLiteral("/banners/VistrelQM.htm")));  // got a 404
}

// Started from a terminal, it says what it waits for, and nothing of the browser engine's or
// Qt's own lines: a page that writes to its console and a start-up that goes all the way to
// the drawn banner leave the one line.
TEST(VistrelProgram, StandardErrorCarriesOnlyItsOwnLine)
{
    BannerServer server;
    serveSizes(server, "60", "468");
    server.serve(QStringLiteral("/banners/VistrelQM.htm"),
                 {200,
                  "<html><body style='background:#ff00ff'><script>console.log('drawn');"
                  "console.error('an error of the page')</script></body></html>",
                  "text/html"});
    Vistrel vistrel(server.baseUrl());
    const std::optional<QString> window = vistrel.waitForWindow(QStringLiteral("Advertisement"));
    ASSERT_TRUE(window.has_value()) << vistrel.errors().toStdString();
    waitUntil([&] { return grab(*window).pixelColor(200, 30) == Qt::magenta; });
    EXPECT_EQ(vistrel.errors(),
              QStringLiteral("waiting for %1/banners/height.htm\n").arg(server.baseUrl()));
}

// A server that takes the connection and never answers holds the start-up for the fetch's
// whole minute, with nothing on the screen: the line is there at once.
TEST(VistrelProgram, SaysAtOnceWhichPageItWaitsFor)
{
    BannerServer server;
    server.serve(QStringLiteral("/banners/height.htm"),
                 {200, "60", "text/plain", BannerServer::Delivery::Silent});
    Vistrel vistrel(server.baseUrl());
    const QString line =
        QStringLiteral("waiting for %1/banners/height.htm\n").arg(server.baseUrl());
    EXPECT_TRUE(
        waitUntil([&] { return vistrel.errors().contains(line) || !vistrel.running(); }, 15s))
        << vistrel.errors().toStdString();
    EXPECT_TRUE(vistrel.running()) << vistrel.describeEnd();
    EXPECT_EQ(vistrel.errors(), line);
}

// --verbose lets Qt's and the engine's own lines through again, beside Vistrel's.
TEST(VistrelProgram, VerboseShowsTheLibrariesLinesToo)
{
    BannerServer server;
    serveSizes(server, "60", "468");
    Vistrel vistrel(server.baseUrl(), {QStringLiteral("--verbose")});
    const std::optional<QString> window = vistrel.waitForWindow(QStringLiteral("Advertisement"));
    ASSERT_TRUE(window.has_value()) << vistrel.errors().toStdString();
    const QString errors = vistrel.errors();
    EXPECT_TRUE(errors.contains(
        QStringLiteral("waiting for %1/banners/height.htm\n").arg(server.baseUrl())));
    EXPECT_GT(errors.count(u'\n'), 1) << errors.toStdString();
}

TEST(VistrelProgram, AFailedStartUpEndsWithStatusOneAndNeverShowsTheWindow)
{
    BannerServer answersAbc;
    serveSizes(answersAbc, "60", "abc");
    BannerServer answersNoHeight;
    serveSizes(answersNoHeight, "0", "468");
    BannerServer down;
    const QString downUrl = down.baseUrl();
    down.close();

    const struct {
        QString server;
        QString report;
    } cases[] = {
        {downUrl,
         QStringLiteral("fetching %1/banners/height.htm failed: Connection refused").arg(downUrl)},
        {answersAbc.baseUrl(),
         QStringLiteral("the width page holds no number: \"abc\" (%1/banners/width.htm)")
             .arg(answersAbc.baseUrl())},
        // A window of no height would stay unseen and never end.
        {answersNoHeight.baseUrl(),
         QStringLiteral("the window system refuses an outer height of 0 twips")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.server.toStdString());
        Vistrel vistrel(c.server);
        // The report waits in a message box with the program's name as its caption.
        const std::optional<QString> box = vistrel.waitForWindow(QStringLiteral("Vistrel"));
        ASSERT_TRUE(box.has_value()) << vistrel.errors().toStdString() << vistrel.describeEnd();
        // It stays until it is answered, and the banner window never comes meanwhile.
        const auto waitingForAnswer = [&] {
            return vistrel.running() && !visibleWindow(QStringLiteral("Advertisement"));
        };
        ASSERT_TRUE(holdsFor(waitingForAnswer, kReportWaitsFor))
            << (vistrel.running() ? "the banner window came up" : "it ended unanswered")
            << vistrel.describeEnd();
        pressReturn(*box);
        EXPECT_EQ(vistrel.waitForExit(), 1);
        const QString errors = vistrel.errors();
        EXPECT_TRUE(errors.contains(QStringLiteral("Vistrel could not start: ") + c.report))
            << errors.toStdString();
    }
}

TEST(VistrelProgram, UnderAWindowManagerTheFrameHasTheOuterSize)
{
    QProcess windowManager;
    windowManager.start(QStringLiteral("openbox"), {});
    ASSERT_TRUE(windowManager.waitForStarted());
    const auto windowManagerReady = [] {
        return runTool(QStringLiteral("xprop"),
                       {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")})
            .contains("window id");
    };
    ASSERT_TRUE(waitUntil(windowManagerReady, 5s));

    BannerServer server;
    serveSizes(server, "60", "468");
    Vistrel vistrel(server.baseUrl());
    const std::optional<QString> window = vistrel.waitForWindow(QStringLiteral("Advertisement"));
    ASSERT_TRUE(window.has_value()) << vistrel.errors().toStdString();
    // The border and caption come out of the 456 × 68 pixels, not on top of them.
    QSize outer;
    const auto framedToSize = [&] {
        const QSize frame = frameSize(*window);
        outer = frame.isValid() ? clientSize(*window) + frame : QSize();
        return outer == QSize(456, 68);
    };
    waitUntil(framedToSize, 5s);
    EXPECT_EQ(outer, QSize(456, 68));
    EXPECT_NE(frameSize(*window), QSize(0, 0));

    windowManager.kill();
    windowManager.waitForFinished();
}

}  // namespace
