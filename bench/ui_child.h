#pragma once

#include <string>
#include <vector>

class QLineEdit;
class QMainWindow;
class QWidget;

// The window benchmarks measure whole processes: this same binary started again in a
// child mode that builds one window and either ends at its first paint or idles.
namespace ui_bench {

enum class Window { Quillmere, Bare };
enum class Run { UntilFirstPaint, IdleOneMinute };

struct ChildResult {
    bool ok = false;
    // From the fork to the end of the first full frame, by the child's own report; the
    // process's teardown after it is left out.
    double firstFrameSeconds = 0;
    long peakKiB = 0;
    // An idle run's CPU (user and system) over its minute of idling alone, from its settling
    // to its end.
    double idleCpuSeconds = 0;
};

// Starts this binary in child mode on `platform` ("offscreen" or "xcb") and waits for it.
ChildResult runChild(Window window, Run run, const std::string& platform);
struct ChildPair {
    ChildResult quillmere;
    ChildResult bare;
};
// Starts `pairs` of both windows at once, so that the minute of idling is spent only once for
// all of them, and waits for them all.
std::vector<ChildPair> runPairsTogether(int pairs, Run run, const std::string& platform);

// The same menu bar and fixed client area as the editor window; with `withField`, one text
// box where the editor's first field of a book stands.
void buildBareWindow(QMainWindow& window, bool withField);
// That text box, or the editor's first field of a book (the author's last name) once a book
// is shown.
QLineEdit* bookAuthorField(QWidget& window);

// The child's side; returns the exit code when argv names a child mode, -1 otherwise.
int childMain(int argc, char** argv);

}  // namespace ui_bench
