// The window's speed where a user feels it, against absolute budgets: the start to the first
// full frame and to a filled preview, a keystroke to the repainted preview, and Copy Whole
// Bibliography, with a structure file of 150 filled sources. Each figure is the median of its
// rounds, printed beside its budget. The starts are whole processes on the offscreen platform
// and, under xvfb-run, on a real X server as well; the rest runs in this process, offscreen.
// Everything runs with a HOME of its own, where the window keeps its settings.
//   ui_bench [--rounds N]
#include "ui_child.h"
#include "ui_sources.h"

#include "quillmere/ui/export/style_choice.h"
#include "quillmere/ui/main_window.h"
#include "ratio_report.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace {

using ui_bench::Moment;

const QString kApa = QStringLiteral("/usr/share/citation-style-language/styles/apa.csl");

enum class Style { BuiltIn, Apa };

// The style the window starts in, as it remembers a choice in its settings. Without APA the
// figures would measure another style than they name: the run stops.
void rememberStyle(Style style)
{
    quillmere::StyleChoice choice;
    if (style == Style::BuiltIn) {
        choice.chooseBuiltIn();
        return;
    }
    if (const QString reason = choice.chooseFile(kApa); !reason.isEmpty()) {
        std::fprintf(stderr, "ui_bench: %s: %s\n", qPrintable(kApa), qPrintable(reason));
        std::exit(1);
    }
}

struct Figure {
    std::string what;
    double budgetMs;
    std::vector<double> ms;
    bool failed = false;
};

void print(const Figure& figure)
{
    if (figure.failed || figure.ms.empty()) {
        std::printf("  %-62s   failed  budget %4.0f ms\n", figure.what.c_str(), figure.budgetMs);
        return;
    }
    const double value = median(figure.ms);
    std::printf("  %-62s %8.2f ms  budget %4.0f ms  %s\n", figure.what.c_str(), value,
                figure.budgetMs, value <= figure.budgetMs ? "within" : "OVER");
}

struct StartCase {
    const char* what;
    Moment moment;
    bool withFile;
    Style style;
    double budgetMs;
};

constexpr StartCase kStarts[] = {
    {"start to first full frame, empty, built-in style", Moment::FirstFrame, false, Style::BuiltIn,
     50},
    {"start to first full frame, the file, APA", Moment::FirstFrame, true, Style::Apa, 50},
    {"start to filled preview, the file, built-in style", Moment::FilledPreview, true,
     Style::BuiltIn, 60},
    {"start to filled preview, the file, APA", Moment::FilledPreview, true, Style::Apa, 60},
};

// The cases take turns round by round, so that a burst of load from elsewhere on a shared
// machine lands on all of them alike.
std::vector<Figure> measureStarts(const std::string& platform, const QString& file, int rounds)
{
    std::vector<Figure> figures;
    for (const StartCase& start : kStarts)
        figures.push_back({std::string(start.what) + " (" + platform + ")", start.budgetMs, {}});
    for (int round = 0; round < rounds; ++round) {
        for (std::size_t i = 0; i < std::size(kStarts); ++i) {
            const StartCase& start = kStarts[i];
            rememberStyle(start.style);
            const std::optional<double> ms =
                ui_bench::millisecondsUntil(start.moment, platform,
                                            start.withFile ? file.toStdString() : std::string());
            if (ms)
                figures[i].ms.push_back(*ms);
            else
                figures[i].failed = true;
        }
    }
    return figures;
}

// A window started in `style` with the file open and shown, as a user has it.
struct OpenWindow {
    OpenWindow(Style style, const QString& file)
    {
        rememberStyle(style);
        window.emplace();
        window->show();
        window->openStructureFile(file);
        preview = window->findChild<QTextEdit*>(QStringLiteral("SourcePreview"));
        // Measured from a preview that shows the source, as a user starts typing.
        if (!QTest::qWaitFor([this] { return !preview->document()->isEmpty(); }, 2000))
            preview = nullptr;
    }
    std::optional<quillmere::MainWindow> window;
    QTextEdit* preview = nullptr;
};

// Notes whether the preview has been painted with another text than it had.
class ChangedPreviewPaint final : public QObject {
public:
    explicit ChangedPreviewPaint(QTextEdit* preview)
        : m_preview(preview)
    {
        preview->viewport()->installEventFilter(this);
    }
    void expectChangeFrom(const QString& text)
    {
        m_before = text;
        painted = false;
    }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && m_preview->toPlainText() != m_before)
            painted = true;
        return false;
    }
    bool painted = false;

private:
    QTextEdit* m_preview;
    QString m_before;
};

// A letter typed at the end of the author's last name of the source shown, then taken away
// again, each keystroke timed until the preview has been repainted with the change: whatever
// the window waits for on the way is in the figure.
Figure measureKeystrokes(Style style, const QString& file, int rounds, const char* what)
{
    Figure figure{what, 4, {}};
    OpenWindow open(style, file);
    QLineEdit* field = nullptr;
    for (auto* box : open.window->findChildren<QLineEdit*>()) {
        if (box->isVisible() && box->objectName().endsWith(QStringLiteral("AL")))
            field = box;
    }
    if (!field || !open.preview) {
        figure.failed = true;
        return figure;
    }
    open.window->activateWindow();
    field->setFocus();
    field->end(false);
    QApplication::processEvents();
    ChangedPreviewPaint paint(open.preview);
    int keystroke = 0;
    for (int round = 0; round < rounds; ++round) {
        for (const Qt::Key key : {Qt::Key_S, Qt::Key_Backspace}) {
            // A user's keystrokes fall at any moment of whatever the window does in time: the
            // pauses between them are spread evenly over half a second.
            QTest::qWait((++keystroke * 97) % 500);
            paint.expectChangeFrom(open.preview->toPlainText());
            QElapsedTimer clock;
            clock.start();
            QTest::keyClick(field, key);
            while (!paint.painted && clock.elapsed() < 2000)
                QApplication::processEvents(QEventLoop::WaitForMoreEvents);
            if (!paint.painted) {
                figure.failed = true;
                return figure;
            }
            figure.ms.push_back(double(clock.nsecsElapsed()) / 1e6);
        }
    }
    return figure;
}

Figure measureCopyWholeBibliography(const QString& file, int rounds)
{
    Figure figure{"Copy Whole Bibliography, the file, APA", 10, {}};
    OpenWindow open(Style::Apa, file);
    auto* copy = open.window->findChild<QAction*>(QStringLiteral("MnCopyWholeBibliography"));
    if (!copy) {
        figure.failed = true;
        return figure;
    }
    for (int round = 0; round < rounds; ++round) {
        QElapsedTimer clock;
        clock.start();
        copy->trigger();
        figure.ms.push_back(double(clock.nsecsElapsed()) / 1e6);
        QApplication::processEvents();
    }
    return figure;
}

int roundsFrom(int argc, char** argv)
{
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--rounds") == 0)
            return std::max(1, std::atoi(argv[i + 1]));
    }
    return 30;
}

}  // namespace

int main(int argc, char** argv)
{
    if (const int child = ui_bench::childMain(argc, argv); child >= 0)
        return child;
    const int rounds = roundsFrom(argc, argv);

    // The window's settings and recent files go to a home of the run's own, the children's too.
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/.config")).toLocal8Bit());
    const QString file = home.filePath(QStringLiteral("sources.QMF"));
    if (!ui_bench::writeFullBibliography(file)) {
        std::fprintf(stderr, "ui_bench: could not write %s\n", qPrintable(file));
        return 1;
    }

    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quillmere"));
    QApplication::setOrganizationName(QStringLiteral("Quillmere"));

    std::vector<Figure> figures = measureStarts("offscreen", file, rounds);
    if (std::getenv("DISPLAY")) {
        for (Figure& figure : measureStarts("xcb", file, rounds))
            figures.push_back(std::move(figure));
    }
    figures.push_back(measureKeystrokes(Style::BuiltIn, file, rounds,
                                        "keystroke to repainted preview, built-in style"));
    figures.push_back(
        measureKeystrokes(Style::Apa, file, rounds, "keystroke to repainted preview, APA"));
    figures.push_back(measureCopyWholeBibliography(file, rounds));

    std::printf("The window with 150 sources (15 of each kind), medians of %d rounds:\n", rounds);
    bool allWithin = true;
    for (const Figure& figure : figures) {
        print(figure);
        allWithin = allWithin && !figure.failed && median(figure.ms) <= figure.budgetMs;
    }
    if (!std::getenv("DISPLAY"))
        std::printf("  (no X display: run under xvfb-run for the starts on a real X server)\n");
    return allWithin ? 0 : 1;
}
