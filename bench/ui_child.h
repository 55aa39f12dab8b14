#pragma once

#include <optional>
#include <string>

// The start-up figures are taken of whole processes: this same binary started again in a
// child mode that starts the window as Quillmere's own main() does and ends once it has shown
// what is measured.
namespace ui_bench {

enum class Moment {
    FirstFrame,  // the window's first full frame is painted
    FilledPreview,  // the preview has been painted with a source in it
};

// Starts a child on `platform` ("offscreen" or "xcb"), with `file` given on its command line
// (none when empty), and waits for it. Milliseconds from just before the child was started
// until it reached `moment`; nothing when it failed or took more than ten seconds.
std::optional<double> millisecondsUntil(Moment moment, const std::string& platform,
                                        const std::string& file);

// The child's side; the exit code when argv names a child mode, -1 otherwise.
int childMain(int argc, char** argv);

}  // namespace ui_bench
