/*
 * Writes a report when the process dies from a fatal signal and picks it up on a later launch.
 * Install copies the paths and version into static buffers and registers OnCrash, which uses only
 * those buffers, its own stack and direct file calls. OnCrash writes the header, backtrace, log
 * tail and code mappings, then leaves a note holding the report's path. TakePreviousReport follows
 * that note and makes the symbol names readable, work that allocates and so cannot be done in the
 * handler.
 */
#include "app/CrashReporter.h"

#define UNW_LOCAL_ONLY
#include <cerrno>
#include <csignal>
#include <cstring>
#include <cxxabi.h>
#include <fcntl.h>
#include <fstream>
#include <libunwind.h>
#include <memory>
#include <sstream>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

namespace app {

namespace {

// Everything the handler needs is prepared here beforehand: it may not allocate.
constexpr std::size_t kPathBytes = 4096;
char gStateDir[kPathBytes];
char gLogFile[kPathBytes];
char gVersion[256];
constexpr std::size_t kTailBytes = 4096;
// Static, which keeps these 4 KiB off the alternate stack the handler runs on.
char gTail[kTailBytes];
constexpr std::size_t kAltStackBytes = 64 * 1024;
alignas(16) char gAltStack[kAltStackBytes]; // a stack overflow still gets its report

// SIGABRT also brings in failed asserts and uncaught exceptions, which by default end in abort.
constexpr int kSignals[] = {SIGSEGV, SIGABRT, SIGFPE, SIGILL, SIGBUS};

// Refuses text that does not fit instead of cutting it, since a shortened path would name another
// file. The extra byte is for the terminator: a buffer of 256 takes at most 255 characters.
bool Copy(char* to, std::size_t size, std::string_view from) {
    if (from.size() + 1 > size) {
        return false;
    }
    std::memcpy(to, from.data(), from.size());
    to[from.size()] = '\0';
    return true;
}

// Async-signal-safe text building: a fixed buffer, no allocation, no locale.
class Line {
public:
    // Stops one byte short of the buffer's end, so CStr has room for its terminator; what does not
    // fit is dropped.
    Line& Text(const char* s) {
        while (*s != '\0' && _n + 1 < sizeof _buf) {
            _buf[_n++] = *s++;
        }
        return *this;
    }
    // Digits come out lowest first, are padded with zeros up to the width and then copied in
    // reverse: 7 with width 2 is stored as "7", "0" and appended as "07". The do-while makes zero
    // print one digit.
    Line& Number(unsigned long long v, int base = 10, int width = 1) {
        char digits[32];
        int n = 0;
        do {
            digits[n++] = "0123456789abcdef"[v % static_cast<unsigned>(base)];
            v /= static_cast<unsigned>(base);
        } while (v != 0 && n < 32);
        while (n < width && n < 32) {
            digits[n++] = '0';
        }
        while (n > 0 && _n + 1 < sizeof _buf) {
            _buf[_n++] = digits[--n];
        }
        return *this;
    }
    Line& Hex(unsigned long long v) { return Text("0x").Number(v, 16); }
    // The terminator is not counted in _n, so later text overwrites it and WriteTo leaves it out.
    const char* CStr() {
        _buf[_n] = '\0';
        return _buf;
    }
    // write may take only part of the bytes, so the loop goes on from where it stopped.
    void WriteTo(int fd) const {
        std::size_t done = 0;
        while (done < _n) {
            const ssize_t w = write(fd, _buf + done, _n - done);
            if (w <= 0 && errno != EINTR) {
                return;
            }
            done += w > 0 ? static_cast<std::size_t>(w) : 0;
        }
    }

private:
    char _buf[1024];
    std::size_t _n = 0;
};

// Returns literals because strsignal is not async-signal-safe.
const char* SignalName(int sig) {
    switch (sig) {
    case SIGSEGV:
        return "SIGSEGV (invalid memory access)";
    case SIGABRT:
        return "SIGABRT (aborted)";
    case SIGFPE:
        return "SIGFPE (arithmetic error)";
    case SIGILL:
        return "SIGILL (illegal instruction)";
    case SIGBUS:
        return "SIGBUS (bus error)";
    default:
        return "signal";
    }
}

// Days since 1970-01-01 to a civil date (Howard Hinnant's algorithm): gmtime is not
// async-signal-safe.
void CivilFromDays(long long z, long long& y, unsigned& m, unsigned& d) {
    // Moves day 0 to 1 March of year 0, so that a leap day is the last day of its year. For
    // 2027-01-02, day 20820 becomes 740288: era 5, day 9803 of the era, year 26 of the era, day
    // 307 of that year, mp 10, which gives day 2, month 1.
    z += 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const auto doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = doy - (153 * mp + 2) / 5 + 1;
    m = mp < 10 ? mp + 3 : mp - 9;
    // January and February still belong to the year that began the March before, hence the added
    // 1: 26 + 5 * 400 + 1 = 2027.
    y = static_cast<long long>(yoe) + era * 400 + (m <= 2 ? 1 : 0);
}

// "20270102T092334Z" (compact, for the file name) or "2027-01-02T09:23:34Z".
void AppendUtc(Line& line, time_t seconds, bool compact) {
    long long days = seconds / 86400;
    long long rest = seconds % 86400;
    // Division rounds toward zero, so times before 1970 need a step back: -1 second gives day 0
    // and rest -1, corrected to day -1 and second 86399.
    if (rest < 0) {
        rest += 86400;
        --days;
    }
    long long y = 0;
    unsigned m = 0, d = 0;
    CivilFromDays(days, y, m, d);
    const char* dash = compact ? "" : "-";
    const char* colon = compact ? "" : ":";
    line.Number(static_cast<unsigned long long>(y), 10, 4)
        .Text(dash)
        .Number(m, 10, 2)
        .Text(dash)
        .Number(d, 10, 2);
    line.Text("T").Number(static_cast<unsigned long long>(rest / 3600), 10, 2).Text(colon);
    line.Number(static_cast<unsigned long long>(rest / 60 % 60), 10, 2).Text(colon);
    line.Number(static_cast<unsigned long long>(rest % 60), 10, 2).Text("Z");
}

void WriteBacktrace(int fd) {
    // The walk starts inside the handler, so the first lines are the reporter's own frames and the
    // crashing code follows them.
    unw_context_t context;
    unw_cursor_t cursor;
    if (unw_getcontext(&context) != 0 || unw_init_local(&cursor, &context) != 0) {
        Line().Text("  (no backtrace: the unwinder could not start)\n").WriteTo(fd);
        return;
    }
    // The limit keeps the report short when endless recursion caused the crash.
    for (int frame = 0; frame < 64; ++frame) {
        unw_word_t ip = 0;
        unw_get_reg(&cursor, UNW_REG_IP, &ip);
        char name[512];
        unw_word_t offset = 0;
        Line line;
        line.Text("  #").Number(static_cast<unsigned>(frame), 10, 2).Text(" ").Hex(ip).Text(" ");
        if (unw_get_proc_name(&cursor, name, sizeof name, &offset) == 0) {
            line.Text(name).Text("+").Hex(offset);
        } else {
            // The address is printed even without a name, and can be resolved through the code
            // mappings further down.
            line.Text("??");
        }
        line.Text("\n").WriteTo(fd);
        if (unw_step(&cursor) <= 0) {
            break;
        }
    }
}

void WriteLogTail(int fd) {
    const int log = open(gLogFile, O_RDONLY | O_CLOEXEC);
    if (log < 0) {
        Line().Text("  (no log file)\n").WriteTo(fd);
        return;
    }
    struct stat st {};
    off_t start = 0;
    if (fstat(log, &st) == 0 && st.st_size > static_cast<off_t>(kTailBytes)) {
        // For a log of 10000 bytes reading starts at 5904, which is usually in the middle of a
        // line.
        start = st.st_size - static_cast<off_t>(kTailBytes);
    }
    ssize_t got = lseek(log, start, SEEK_SET) == start ? read(log, gTail, kTailBytes) : -1;
    close(log);
    if (got <= 0) {
        return;
    }
    std::size_t from = 0;
    if (start > 0) { // begin at a whole line
        while (from < static_cast<std::size_t>(got) && gTail[from] != '\n') {
            ++from;
        }
        // Steps past the newline. If none was found, from ends up beyond got and the check below
        // writes nothing.
        ++from;
    }
    if (from < static_cast<std::size_t>(got)) {
        [[maybe_unused]] ssize_t w = write(fd, gTail + from, static_cast<std::size_t>(got) - from);
    }
}

// The executable mappings of /proc/self/maps, so that addresses of a stripped build can
// still be turned into lines later (addr2line -e FILE OFFSET).
void WriteCodeMappings(int fd) {
    const int maps = open("/proc/self/maps", O_RDONLY | O_CLOEXEC);
    if (maps < 0) {
        return;
    }
    char chunk[1024];
    char line[512];
    // The line buffer and its counters live outside the read loop, because a line may be split
    // between two chunks.
    std::size_t used = 0;
    bool overlong = false;
    ssize_t got = 0;
    while ((got = read(maps, chunk, sizeof chunk)) > 0) {
        for (ssize_t i = 0; i < got; ++i) {
            if (chunk[i] != '\n') {
                if (used + 1 < sizeof line) {
                    line[used++] = chunk[i];
                } else {
                    // A line too long for the buffer is left out whole, as its cut end would lose
                    // part of the file name.
                    overlong = true;
                }
                continue;
            }
            line[used] = '\0';
            if (!overlong && std::strstr(line, " r-xp ") != nullptr) {
                Line().Text("  ").Text(line).Text("\n").WriteTo(fd);
            }
            used = 0;
            overlong = false;
        }
    }
    close(maps);
}

void OnCrash(int sig, siginfo_t* info, void*) {
    const int savedErrno = errno;
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    Line path;
    path.Text(gStateDir).Text("/crash-");
    AppendUtc(path, now.tv_sec, true);
    path.Text(".txt");
    // O_EXCL makes the open fail instead of overwriting a report with the same name.
    int fd = open(path.CStr(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0 && errno == EEXIST) { // two crashes in one second
        // Line can only append, so the path is started afresh, this time with the process id at
        // the end.
        path = Line();
        path.Text(gStateDir).Text("/crash-");
        AppendUtc(path, now.tv_sec, true);
        path.Text("-").Number(static_cast<unsigned long long>(getpid())).Text(".txt");
        fd = open(path.CStr(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    }
    if (fd >= 0) {
        Line head;
        head.Text("Plinthor Tycoon crash report\nversion: ").Text(gVersion).Text("\ntime: ");
        AppendUtc(head, now.tv_sec, false);
        head.Text("\nprocess: ").Number(static_cast<unsigned long long>(getpid()));
        head.Text("\nsignal: ").Text(SignalName(sig)).Text(", number ").Number(static_cast<unsigned>(sig));
        // An abort is sent by the process itself and has no fault address, so si_addr means
        // nothing for it.
        if (sig != SIGABRT && info != nullptr) {
            head.Text(", address ").Hex(reinterpret_cast<unsigned long long>(info->si_addr));
        }
        // Each part goes to the file as soon as it is built, so the header is kept even if the
        // unwinder faults.
        head.Text("\n\nbacktrace (innermost first):\n").WriteTo(fd);
        WriteBacktrace(fd);
        Line().Text("\nlast log lines (").Text(gLogFile).Text("):\n").WriteTo(fd);
        WriteLogTail(fd);
        Line().Text("\ncode mappings:\n").WriteTo(fd);
        WriteCodeMappings(fd);
        close(fd);

        // The note is written last, so it names only a report that was written through to its end.
        Line marker;
        marker.Text(gStateDir).Text("/").Text(CrashReporter::kLastCrashFile);
        const int note = open(marker.CStr(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (note >= 0) {
            // The newline goes on a copy, because path is used again in the message below.
            Line(path).Text("\n").WriteTo(note);
            close(note);
        }
        Line()
            .Text("plinthor: crashed with ")
            .Text(SignalName(sig))
            .Text("; report: ")
            .Text(path.CStr())
            .Text("\n")
            .WriteTo(STDERR_FILENO);
    }
    errno = savedErrno;
    // SA_RESETHAND put the default action back: the re-raised signal (or, for a fault,
    // the instruction run again) ends the process with the status it would have had.
    raise(sig);
}

// Replaces each mangled name at the start of the text or after a space, up to the next plus sign,
// space or newline: "_ZN3app3FooEv+0x1c" becomes "app::Foo()+0x1c". A "_Z" inside another word is
// copied as it is, and so is a name that cannot be demangled.
std::string Demangle(const std::string& text) {
    std::string out;
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t start = text.find("_Z", i);
        if (start == std::string::npos || (start > 0 && text[start - 1] != ' ')) {
            const std::size_t stop = start == std::string::npos ? text.size() : start + 2;
            out += text.substr(i, stop - i);
            i = stop;
            continue;
        }
        std::size_t end = text.find_first_of("+ \n", start);
        end = end == std::string::npos ? text.size() : end;
        out += text.substr(i, start - i);
        const std::string mangled = text.substr(start, end - start);
        int status = 0;
        // __cxa_demangle returns memory from malloc, so it has to be released with free.
        std::unique_ptr<char, decltype(&std::free)> readable(
            abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status), &std::free);
        out += status == 0 && readable ? readable.get() : mangled;
        i = end;
    }
    return out;
}

} // namespace

bool CrashReporter::Install(const std::filesystem::path& stateDir, std::string_view version) {
    // The buffers are filled before any handler is registered, since OnCrash may run right after
    // that. A path that is too long returns false with no handler installed.
    if (!Copy(gStateDir, sizeof gStateDir, stateDir.string()) ||
        !Copy(gLogFile, sizeof gLogFile, (stateDir / "engine.log").string())) {
        return false;
    }
    // The version is only informative, so it is cut to 255 characters instead of failing.
    Copy(gVersion, sizeof gVersion, version.substr(0, sizeof gVersion - 1));
    // The unwinder reads its tables lazily; one walk now keeps that out of the handler.
    unw_context_t context;
    unw_cursor_t cursor;
    unw_getcontext(&context);
    unw_init_local(&cursor, &context);
    stack_t stack{};
    stack.ss_sp = gAltStack;
    stack.ss_size = sizeof gAltStack;
    // The alternate stack is set for the calling thread only.
    sigaltstack(&stack, nullptr);
    struct sigaction action {};
    action.sa_sigaction = OnCrash;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK | SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    bool ok = true;
    for (int sig : kSignals) {
        // sigaction stands before "&& ok", so the remaining signals are still registered after one
        // fails.
        ok = sigaction(sig, &action, nullptr) == 0 && ok;
    }
    return ok;
}

std::optional<std::filesystem::path>
CrashReporter::TakePreviousReport(const std::filesystem::path& stateDir) {
    const std::filesystem::path note = stateDir / kLastCrashFile;
    std::ifstream in(note);
    std::string line;
    if (!in || !std::getline(in, line) || line.empty()) {
        return std::nullopt;
    }
    in.close();
    std::error_code ec;
    // Removed before the report is opened, so a report is offered once and a note whose report is
    // gone does not come back on each launch.
    std::filesystem::remove(note, ec);
    const std::filesystem::path report = line;
    std::ifstream text(report);
    if (!text) {
        return std::nullopt;
    }
    std::stringstream whole;
    whole << text.rdbuf();
    text.close();
    // The whole text is in memory and the reader closed by now, so the report can be rewritten in
    // place.
    std::ofstream(report, std::ios::trunc) << Demangle(whole.str());
    return report;
}

} // namespace app
