#pragma once

namespace qmf {

// Set by the qmf program, whose process ends right after its one command: a command may then
// leave what it built to the system, which takes the memory back at once at exit, instead of
// freeing it piece by piece. Commands run within a longer process, as in the tests, free all.
inline bool processEndsAfterCommand = false;

}  // namespace qmf
