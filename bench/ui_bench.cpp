// The editor window's costs that a user feels: start-up to the first paint and its peak
// memory, stepping from one source to another, and the CPU an idle window burns with its
// 250 ms preview tick. Each against a baseline in the same run: a bare QMainWindow with
// the same menu bar, and a repaint of the idle window.
// Run under xvfb-run to measure on a real X server as well as offscreen.
#include "ui_child.h"

#include "quillmere/ui/main_window.h"
#include "ratio_report.h"

#include <QApplication>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

namespace {

using ui_bench::ChildResult;

struct StartupTotals {
    double wall = 0;
    long peakKiB = 0;
    int runs = 0;
};
std::map<std::string, StartupTotals> g_startup;   // by "window/platform"

bool platformAvailable(const std::string& platform)
{
    return platform != "xcb" || std::getenv("DISPLAY") != nullptr;
}

void StartToFirstPaint(benchmark::State& state, ui_bench::Window window, std::string platform)
{
    if (!platformAvailable(platform)) {
        state.SkipWithError("no X display: run under xvfb-run");
        return;
    }
    StartupTotals& totals =
        g_startup[(window == ui_bench::Window::Quillmere ? "quillmere/" : "bare/") + platform];
    for (auto _ : state) {
        const ChildResult child = ui_bench::runChild(window, ui_bench::Run::UntilFirstPaint, platform);
        if (!child.ok) {
            state.SkipWithError("child did not paint");
            return;
        }
        state.SetIterationTime(child.wallSeconds);
        totals.wall += child.wallSeconds;
        totals.peakKiB = std::max(totals.peakKiB, child.peakKiB);
        ++totals.runs;
    }
    state.counters["peak_KiB"] = double(totals.peakKiB);
}
BENCHMARK_CAPTURE(StartToFirstPaint, bare_offscreen, ui_bench::Window::Bare, "offscreen")
    ->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(StartToFirstPaint, quillmere_offscreen, ui_bench::Window::Quillmere, "offscreen")
    ->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(StartToFirstPaint, bare_xcb, ui_bench::Window::Bare, "xcb")
    ->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(StartToFirstPaint, quillmere_xcb, ui_bench::Window::Quillmere, "xcb")
    ->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

// A window with a source of each of two kinds, both frames already built.
class SteppingWindow {
public:
    SteppingWindow()
    {
        window.document().addSource(quillmere::SourceKind::Book);
        window.document().addSource(quillmere::SourceKind::WebPage);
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
        QApplication::processEvents();
    }
}
BENCHMARK(StepToSourceOfAnotherKind);

void IdleCpuOverOneMinute(benchmark::State& state)
{
    ChildResult editor;
    ChildResult bare;
    for (auto _ : state)
        ui_bench::runChildrenTogether(ui_bench::Run::IdleOneMinute, "offscreen", editor, bare);
    if (!editor.ok || !bare.ok) {
        state.SkipWithError("idle child failed");
        return;
    }
    state.counters["quillmere_cpu_ms"] = editor.cpuSeconds * 1000;
    state.counters["bare_cpu_ms"] = bare.cpuSeconds * 1000;
    std::printf("idle minute, offscreen: quillmere %.1f ms CPU, bare window %.1f ms CPU, "
                "%.2fx\n",
                editor.cpuSeconds * 1000, bare.cpuSeconds * 1000,
                bare.cpuSeconds > 0 ? editor.cpuSeconds / bare.cpuSeconds : 0.0);
}
BENCHMARK(IdleCpuOverOneMinute)->Iterations(1)->Unit(benchmark::kSecond);

void printStartupRatios()
{
    std::printf("\nstart-up ratios against the bare window (aim: time <= 1.2x, memory <= 1.1x):\n");
    for (const char* platform : {"offscreen", "xcb"}) {
        const auto editor = g_startup.find(std::string("quillmere/") + platform);
        const auto bare = g_startup.find(std::string("bare/") + platform);
        if (editor == g_startup.end() || bare == g_startup.end() || !editor->second.runs
            || !bare->second.runs)
            continue;
        const double editorWall = editor->second.wall / editor->second.runs;
        const double bareWall = bare->second.wall / bare->second.runs;
        std::printf("  %-9s time %6.1f ms vs %6.1f ms: %5.2fx   peak memory %6ld KiB vs %6ld KiB: "
                    "%5.2fx\n",
                    platform, editorWall * 1000, bareWall * 1000, editorWall / bareWall,
                    editor->second.peakKiB, bare->second.peakKiB,
                    double(editor->second.peakKiB) / double(bare->second.peakKiB));
    }
}

}  // namespace

int main(int argc, char** argv)
{
    if (const int child = ui_bench::childMain(argc, argv); child >= 0)
        return child;
    // The stepping benchmarks run in this process, on the offscreen platform.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int result = runBenchmarksWithRatios(
        argc, argv, {{"StepToSourceOfAnotherKind", "BaselineRepaintIdleWindow"}});
    printStartupRatios();
    return result;
}
