#pragma once

#include <QString>

// The bibliography the window benchmarks open: every place filled, 15 sources of each of the
// ten kinds, each field holding what a user would type there (names, dates as the window
// takes them, titles, publishers, addresses), so that the styles take their real paths.
namespace ui_bench {

// Writes it as a structure file at `path`. False when the file could not be written.
bool writeFullBibliography(const QString& path);

}  // namespace ui_bench
