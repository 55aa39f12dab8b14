#pragma once

#include <QApplication>

#include <memory>

namespace quillmere {

// The application of a program that is to show Quillmere's window, started as the window
// needs it: the font configuration is read ahead on a thread of its own while the application
// is being built, and the application's style draws tall frames and scroll bars in bands.
// Quillmere itself and the benchmarks that measure its window start the same way.
std::unique_ptr<QApplication> startWindowApplication(int& argc, char** argv);

}  // namespace quillmere
