// Keystroke to repainted preview: a letter typed into a book's title and taken away again,
// the preview brought up to date and painted. With APA chosen the keystroke itself renders the
// source through the style engine; with the built-in style the Preview timer's tick does the
// work, here run at once. The built-in style is the baseline; the goal is at most 1.5 times it.
#include "quillmere/ui/export/style_choice.h"
#include "quillmere/ui/main_window.h"
#include "ratio_report.h"
#include "support/private_home.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QStandardPaths>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <benchmark/benchmark.h>

namespace {

void typeAndRepaint(benchmark::State& state, const char* styleAction)
{
    quillmere::MainWindow window;
    window.show();
    window.findChild<QAction*>(QString::fromLatin1(styleAction))->trigger();
    window.addSource(quillmere::SourceKind::Book);
    auto* preview = window.findChild<QTextEdit*>(QStringLiteral("SourcePreview"));
    window.findChild<QTimer*>(QStringLiteral("Preview"))->setInterval(0);
    const char* fields[][2] = {{"BookAL", "Miller"},       {"BookAF", "R"},
                               {"BookPY", "1998"},         {"BookT", "Rivers of the North"},
                               {"BookPN", "Harbor Press"}, {"BookPC", "Boston"}};
    for (const auto& [name, text] : fields) {
        QTest::keyClicks(window.findChild<QLineEdit*>(QString::fromLatin1(name)),
                         QString::fromLatin1(text));
    }
    QApplication::processEvents();
    auto* title = window.findChild<QLineEdit*>(QStringLiteral("BookT"));
    for (auto _ : state) {
        for (const Qt::Key key : {Qt::Key_S, Qt::Key_Backspace}) {
            QTest::keyClick(title, key);
            QApplication::processEvents();  // the built-in style's tick
            preview->repaint();
        }
    }
    quillmere::windowSettings()->clear();
}

void KeystrokeBuiltInStyle(benchmark::State& state) { typeAndRepaint(state, "MnStyleBuiltIn"); }
void KeystrokeApa(benchmark::State& state) { typeAndRepaint(state, "MnStyleApa"); }
BENCHMARK(KeystrokeBuiltInStyle)->Unit(benchmark::kMicrosecond);
BENCHMARK(KeystrokeApa)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    const PrivateHome home;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The choice made here stays out of the user's own settings.
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("QuillmereStylePreviewBench"));
    return runBenchmarksWithRatios(argc, argv, {{"KeystrokeApa", "KeystrokeBuiltInStyle"}});
}
