#include "program_end.h"

#include <QCoreApplication>

namespace toolkit {
namespace {

class QtProgramEnd final : public ProgramEndBackend {
public:
    // Leaving the event loop returns from main, which destroys the windows without
    // sending them close events.
    void endProgram() override { QCoreApplication::exit(0); }
};

QtProgramEnd g_qtProgramEnd;
ProgramEndBackend* g_backend = &g_qtProgramEnd;

}  // namespace

void endProgram() { g_backend->endProgram(); }

void setProgramEndBackend(ProgramEndBackend* backend)
{
    g_backend = backend ? backend : &g_qtProgramEnd;
}

}  // namespace toolkit
