// libbibutils is built without frame pointers, so AddressSanitizer's fast unwinder stops at its
// first frame, and the leak suppressions that name its functions (scripts/lsan.supp) would match
// nothing. The tests and fuzzers that run it link this to unwind through its unwinding tables
// instead; the options a run gives itself still take precedence.
#include "address_sanitizer.h"

#ifdef QUILLMERE_ADDRESS_SANITIZER
extern "C" const char* __asan_default_options() { return "fast_unwind_on_malloc=0"; }
#endif
