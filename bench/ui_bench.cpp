// The editor window's costs that a user feels: start-up to the first paint and its peak
// memory, stepping from one source to another, and the CPU an idle window burns with its
// 250 ms preview tick, and typing in a field. Each against a baseline in the same run: a bare
// QMainWindow with the same menu bar (and a text box where the field is), and a repaint of
// the idle window.
// Run under xvfb-run to measure on a real X server as well as offscreen.
#include "ui_child.h"

#include "quillmere/ui/main_window.h"
#include "ratio_report.h"

#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QTest>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

namespace {

using ui_bench::ChildResult;

bool platformAvailable(const std::string& platform)
{
    return platform != "xcb" || std::getenv("DISPLAY") != nullptr;
}

// One figure of each round, the editor's and the bare window's, and the editor's over the
// bare one's in that round.
struct StartupRounds {
    std::vector<double> editorWall, bareWall, wallRatio;
    std::vector<double> editorKiB, bareKiB, memoryRatio;
};
std::map<std::string, StartupRounds> g_startup;  // by platform

// Each round starts the bare window and the editor one after the other, taking turns at
// going first, so that a burst of load from elsewhere lands on both alike; the report gives
// the median of the rounds' ratios. On a shared machine one start can differ from the next
// by a tenth and more; over this many rounds the median does not rest on a few of them.
constexpr int kStartupRounds = 200;

void StartToFirstPaint(benchmark::State& state, std::string platform)
{
    if (!platformAvailable(platform)) {
        state.SkipWithError("no X display: run under xvfb-run");
        return;
    }
    StartupRounds& rounds = g_startup[platform];
    bool editorFirst = false;
    for (auto _ : state) {
        ChildResult editor;
        ChildResult bare;
        if (editorFirst) {
            editor = ui_bench::runChild(ui_bench::Window::Quillmere, ui_bench::Run::UntilFirstPaint,
                                        platform);
            bare = ui_bench::runChild(ui_bench::Window::Bare, ui_bench::Run::UntilFirstPaint,
                                      platform);
        } else {
            bare = ui_bench::runChild(ui_bench::Window::Bare, ui_bench::Run::UntilFirstPaint,
                                      platform);
            editor = ui_bench::runChild(ui_bench::Window::Quillmere, ui_bench::Run::UntilFirstPaint,
                                        platform);
        }
        editorFirst = !editorFirst;
        if (!editor.ok || !bare.ok) {
            state.SkipWithError("child did not paint");
            return;
        }
        state.SetIterationTime(editor.firstFrameSeconds);
        rounds.editorWall.push_back(editor.firstFrameSeconds);
        rounds.bareWall.push_back(bare.firstFrameSeconds);
        rounds.wallRatio.push_back(editor.firstFrameSeconds / bare.firstFrameSeconds);
        rounds.editorKiB.push_back(double(editor.peakKiB));
        rounds.bareKiB.push_back(double(bare.peakKiB));
        rounds.memoryRatio.push_back(double(editor.peakKiB) / double(bare.peakKiB));
    }
}
BENCHMARK_CAPTURE(StartToFirstPaint, offscreen, "offscreen")
    ->UseManualTime()
    ->Iterations(kStartupRounds)
    ->Repetitions(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(StartToFirstPaint, xcb, "xcb")
    ->UseManualTime()
    ->Iterations(kStartupRounds)
    ->Repetitions(1)
    ->Unit(benchmark::kMillisecond);

// A window with a source of each of two kinds, both frames already built.
class SteppingWindow {
public:
    SteppingWindow()
    {
        window.document().addSource(quillmere::SourceKind::Book);
        window.document().addSource(quillmere::SourceKind::WebPage);
        window.showDocument();
        window.show();
        QApplication::processEvents();
    }
    quillmere::MainWindow window;
};

void BaselineRepaintIdleWindow(benchmark::State& state)
{
    SteppingWindow fixture;
    for (auto _ : state) {
        fixture.window.update();
        QApplication::processEvents();
    }
}
BENCHMARK(BaselineRepaintIdleWindow);

void StepToSourceOfAnotherKind(benchmark::State& state)
{
    SteppingWindow fixture;
    int position = 0;
    for (auto _ : state) {
        position = 1 - position;
        fixture.window.document().goTo(position);
        fixture.window.showDocument();
        QApplication::processEvents();
    }
}
BENCHMARK(StepToSourceOfAnotherKind);

// Typing a letter and taking it back, with every repaint it causes, in the editor's field
// and in a bare window's text box of the same size.
void typeAndErase(QLineEdit& field)
{
    QTest::keyClick(&field, Qt::Key_A);
    QApplication::processEvents();
    QTest::keyClick(&field, Qt::Key_Backspace);
    QApplication::processEvents();
}

void typeInField(benchmark::State& state, QWidget& window)
{
    QLineEdit& field = *ui_bench::bookAuthorField(window);
    window.show();
    window.activateWindow();
    field.setFocus();
    QApplication::processEvents();
    for (auto _ : state)
        typeAndErase(field);
}

void BaselineTypeInBareField(benchmark::State& state)
{
    QMainWindow window;
    ui_bench::buildBareWindow(window, true);
    typeInField(state, window);
}
BENCHMARK(BaselineTypeInBareField);

void TypeInEditorField(benchmark::State& state)
{
    quillmere::MainWindow window;
    window.addSource(quillmere::SourceKind::Book);
    typeInField(state, window);
}
BENCHMARK(TypeInEditorField);

// The idle children's CPU over their minute, and each pair's editor less its bare window.
struct IdleMinutes {
    std::vector<double> editorCpu, bareCpu, extra;
};
IdleMinutes g_idle;

// Pairs of both windows idle at once, the caret blinking in a field of each; each child
// measures its own CPU over the minute that follows its first second, so that neither its
// start nor what it does right after its first paint counts. Idle children hardly compete
// for the processor, so several pairs share one minute and the report gives medians.
void IdleCpuOverOneMinute(benchmark::State& state)
{
    constexpr int kPairs = 5;
    std::vector<ui_bench::ChildPair> pairs;
    for (auto _ : state)
        pairs = ui_bench::runPairsTogether(kPairs, ui_bench::Run::IdleOneMinute, "offscreen");
    for (const auto& [editor, bare] : pairs) {
        if (!editor.ok || !bare.ok) {
            state.SkipWithError("idle child failed");
            return;
        }
        g_idle.editorCpu.push_back(editor.idleCpuSeconds);
        g_idle.bareCpu.push_back(bare.idleCpuSeconds);
        g_idle.extra.push_back(editor.idleCpuSeconds - bare.idleCpuSeconds);
    }
    state.counters["quillmere_cpu_ms"] = median(g_idle.editorCpu) * 1000;
    state.counters["bare_cpu_ms"] = median(g_idle.bareCpu) * 1000;
}
BENCHMARK(IdleCpuOverOneMinute)->Iterations(1)->Repetitions(1)->Unit(benchmark::kSecond);

// The extra as a share of one core's minute.
void printIdleMinute()
{
    if (g_idle.extra.empty())
        return;
    std::printf("\nidle minute, offscreen, medians of %zu pairs: quillmere %.1f ms CPU, bare "
                "window %.1f ms CPU, +%.3f %% of a core\n",
                g_idle.extra.size(), median(g_idle.editorCpu) * 1000, median(g_idle.bareCpu) * 1000,
                median(g_idle.extra) / 60.0 * 100.0);
}

void printStartupRatios()
{
    std::printf("\nstart-up against the bare window, medians of %s:\n",
                "per-round figures and per-round ratios");
    for (const auto& [platform, rounds] : g_startup) {
        if (rounds.wallRatio.empty())
            continue;
        std::printf(
            "  %-9s time %6.1f ms vs %6.1f ms: %5.3fx   peak memory %6.0f KiB vs %6.0f KiB: "
            "%5.3fx   (%zu rounds)\n",
            platform.c_str(), median(rounds.editorWall) * 1000, median(rounds.bareWall) * 1000,
            median(rounds.wallRatio), median(rounds.editorKiB), median(rounds.bareKiB),
            median(rounds.memoryRatio), rounds.wallRatio.size());
    }
}

}  // namespace

int main(int argc, char** argv)
{
    if (const int child = ui_bench::childMain(argc, argv); child >= 0)
        return child;
    // The stepping benchmarks run in this process, on the offscreen platform.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const std::unique_ptr<QApplication> app = std::make_unique<QApplication>(argc, argv);
    const int result =
        runBenchmarksWithRatios(argc, argv,
                                {{"StepToSourceOfAnotherKind", "BaselineRepaintIdleWindow"},
                                 {"TypeInEditorField", "BaselineTypeInBareField"}});
    printStartupRatios();
    printIdleMinute();
    return result;
}
