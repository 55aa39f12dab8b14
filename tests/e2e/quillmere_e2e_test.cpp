// The real quillmere in a real X server, driven as a user drives it: the mouse on its
// buttons, typing into its fields, the X clipboard read back with xclip and pandoc, a save
// through the file dialog, and the end through Ctrl+E and "No".
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPoint>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include <optional>

namespace {

constexpr int kClientHeightPixels = 415;   // 6225 twips under the menu bar

QByteArray run(const QString& program, const QStringList& arguments, const QByteArray& input = {})
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForStarted(5000))
        return {};
    process.write(input);
    process.closeWriteChannel();
    process.waitForFinished(10000);
    return process.readAllStandardOutput();
}

void pause(int ms) { QThread::msleep(ms); }

// Polls `probe` until it gives something, for at most `ms`.
QByteArray waitFor(const std::function<QByteArray()>& probe, int ms = 10000)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) {
        const QByteArray found = probe().trimmed();
        if (!found.isEmpty())
            return found;
        pause(100);
    }
    return {};
}

QByteArray findWindow(const QString& caption)
{
    return waitFor([&] {
        return run(QStringLiteral("xdotool"),
                   {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                    caption})
            .split('\n')
            .value(0);
    });
}

class Window {
public:
    explicit Window(QByteArray id)
        : m_id(std::move(id))
    {
        const QByteArray shell = run(QStringLiteral("xdotool"),
                                     {QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"),
                                      QString::fromLatin1(m_id)});
        for (const QByteArray& line : shell.split('\n')) {
            if (line.startsWith("HEIGHT="))
                m_height = line.mid(7).toInt();
        }
    }
    int height() const { return m_height; }

    // Clicks a point given in twips inside the client area below `top` pixels of menu bar.
    void click(int leftTwips, int topTwips, int top = 0) const
    {
        run(QStringLiteral("xdotool"),
            {QStringLiteral("mousemove"), QStringLiteral("--window"), QString::fromLatin1(m_id),
             QString::number(leftTwips / 15 + 6), QString::number(top + topTwips / 15 + 6),
             QStringLiteral("click"), QStringLiteral("1")});
        pause(150);
    }

private:
    QByteArray m_id;
    int m_height = 0;
};

void type(const QString& text)
{
    run(QStringLiteral("xdotool"), {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("15"), text});
}

void key(const QString& keys)
{
    run(QStringLiteral("xdotool"), {QStringLiteral("key"), keys});
    pause(300);
}

QByteArray recordText(const QByteArray& file, int record)
{
    const QByteArray bytes = file.mid(record * 128, 128);
    if (bytes.size() < 4 || bytes[0] != 8)
        return {};
    const int length = quint8(bytes[2]) | quint8(bytes[3]) << 8;
    return bytes.mid(4, length);
}

TEST(QuillmereEndToEnd, AddTypeCopySaveAndExit)
{
    QTemporaryDir dir;
    const QString structure = dir.filePath(QStringLiteral("book.QMF"));
    QProcess quillmere;
    quillmere.start(qEnvironmentVariable("QUILLMERE_BIN_DIR") + QStringLiteral("/quillmere"), {});
    ASSERT_TRUE(quillmere.waitForStarted(5000));

    const QByteArray id = findWindow(QStringLiteral("^Quillmere 2\\.0 - Untitled\\*$"));
    ASSERT_FALSE(id.isEmpty()) << "no window captioned Quillmere 2.0 - Untitled*";
    pause(500);
    const Window window(id);
    const int menuBar = window.height() - kClientHeightPixels;
    ASSERT_GT(menuBar, 0);
    const auto click = [&](int left, int top) { window.click(left, top, menuBar); };

    click(240, 240);    // Add
    pause(600);
    click(240, 600);    // Book
    // Field places: Edit frame 1920, 240; Book frame 120, 240 inside it.
    const struct {
        int left, top;
        const char* text;
    } fields[] = {
        {3600, 720, "Miller"}, {7800, 720, "R"}, {3480, 1080, "1998"},
        {5520, 1080, "Rivers of the North"}, {3600, 1440, "Harbor Press"}, {6720, 1440, "Boston"},
    };
    for (const auto& field : fields) {
        click(field.left, field.top);
        type(QString::fromLatin1(field.text));
    }
    click(240, 4460);   // File Operations, at the closed panel's top 4220
    pause(800);         // the panel slides open; the preview ticks meanwhile
    click(240, 2640);   // Copy Bibliography
    pause(300);

    const QByteArray targets = run(QStringLiteral("xclip"),
                                   {QStringLiteral("-o"), QStringLiteral("-selection"),
                                    QStringLiteral("clipboard"), QStringLiteral("-t"), QStringLiteral("TARGETS")});
    EXPECT_TRUE(targets.contains("text/rtf")) << targets.toStdString();
    EXPECT_FALSE(targets.contains("text/plain")) << targets.toStdString();
    const QByteArray rtf = run(QStringLiteral("xclip"),
                               {QStringLiteral("-o"), QStringLiteral("-selection"), QStringLiteral("clipboard"),
                                QStringLiteral("-t"), QStringLiteral("text/rtf")});
    const QByteArray html = run(QStringLiteral("pandoc"),
                                {QStringLiteral("-f"), QStringLiteral("rtf"), QStringLiteral("-t"),
                                 QStringLiteral("html"), QStringLiteral("--wrap=none")},
                                rtf);
    EXPECT_TRUE(html.contains("Miller, R. (1998). <em>Rivers of the North</em>. Boston: Harbor Press."))
        << html.toStdString();

    key(QStringLiteral("ctrl+s"));   // no file named yet: Save Structure As asks
    pause(700);
    type(structure);
    key(QStringLiteral("Return"));
    EXPECT_FALSE(waitFor([&] { return QFile::exists(structure) ? QByteArray("yes") : QByteArray(); }).isEmpty());
    EXPECT_FALSE(findWindow(QStringLiteral("^Quillmere 2\\.0 - book\\.QMF$")).isEmpty());

    click(3600, 720);   // back into a field: the accelerator acts from there
    key(QStringLiteral("ctrl+e"));
    const QByteArray form1 = findWindow(QStringLiteral("^Save Before Exit\\?$"));
    ASSERT_FALSE(form1.isEmpty());
    Window(form1).click(1680, 600);   // "No"
    ASSERT_TRUE(quillmere.waitForFinished(5000));
    EXPECT_EQ(quillmere.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(quillmere.exitCode(), 0) << quillmere.readAllStandardError().right(4000).toStdString();

    QFile file(structure);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_EQ(bytes.size(), 256000);
    EXPECT_EQ(bytes.mid(128, 4), QByteArray("\x02\x00\x01\x00", 4));   // one source
    EXPECT_EQ(recordText(bytes, 414), "Miller");                       // BookAL, slot 0
    EXPECT_EQ(recordText(bytes, 489), "Rivers of the North");          // BookT, slot 0
}

// A window's outer top-left corner on screen: its client area less the frame the window
// manager reports around it. Nothing until the frame is known.
std::optional<QPoint> outerTopLeft(const QByteArray& id)
{
    const QString window = QString::fromLatin1(id);
    const QString info = QString::fromUtf8(run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), window}));
    const QString extents = QString::fromUtf8(
        run(QStringLiteral("xprop"), {QStringLiteral("-id"), window, QStringLiteral("_NET_FRAME_EXTENTS")}));
    const auto x = QRegularExpression(QStringLiteral("upper-left X:\\s+(-?\\d+)")).match(info);
    const auto y = QRegularExpression(QStringLiteral("upper-left Y:\\s+(-?\\d+)")).match(info);
    // left, right, top, bottom
    const auto frame = QRegularExpression(QStringLiteral("= (\\d+), \\d+, (\\d+), \\d+")).match(extents);
    if (!x.hasMatch() || !y.hasMatch() || !frame.hasMatch())
        return std::nullopt;
    return QPoint(x.captured(1).toInt() - frame.captured(1).toInt(),
                  y.captured(1).toInt() - frame.captured(2).toInt());
}

TEST(QuillmereEndToEnd, UnderAWindowManagerTheQuestionIsPlacedByOuterCorners)
{
    QProcess windowManager;
    windowManager.start(QStringLiteral("openbox"), {});
    ASSERT_TRUE(windowManager.waitForStarted(5000));
    const auto windowManagerReady = [] {
        const QByteArray check = run(QStringLiteral("xprop"),
                                     {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")});
        return check.contains("window id") ? check : QByteArray();
    };
    ASSERT_FALSE(waitFor(windowManagerReady).isEmpty());

    QProcess quillmere;
    quillmere.start(qEnvironmentVariable("QUILLMERE_BIN_DIR") + QStringLiteral("/quillmere"), {});
    ASSERT_TRUE(quillmere.waitForStarted(5000));
    const QByteArray main = findWindow(QStringLiteral("^Quillmere 2\\.0 - Untitled\\*$"));
    ASSERT_FALSE(main.isEmpty());
    pause(500);
    run(QStringLiteral("xdotool"),
        {QStringLiteral("windowactivate"), QStringLiteral("--sync"), QString::fromLatin1(main)});
    key(QStringLiteral("ctrl+e"));
    const QByteArray form1 = findWindow(QStringLiteral("^Save Before Exit\\?$"));
    ASSERT_FALSE(form1.isEmpty());
    pause(500);

    // The first showing already counts the title bar the window manager adds, 3500 and
    // 1500 twips being 233 and 100 pixels.
    const std::optional<QPoint> mainCorner = outerTopLeft(main);
    const std::optional<QPoint> form1Corner = outerTopLeft(form1);
    ASSERT_TRUE(mainCorner && form1Corner);
    EXPECT_EQ(form1Corner->x(), mainCorner->x() + 233);
    EXPECT_EQ(form1Corner->y(), mainCorner->y() + 100);

    quillmere.kill();
    quillmere.waitForFinished(5000);
    windowManager.kill();
    windowManager.waitForFinished(5000);
}

}  // namespace

// The way a file manager opens a file: `quillmere FILE.QMF`, made here by qmf.
TEST(QuillmereEndToEnd, AStructureFileNamedAtStartIsLoaded)
{
    QTemporaryDir dir;
    const QString sources = dir.filePath(QStringLiteral("sources.json"));
    QFile json(sources);
    ASSERT_TRUE(json.open(QIODevice::WriteOnly));
    json.write(R"([{"type":"book","title":"Rivers"},{"type":"webpage","title":"Birds"}])");
    json.close();
    const QString structure = dir.filePath(QStringLiteral("essay.QMF"));
    QProcess qmf;
    qmf.start(qEnvironmentVariable("QUILLMERE_BIN_DIR") + QStringLiteral("/qmf"),
              {QStringLiteral("import"), sources, QStringLiteral("-o"), structure});
    ASSERT_TRUE(qmf.waitForFinished(10000));
    ASSERT_EQ(qmf.exitCode(), 0) << qmf.readAllStandardError().toStdString();

    QProcess quillmere;
    // Open Recent remembers the file: in settings of the test's own, not the user's.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
    quillmere.setProcessEnvironment(environment);
    quillmere.start(qEnvironmentVariable("QUILLMERE_BIN_DIR") + QStringLiteral("/quillmere"),
                    {structure});
    ASSERT_TRUE(quillmere.waitForStarted(5000));
    const QByteArray id = findWindow(QStringLiteral("^Quillmere 2\\.0 - essay\\.QMF$"));
    EXPECT_FALSE(id.isEmpty()) << "no window captioned Quillmere 2.0 - essay.QMF";
    quillmere.kill();
    quillmere.waitForFinished(5000);
}
