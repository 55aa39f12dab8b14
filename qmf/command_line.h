#pragma once

#include <QStringList>

class QIODevice;

namespace qmf {

// Runs qmf as its main() would with `arguments` (the program's name first), writing to
// `out` and `err` instead of the process's streams. Gives the exit status.
int runQmf(const QStringList& arguments, QIODevice& out, QIODevice& err);

}  // namespace qmf
