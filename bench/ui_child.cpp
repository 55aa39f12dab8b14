#include "ui_child.h"

#include "quillmere/ui/layout/slot_layout.h"
#include "quillmere/ui/main_menu.h"
#include "quillmere/ui/main_window.h"
#include "toolkit/twips.h"

#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

namespace ui_bench {
namespace {

constexpr int kIdleMilliseconds = 60 * 1000;
// Time for what follows the first paint (focus, the preview's first line) before the idle
// minute is measured.
constexpr int kSettleMilliseconds = 1000;

const char* windowArgument(Window window)
{
    return window == Window::Quillmere ? "quillmere" : "bare";
}
const char* runArgument(Run run) { return run == Run::UntilFirstPaint ? "paint" : "idle"; }

// A time on the steady clock, which parent and child share, as seconds.
double steadySeconds(std::chrono::steady_clock::time_point time)
{
    return std::chrono::duration<double>(time.time_since_epoch()).count();
}

// What a child measured, on its standard output: the parent's end of the pipe.
void reportToParent(double value)
{
    std::printf("%.9f\n", value);
    std::fflush(stdout);
}

// Once the first paint of the watched window has been delivered, and with it the whole first
// frame, tells the time on the steady clock and ends the process.
// What the system then does to take the process down is not the user's wait.
class FirstPaintExit final : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            QTimer::singleShot(0, [] {
                reportToParent(steadySeconds(std::chrono::steady_clock::now()));
                std::_Exit(0);
            });
        return false;
    }
};

double processCpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
           + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// A child on its way: its process and the pipe on which it tells what it measured: the time
// of its first frame, or its idle minute's CPU.
struct Started {
    Run run = Run::UntilFirstPaint;
    pid_t pid = -1;
    int report = -1;
};

Started start(Window window, Run run, const std::string& platform)
{
    int pipeEnds[2] = {-1, -1};
    if (pipe(pipeEnds) != 0)
        return {};
    const pid_t pid = fork();
    if (pid == 0) {
        if (pipeEnds[1] >= 0) {
            dup2(pipeEnds[1], STDOUT_FILENO);
            close(pipeEnds[0]);
            close(pipeEnds[1]);
        }
        setenv("QT_QPA_PLATFORM", platform.c_str(), 1);
        execl("/proc/self/exe", "ui_bench", "child", windowArgument(window), runArgument(run),
              static_cast<char*>(nullptr));
        std::_Exit(127);
    }
    if (pipeEnds[1] >= 0)
        close(pipeEnds[1]);
    return {run, pid, pipeEnds[0]};
}

std::optional<double> readReport(int report)
{
    if (report < 0)
        return std::nullopt;
    char text[64] = {};
    const ssize_t got = read(report, text, sizeof text - 1);
    close(report);
    if (got <= 0)
        return std::nullopt;
    return std::strtod(text, nullptr);
}

ChildResult wait(Started child, std::chrono::steady_clock::time_point started)
{
    ChildResult result;
    int status = 0;
    rusage usage{};
    const std::optional<double> reported = readReport(child.report);
    const pid_t pid = child.pid;
    if (pid <= 0 || wait4(pid, &status, 0, &usage) != pid)
        return result;
    if (child.run == Run::UntilFirstPaint && reported)
        result.firstFrameSeconds = *reported - steadySeconds(started);
    if (child.run == Run::IdleOneMinute && reported)
        result.idleCpuSeconds = *reported;
    result.ok = reported && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    result.peakKiB = usage.ru_maxrss;
    return result;
}

constexpr QStringView kFieldName = u"BookAL";
// What the focused field holds in both windows, so that each blink redraws the same word.
constexpr QStringView kFieldText = u"Miller";

}  // namespace

void buildBareWindow(QMainWindow& window, bool withField)
{
    window.setWindowTitle(QStringLiteral("Quillmere 2.0 - Untitled*"));
    auto* area = new QWidget(&window);
    area->setFixedSize(toolkit::twipsSize(9690, 6225));
    window.setCentralWidget(area);
    quillmere::buildMainMenu(window.menuBar());
    if (!withField)
        return;
    // The edit frame's and the book frame's corners, then the field's place in the frame.
    const quillmere::Place place = quillmere::fieldLayout(quillmere::fieldRef(kFieldName)).place();
    auto* field = new QLineEdit(area);
    field->setObjectName(kFieldName.toString());
    field->setText(kFieldText.toString());
    field->setGeometry(toolkit::twipsRect(1920 + quillmere::kFrameLeft + place.left,
                                          240 + quillmere::kFrameTop + place.top, place.width,
                                          place.height));
}

QLineEdit* bookAuthorField(QWidget& window)
{
    return window.findChild<QLineEdit*>(kFieldName.toString());
}

ChildResult runChild(Window window, Run run, const std::string& platform)
{
    const auto started = std::chrono::steady_clock::now();
    return wait(start(window, run, platform), started);
}

std::vector<ChildPair> runPairsTogether(int pairs, Run run, const std::string& platform)
{
    const auto started = std::chrono::steady_clock::now();
    std::vector<std::pair<Started, Started>> children;
    for (int p = 0; p < pairs; ++p)
        children.emplace_back(start(Window::Quillmere, run, platform),
                              start(Window::Bare, run, platform));
    std::vector<ChildPair> results;
    for (const auto& [quillmere, bare] : children)
        results.push_back({wait(quillmere, started), wait(bare, started)});
    return results;
}

int childMain(int argc, char** argv)
{
    if (argc != 4 || std::strcmp(argv[1], "child") != 0)
        return -1;
    const bool bare = std::strcmp(argv[2], "bare") == 0;
    const bool idle = std::strcmp(argv[3], "idle") == 0;
    const auto app = std::make_unique<QApplication>(argc, argv);
    QMainWindow bareWindow;
    std::unique_ptr<quillmere::MainWindow> editor;
    QMainWindow* window = &bareWindow;
    if (bare) {
        buildBareWindow(bareWindow, idle);
    } else {
        editor = std::make_unique<quillmere::MainWindow>();
        // An idle editor shows a source, so its preview has a line to keep; a start shows
        // the empty document, as Quillmere started without a file does.
        if (idle) {
            editor->document().addSource(quillmere::SourceKind::Book);
            editor->document()
                .slot(quillmere::SourceKind::Book, 0)
                ->setText(quillmere::fieldRef(kFieldName), kFieldText.toString());
            editor->showDocument();
        }
        window = editor.get();
    }
    FirstPaintExit exitAtPaint;
    if (idle) {
        QTimer::singleShot(kSettleMilliseconds, Qt::PreciseTimer, app.get(), [&app] {
            const double settled = processCpuSeconds();
            // Precise: a coarse timer of a minute may end up to three seconds early or late.
            QTimer::singleShot(kIdleMilliseconds, Qt::PreciseTimer, app.get(), [settled] {
                reportToParent(processCpuSeconds() - settled);
                // exit(), not quit(): quit() first asks every window to close, which the
                // editor refuses.
                QCoreApplication::exit(0);
            });
        });
    } else {
        window->installEventFilter(&exitAtPaint);
    }
    window->show();
    if (idle) {
        // The caret blinks in a field, as it does while the user pauses in typing.
        window->activateWindow();
        if (QLineEdit* field = bookAuthorField(*window))
            field->setFocus();
    }
    return app->exec();
}

}  // namespace ui_bench
