// The real quillmere in a real X server, driven as a user drives it: the mouse on its
// buttons, typing into its fields, the X clipboard read back with xclip and pandoc, a save
// through the file dialog, and the end through Ctrl+E and "No".
#include "qmf/qmf_fixtures.h"
#include "support/wait_until.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPoint>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include <optional>
#include <utility>

namespace {

constexpr int kClientHeightPixels = 415;  // 6225 twips under the menu bar
// The two side panels' column, 120 to 1815 twips from the left. No field reaches into it, so
// no caret blinks there.
constexpr int kPanelColumnLeftPixels = 8;
constexpr int kPanelColumnWidthPixels = 113;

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

QByteArray xdotool(const QStringList& arguments)
{
    return run(QStringLiteral("xdotool"), arguments).trimmed();
}

// The first mapped window whose caption matches `caption`, once there is one.
QByteArray findWindow(const QString& caption)
{
    QByteArray id;
    waitUntil([&] {
        id = xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                      QStringLiteral("--name"), caption})
                 .split('\n')
                 .value(0);
        return !id.isEmpty();
    });
    return id;
}

// Keys go to the window with the input focus; typing before it has moved would go astray.
bool waitForFocus(const QByteArray& id)
{
    return waitUntil([&] { return xdotool({QStringLiteral("getwindowfocus")}) == id; });
}

QByteArray clipboard(const QString& target)
{
    return run(QStringLiteral("xclip"),
               {QStringLiteral("-o"), QStringLiteral("-selection"), QStringLiteral("clipboard"),
                QStringLiteral("-t"), target});
}

class Window {
public:
    explicit Window(QByteArray id)
        : m_id(std::move(id))
    {
        const QByteArray shell = xdotool({QStringLiteral("getwindowgeometry"),
                                          QStringLiteral("--shell"), QString::fromLatin1(m_id)});
        for (const QByteArray& line : shell.split('\n')) {
            if (line.startsWith("HEIGHT="))
                m_height = line.mid(7).toInt();
        }
    }
    int height() const { return m_height; }

    // Clicks a point given in twips inside the client area below `top` pixels of menu bar.
    void click(int leftTwips, int topTwips, int top = 0) const
    {
        xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), QString::fromLatin1(m_id),
                 QString::number(leftTwips / 15 + 6), QString::number(top + topTwips / 15 + 6),
                 QStringLiteral("click"), QStringLiteral("1")});
    }

    // The side panels as drawn now, below `top` pixels of menu bar.
    QImage panelColumn(int top) const
    {
        const QImage shot = QImage::fromData(
            run(QStringLiteral("import"),
                {QStringLiteral("-window"), QString::fromLatin1(m_id), QStringLiteral("png:-")}));
        return shot.copy(kPanelColumnLeftPixels, top, kPanelColumnWidthPixels, kClientHeightPixels);
    }

    // The panels once two grabs in a row are alike and something is drawn; a null image
    // when they never come to rest.
    QImage restingPanels(int top) const
    {
        QImage last = panelColumn(top);
        QImage now;
        const auto resting = [&] {
            now = panelColumn(top);
            return std::exchange(last, now) == now && !blank(now);
        };
        return waitUntil(resting) ? now : QImage();
    }

    // Waits until the panels, drawn as `before` when a click set them sliding, have moved and
    // come to rest, their buttons where they stay. The change comes first: before the click
    // is handled, the old picture is at rest too.
    bool panelsSettled(const QImage& before, int top) const
    {
        return waitUntil([&] { return panelColumn(top) != before; })
               && !restingPanels(top).isNull();
    }

    const QByteArray& id() const { return m_id; }

private:
    // Not drawn yet: one colour all over.
    static bool blank(const QImage& image)
    {
        QImage filled(image.size(), image.format());
        filled.fill(image.pixel(0, 0));
        return image == filled;
    }

    QByteArray m_id;
    int m_height = 0;
};

void type(const QString& text)
{
    xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("15"), text});
}

void key(const QString& keys) { xdotool({QStringLiteral("key"), keys}); }

// Ctrl+S in a window with no file named yet: the Save As dialog, and `path` typed into it.
void saveAsThroughDialog(const QString& path)
{
    key(QStringLiteral("ctrl+s"));
    const QByteArray saveAs = findWindow(QStringLiteral("^Save As$"));
    ASSERT_FALSE(saveAs.isEmpty()) << "no file dialog";
    ASSERT_TRUE(waitForFocus(saveAs));
    type(path);
    key(QStringLiteral("Return"));
}

QByteArray recordText(const QByteArray& file, int record)
{
    const QByteArray bytes = file.mid(record * 128, 128);
    if (bytes.size() < 4 || bytes[0] != 8)
        return {};
    const int length = quint8(bytes[2]) | quint8(bytes[3]) << 8;
    return bytes.mid(4, length);
}

// Starts quillmere and gives its untitled window once it is shown with its menu bar and its
// panels drawn at rest; nothing when it never is.
struct StartedWindow {
    Window window;
    int menuBar;
    QImage restingPanels;
};

std::optional<StartedWindow> startQuillmere(QProcess& quillmere)
{
    quillmere.start(qEnvironmentVariable("QUILLMERE_BIN_DIR") + QStringLiteral("/quillmere"), {});
    if (!quillmere.waitForStarted(5000))
        return std::nullopt;
    const QByteArray id = findWindow(QStringLiteral("^Quillmere 2\\.0 - Untitled\\*$"));
    if (id.isEmpty())
        return std::nullopt;
    const Window window(id);
    const int menuBar = window.height() - kClientHeightPixels;
    if (menuBar <= 0)
        return std::nullopt;
    QImage resting = window.restingPanels(menuBar);
    if (resting.isNull())
        return std::nullopt;
    return StartedWindow{window, menuBar, std::move(resting)};
}

TEST(QuillmereEndToEnd, AddTypeCopySaveAndExit)
{
    QTemporaryDir dir;
    const QString structure = dir.filePath(QStringLiteral("book.QMF"));
    QProcess quillmere;
    const std::optional<StartedWindow> started = startQuillmere(quillmere);
    ASSERT_TRUE(started) << "no window captioned Quillmere 2.0 - Untitled*, drawn";
    const Window& window = started->window;
    const int menuBar = started->menuBar;
    const QImage& closed = started->restingPanels;
    const QByteArray& id = window.id();
    const auto click = [&](int left, int top) { window.click(left, top, menuBar); };

    click(240, 240);  // Add
    ASSERT_TRUE(window.panelsSettled(closed, menuBar)) << "the Add panel did not slide open";
    click(240, 600);  // Book
    // Field places: Edit frame 1920, 240; Book frame 120, 240 inside it.
    const struct {
        int left, top;
        const char* text;
    } fields[] = {
        {3600, 720, "Miller"},        {7800, 720, "R"},
        {3480, 1080, "1998"},         {5520, 1080, "Rivers of the North"},
        {3600, 1440, "Harbor Press"}, {6720, 1440, "Boston"},
    };
    for (const auto& field : fields) {
        click(field.left, field.top);
        type(QString::fromLatin1(field.text));
    }
    const QImage addOpen = window.panelColumn(menuBar);
    click(240, 4460);  // File Operations, at the closed panel's top 4220
    ASSERT_TRUE(window.panelsSettled(addOpen, menuBar)) << "File Operations did not slide open";
    click(240, 2640);  // Copy Bibliography

    QByteArray targets;
    const auto copied = [&] { return !(targets = clipboard(QStringLiteral("TARGETS"))).isEmpty(); };
    EXPECT_TRUE(waitUntil(copied)) << "nothing was copied";
    EXPECT_TRUE(targets.contains("text/rtf")) << targets.toStdString();
    EXPECT_FALSE(targets.contains("text/plain")) << targets.toStdString();
    const QByteArray rtf = clipboard(QStringLiteral("text/rtf"));
    const QByteArray html = run(QStringLiteral("pandoc"),
                                {QStringLiteral("-f"), QStringLiteral("rtf"), QStringLiteral("-t"),
                                 QStringLiteral("html"), QStringLiteral("--wrap=none")},
                                rtf);
    EXPECT_TRUE(
        html.contains("Miller, R. (1998). <em>Rivers of the North</em>. Boston: Harbor Press."))
        << html.toStdString();

    // No file is named yet: Save Structure As asks.
    ASSERT_NO_FATAL_FAILURE(saveAsThroughDialog(structure));
    EXPECT_TRUE(waitUntil([&] { return QFile::exists(structure); }));
    EXPECT_FALSE(findWindow(QStringLiteral("^Quillmere 2\\.0 - book\\.QMF$")).isEmpty());

    click(3600, 720);  // back into a field: the accelerator acts from there
    ASSERT_TRUE(waitForFocus(id));
    key(QStringLiteral("ctrl+e"));
    const QByteArray form1 = findWindow(QStringLiteral("^Save Before Exit\\?$"));
    ASSERT_FALSE(form1.isEmpty());
    Window(form1).click(1680, 600);  // "No"
    ASSERT_TRUE(quillmere.waitForFinished(5000));
    EXPECT_EQ(quillmere.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(quillmere.exitCode(), 0)
        << quillmere.readAllStandardError().right(4000).toStdString();

    QFile file(structure);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_EQ(bytes.size(), 256000);
    EXPECT_EQ(bytes.mid(128, 4), QByteArray("\x02\x00\x01\x00", 4));  // one source
    EXPECT_EQ(recordText(bytes, 414), "Miller");  // BookAL, slot 0
    EXPECT_EQ(recordText(bytes, 489), "Rivers of the North");  // BookT, slot 0
}

// Alt+F in a field opens the File menu, whose "&Load" then asks first about the typed
// source; the field never receives the "f".
TEST(QuillmereEndToEnd, AltFOpensTheFileMenuFromAFieldAndLoadAsksFirst)
{
    QTemporaryDir dir;
    const QString structure = dir.filePath(QStringLiteral("kept.QMF"));
    QProcess quillmere;
    const std::optional<StartedWindow> started = startQuillmere(quillmere);
    ASSERT_TRUE(started) << "no window captioned Quillmere 2.0 - Untitled*, drawn";
    const Window& window = started->window;
    const int menuBar = started->menuBar;
    const QImage& closed = started->restingPanels;
    const QByteArray& id = window.id();

    window.click(240, 240, menuBar);  // Add
    ASSERT_TRUE(window.panelsSettled(closed, menuBar)) << "the Add panel did not slide open";
    window.click(240, 600, menuBar);  // Book: the focus is in its first field
    ASSERT_TRUE(waitForFocus(id));
    type(QStringLiteral("Miller"));
    key(QStringLiteral("alt+f"));
    key(QStringLiteral("l"));  // "&Load" in the open menu
    const QByteArray question = findWindow(QStringLiteral("^Save Before Loading\\?$"));
    ASSERT_FALSE(question.isEmpty()) << "Alt+F, L did not ask before loading";
    ASSERT_TRUE(waitForFocus(question));
    key(QStringLiteral("Escape"));  // Cancel: nothing is loaded

    window.click(3600, 720, menuBar);  // back into the field
    ASSERT_TRUE(waitForFocus(id));
    ASSERT_NO_FATAL_FAILURE(saveAsThroughDialog(structure));
    EXPECT_FALSE(findWindow(QStringLiteral("^Quillmere 2\\.0 - kept\\.QMF$")).isEmpty());
    QFile file(structure);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(recordText(file.readAll(), 414), "Miller");  // BookAL, slot 0: no "f" typed

    quillmere.kill();
    quillmere.waitForFinished(5000);
}

// A window's outer top-left corner on screen: its client area less the frame the window
// manager reports around it. Nothing until the frame is known.
std::optional<QPoint> outerTopLeft(const QByteArray& id)
{
    const QString window = QString::fromLatin1(id);
    const QString info =
        QString::fromUtf8(run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), window}));
    const QString extents =
        QString::fromUtf8(run(QStringLiteral("xprop"), {QStringLiteral("-id"), window,
                                                        QStringLiteral("_NET_FRAME_EXTENTS")}));
    const auto x = QRegularExpression(QStringLiteral("upper-left X:\\s+(-?\\d+)")).match(info);
    const auto y = QRegularExpression(QStringLiteral("upper-left Y:\\s+(-?\\d+)")).match(info);
    // left, right, top, bottom
    const auto frame =
        QRegularExpression(QStringLiteral("= (\\d+), \\d+, (\\d+), \\d+")).match(extents);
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
        return run(QStringLiteral("xprop"),
                   {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")})
            .contains("window id");
    };
    ASSERT_TRUE(waitUntil(windowManagerReady));

    QProcess quillmere;
    quillmere.start(qEnvironmentVariable("QUILLMERE_BIN_DIR") + QStringLiteral("/quillmere"), {});
    ASSERT_TRUE(quillmere.waitForStarted(5000));
    const QByteArray main = findWindow(QStringLiteral("^Quillmere 2\\.0 - Untitled\\*$"));
    ASSERT_FALSE(main.isEmpty());
    ASSERT_TRUE(waitUntil([&] { return outerTopLeft(main).has_value(); })) << "never framed";
    xdotool(
        {QStringLiteral("windowactivate"), QStringLiteral("--sync"), QString::fromLatin1(main)});
    key(QStringLiteral("ctrl+e"));
    const QByteArray form1 = findWindow(QStringLiteral("^Save Before Exit\\?$"));
    ASSERT_FALSE(form1.isEmpty());

    // The first showing already counts the title bar the window manager adds, 3500 and
    // 1500 twips being 233 and 100 pixels. Read once the manager has framed the question and
    // it stays put.
    std::optional<QPoint> mainCorner;
    std::optional<QPoint> form1Corner;
    const auto framedAndResting = [&] {
        const std::optional<QPoint> previous = std::exchange(form1Corner, outerTopLeft(form1));
        mainCorner = outerTopLeft(main);
        return mainCorner && form1Corner && previous == form1Corner;
    };
    ASSERT_TRUE(waitUntil(framedAndResting));
    EXPECT_EQ(form1Corner->x(), mainCorner->x() + 233);
    EXPECT_EQ(form1Corner->y(), mainCorner->y() + 100);

    quillmere.kill();
    quillmere.waitForFinished(5000);
    windowManager.terminate();
    windowManager.waitForFinished(5000);
    // The manager's marks on the root window would make the programs of later tests hand
    // window activation to a manager that is gone.
    for (const char* property :
         {"_NET_SUPPORTING_WM_CHECK", "_NET_SUPPORTED", "_NET_ACTIVE_WINDOW"})
        run(QStringLiteral("xprop"),
            {QStringLiteral("-root"), QStringLiteral("-remove"), QString::fromLatin1(property)});
}

// Starts quillmere on a structure file, as a file manager opens one, with settings (Open
// Recent, the chosen style) kept in the test's own config directory, not the user's.
void startOnFile(QProcess& quillmere, const QTemporaryDir& dir, const QString& structure)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
    quillmere.setProcessEnvironment(environment);
    quillmere.start(qEnvironmentVariable("QUILLMERE_BIN_DIR") + QStringLiteral("/quillmere"),
                    {structure});
}

TEST(QuillmereEndToEnd, LoadedFileOfTenKindsCopiedAsAWholeApaBibliography)
{
    QTemporaryDir dir;
    const QString structure = dir.filePath(QStringLiteral("every-kind.QMF"));
    qmf_fixtures::writeFile(structure, qmf_fixtures::imageOf(qmf_fixtures::everyKind()));
    // APA, as chosen in an earlier run, in settings of the test's own.
    QDir(dir.path()).mkpath(QStringLiteral("config/Quillmere"));
    qmf_fixtures::writeFile(dir.filePath(QStringLiteral("config/Quillmere/Quillmere.conf")),
                            "[style]\nfile=/usr/share/citation-style-language/styles/apa.csl\n");
    QProcess quillmere;
    startOnFile(quillmere, dir, structure);
    ASSERT_TRUE(quillmere.waitForStarted(5000));
    const QByteArray id = findWindow(QStringLiteral("^Quillmere 2\\.0 - every-kind\\.QMF$"));
    ASSERT_FALSE(id.isEmpty());
    const Window window(id);
    const int menuBar = window.height() - kClientHeightPixels;
    ASSERT_FALSE(window.restingPanels(menuBar).isNull()) << "the window was never drawn";
    xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), QString::fromLatin1(id)});
    ASSERT_TRUE(waitForFocus(id));
    key(QStringLiteral("ctrl+shift+c"));
    ASSERT_TRUE(
        waitUntil([] { return clipboard(QStringLiteral("TARGETS")).contains("text/html"); }));
    if (!qEnvironmentVariableIsEmpty("QUILLMERE_SHOT"))
        run(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"),
                                       qEnvironmentVariable("QUILLMERE_SHOT")});

    const QByteArray targets = clipboard(QStringLiteral("TARGETS"));
    for (const char* type : {"text/rtf", "text/richtext", "text/html", "text/plain"})
        EXPECT_TRUE(targets.contains(type)) << type << "\n" << targets.toStdString();
    const QByteArray html = run(QStringLiteral("pandoc"),
                                {QStringLiteral("-f"), QStringLiteral("rtf"), QStringLiteral("-t"),
                                 QStringLiteral("plain"), QStringLiteral("--wrap=none")},
                                clipboard(QStringLiteral("text/rtf")));
    const QList<QByteArray> lines = html.trimmed().split('\n');
    QList<QByteArray> entries;
    for (const QByteArray& line : lines) {
        if (!line.trimmed().isEmpty())
            entries << line.trimmed();
    }
    // All ten, sorted by author as APA sorts them.
    ASSERT_EQ(entries.size(), 10) << html.toStdString();
    const char* authors[] = {"Baker",  "Chen", "Diaz",  "Evans",  "Fox",
                             "Garcia", "Gray", "Irwin", "Miller", "Quinn"};
    for (int i = 0; i < 10; ++i)
        EXPECT_TRUE(entries[i].startsWith(authors[i])) << entries[i].toStdString();
    EXPECT_TRUE(html.contains("Miller, R. (1998). Rivers of the North. Harbor Press."))
        << html.toStdString();
    EXPECT_TRUE(clipboard(QStringLiteral("text/html")).contains("<i>Rivers of the North</i>"));

    quillmere.kill();
    quillmere.waitForFinished(5000);
}

}  // namespace

// The way a file manager opens a file: `quillmere FILE.QMF`, made here by qmf. A bibliography is
// known by its content, so one saved without its extension opens as well, a structure file and
// a CSL-JSON bibliography alike.
TEST(QuillmereEndToEnd, ABibliographyNamedAtStartIsLoadedWhateverItsName)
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
    ASSERT_TRUE(QFile::copy(structure, dir.filePath(QStringLiteral("essay"))));
    ASSERT_TRUE(QFile::copy(sources, dir.filePath(QStringLiteral("library"))));

    for (const char* name : {"essay.QMF", "essay", "library"}) {
        QProcess quillmere;
        startOnFile(quillmere, dir, dir.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(quillmere.waitForStarted(5000));
        const QString caption = QStringLiteral("Quillmere 2.0 - %1").arg(QLatin1StringView(name));
        const QByteArray id =
            findWindow(u'^' + QRegularExpression::escape(caption) + QStringLiteral("$"));
        EXPECT_FALSE(id.isEmpty()) << "no window captioned " << caption.toStdString();
        quillmere.kill();
        quillmere.waitForFinished(5000);
    }
}

// A keyboard alone: a thesis added through Edit > Add Source > Other Type…, its two authors
// given in Source Details, its DOI typed in its frame, saved as a CSL-JSON bibliography that
// pandoc then reads and renders.
TEST(QuillmereEndToEnd, AThesisAddedByKeyboardAloneSavedAsCslJson)
{
    QTemporaryDir dir;
    const QString saved = dir.filePath(QStringLiteral("thesis.json"));
    QProcess quillmere;
    const std::optional<StartedWindow> started = startQuillmere(quillmere);
    ASSERT_TRUE(started) << "no window captioned Quillmere 2.0 - Untitled*, drawn";
    const QByteArray& id = started->window.id();
    xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), QString::fromLatin1(id)});
    ASSERT_TRUE(waitForFocus(id));

    key(QStringLiteral("ctrl+shift+t"));  // Edit > Add Source > Other Type…
    const QByteArray choice = findWindow(QStringLiteral("^Quillmere$"));
    ASSERT_FALSE(choice.isEmpty()) << "no question of the type";
    // What a window manager would do for a new dialog, where none runs.
    xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), QString::fromLatin1(choice)});
    ASSERT_TRUE(waitForFocus(choice));
    type(QStringLiteral("Thesis"));
    key(QStringLiteral("Return"));
    ASSERT_TRUE(waitForFocus(id));
    // The new source's first field has the focus: its last name, given names, year, title,
    // then Tab by Tab to "DOI or URL".
    type(QStringLiteral("Miller"));
    key(QStringLiteral("Tab"));
    type(QStringLiteral("Ann Marie"));
    key(QStringLiteral("Tab"));
    type(QStringLiteral("2019"));
    key(QStringLiteral("Tab"));
    type(QStringLiteral("Rivers of the North"));
    for (int i = 0; i < 7; ++i)
        key(QStringLiteral("Tab"));
    type(QStringLiteral("10.1000/rivers.2019"));

    key(QStringLiteral("ctrl+d"));
    const QByteArray details = findWindow(QStringLiteral("^Source Details$"));
    ASSERT_FALSE(details.isEmpty()) << "no Source Details";
    ASSERT_TRUE(waitForFocus(details));
    // The dialog takes its mnemonics once Qt has seen it made active, a moment after X has.
    QThread::msleep(300);
    key(QStringLiteral("alt+d"));  // "A&dd" a contributor: an author, its family name to type
    // A mnemonic presses its button as a click does, a tenth of a second later.
    QThread::msleep(300);
    type(QStringLiteral("Chen"));
    key(QStringLiteral("Return"));
    key(QStringLiteral("Right"));
    type(QStringLiteral("Bo"));
    key(QStringLiteral("Return"));
    key(QStringLiteral("Return"));  // OK, the default button, once the edit is taken
    ASSERT_TRUE(waitForFocus(id));

    ASSERT_NO_FATAL_FAILURE(saveAsThroughDialog(saved));
    ASSERT_TRUE(waitUntil([&] { return QFile::exists(saved); }));
    EXPECT_FALSE(findWindow(QStringLiteral("^Quillmere 2\\.0 - thesis\\.json$")).isEmpty());

    ASSERT_TRUE(waitForFocus(id));
    key(QStringLiteral("ctrl+e"));
    const QByteArray exit = findWindow(QStringLiteral("^Save Before Exit\\?$"));
    ASSERT_FALSE(exit.isEmpty());
    xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), QString::fromLatin1(exit)});
    ASSERT_TRUE(waitForFocus(exit));
    key(QStringLiteral("Return"));  // "&Yes": saved again, to the same file, and ended
    ASSERT_TRUE(quillmere.waitForFinished(5000));
    EXPECT_EQ(quillmere.exitCode(), 0);

    const QByteArray rendered =
        run(QStringLiteral("pandoc"),
            {QStringLiteral("--citeproc"), QStringLiteral("--bibliography"), saved,
             QStringLiteral("-t"), QStringLiteral("plain"), QStringLiteral("--wrap=none")},
            "---\nnocite: |\n  @*\n...\n");
    EXPECT_EQ(rendered.trimmed(),
              QByteArray("Miller, Ann Marie, and Bo Chen. 2019. \xe2\x80\x9cRivers of the "
                         "North.\xe2\x80\x9d https://doi.org/10.1000/rivers.2019."))
        << rendered.toStdString();
    const QByteArray json =
        run(QStringLiteral("python3"),
            {QStringLiteral("-c"),
             QStringLiteral("import json, sys; [i] = json.load(open(sys.argv[1])); "
                            "print(i['type'], len(i['author']), i['DOI'])"),
             saved});
    EXPECT_EQ(json.trimmed(), "thesis 2 10.1000/rivers.2019") << json.toStdString();
}
