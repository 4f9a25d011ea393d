// Crashes on purpose with the signal named on its command line, after installing the
// game's crash reporter and logging a line, so that the test can read the report.
//   crash_on_purpose STATE-DIR segv|abort|fpe|ill|bus|stack
#include "app/CrashReporter.h"
#include "engine/DataDirectory.h"
#include "engine/Log.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#if defined(__SANITIZE_ADDRESS__)
// In the sanitizer build the fatal signals stay the crash reporter's, as in a player's
// build: AddressSanitizer would otherwise catch them first and exit with its own report.
extern "C" const char* __asan_default_options() {
    return "handle_segv=0:handle_sigbus=0:handle_sigfpe=0:handle_sigill=0:handle_abort=0:detect_leaks=0";
}
#endif

namespace {

volatile int gZero = 0;
volatile int gSeven = 7;
int* volatile gNowhere = nullptr;

// Deep enough to run off the end of the stack; the handler then runs on its own.
// (gNowhere is never set, so the recursion has no way out.)
[[gnu::noinline]] int Recurse(int depth) {
    volatile char frame[1024];
    frame[0] = static_cast<char>(depth);
    if (gNowhere != nullptr && depth > 0) {
        return frame[0];
    }
    return Recurse(depth + 1) + frame[0];
}

[[gnu::noinline]] int CrashOnPurpose(const char* how) {
    if (std::strcmp(how, "segv") == 0) {
        return *gNowhere;
    }
    if (std::strcmp(how, "abort") == 0) {
        std::abort();
    }
    if (std::strcmp(how, "fpe") == 0) {
        return gSeven / gZero;
    }
    if (std::strcmp(how, "ill") == 0) {
        __builtin_trap();
    }
    if (std::strcmp(how, "stack") == 0) {
        return Recurse(0);
    }
    if (std::strcmp(how, "bus") == 0) {
        std::raise(SIGBUS);
    }
    return 3;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: crash_on_purpose STATE-DIR segv|abort|fpe|ill|bus|stack\n");
        return 2;
    }
    const engine::DataDirectory folder(argv[1]);
    folder.AttachLogs();
    engine::EngineLog().Info("about to crash on purpose");
    app::CrashReporter::Install(folder.StatePath(), "Plinthor Tycoon test");
    return CrashOnPurpose(argv[2]);
}
