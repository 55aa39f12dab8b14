#pragma once

namespace toolkit {

// Ends the program at once: every window goes, no close handler runs, nothing is asked.
class ProgramEndBackend {
public:
    virtual ~ProgramEndBackend() = default;
    virtual void endProgram() = 0;
};

void endProgram();

// Tests record the end here instead of leaving the event loop; null restores the real one.
void setProgramEndBackend(ProgramEndBackend* backend);

}  // namespace toolkit
