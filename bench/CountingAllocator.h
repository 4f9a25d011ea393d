#pragma once

// Counts every heap allocation of the program (the game's, the libraries' and the
// benchmark's own), for benchmarks that check a warm frame allocates nothing. Include
// it in one source file of a benchmark program only: it replaces the global operator
// new and delete, and malloc and its kin, so that an allocation inside SQLite, libc or
// another C library counts as much as one of ours.
//
// PLINTHOR_ALLOC_TRACE=1 prints, at the end of each measurement, the call stacks that
// allocated while it was measured, with how often each did (needs addr2line):
//   PLINTHOR_ALLOC_TRACE=1 build/bench/game_frame --benchmark_filter=BM_GameFrame/255/1
#include <array>
#include <atomic>
#include <benchmark/benchmark.h>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <execinfo.h>
#include <new>
#include <string>

// glibc's own allocator under the public names, which the replacements below take over.
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t n, std::size_t size);
void* __libc_realloc(void* p, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
void __libc_free(void* p);
}

namespace {
std::atomic<std::uint64_t> allocations{0};
// The part of `allocations` made by C code (malloc, calloc, realloc, aligned), not new.
std::atomic<std::uint64_t> libraryAllocations{0};

// The call stacks of the allocations made while a measurement runs, when asked for.
class AllocationTrace {
public:
    static constexpr int depth = 24;
    static constexpr int slots = 1024;

    static AllocationTrace& Get() {
        static AllocationTrace trace;
        return trace;
    }
    bool Wanted() const { return _wanted; }
    void Arm(bool on) { _armed.store(on && _wanted, std::memory_order_relaxed); }

    void Record() {
        if (!_armed.load(std::memory_order_relaxed) || _inside) {
            return;
        }
        _inside = true;
        std::array<void*, depth> frames{};
        const int n = backtrace(frames.data(), depth);
        for (int i = 0; i < slots; ++i) {
            Stack& s = _stacks[i];
            if (s.count == 0) {
                s.frames = frames;
                s.size = n;
                s.count = 1;
                break;
            }
            if (s.size == n && s.frames == frames) {
                ++s.count;
                break;
            }
        }
        _inside = false;
    }

    // Prints what was recorded and forgets it.
    void Print(unsigned long long iterations) {
        for (Stack& s : _stacks) {
            if (s.count == 0) {
                continue;
            }
            std::fprintf(stderr, "== %llu allocation(s) in %llu iterations from\n",
                         static_cast<unsigned long long>(s.count), iterations);
            for (int f = 2; f < s.size; ++f) { // past Record and the allocation function
                Dl_info info{};
                if (dladdr(s.frames[f], &info) == 0 || info.dli_fname == nullptr) {
                    continue;
                }
                const auto offset = reinterpret_cast<std::uintptr_t>(s.frames[f]) -
                                    reinterpret_cast<std::uintptr_t>(info.dli_fbase) - 1;
                char address[32];
                std::snprintf(address, sizeof address, "%#zx", static_cast<std::size_t>(offset));
                const std::string cmd = "addr2line -C -f -i -p -e '" + std::string(info.dli_fname) + "' " +
                                        address + " 2>/dev/null | sed 's|^|    |' >&2";
                std::fflush(stderr);
                if (std::system(cmd.c_str()) != 0) {
                    std::fprintf(stderr, "    %s+%#zx\n", info.dli_fname, static_cast<std::size_t>(offset));
                }
            }
            s = Stack{};
        }
    }

private:
    struct Stack {
        std::array<void*, depth> frames{};
        int size = 0;
        std::uint64_t count = 0;
    };
    AllocationTrace() : _wanted(std::getenv("PLINTHOR_ALLOC_TRACE") != nullptr) {}

    bool _wanted;
    std::atomic<bool> _armed{false};
    static thread_local bool _inside;
    std::array<Stack, slots> _stacks{};
};
thread_local bool AllocationTrace::_inside = false;

inline void* Counted(void* p, bool library) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (library) {
        libraryAllocations.fetch_add(1, std::memory_order_relaxed);
    }
    AllocationTrace::Get().Record();
    return p;
}
} // namespace

extern "C" {
void* malloc(std::size_t size) { return Counted(__libc_malloc(size), true); }
void* calloc(std::size_t n, std::size_t size) { return Counted(__libc_calloc(n, size), true); }
void* realloc(void* p, std::size_t size) { return Counted(__libc_realloc(p, size), true); }
void* aligned_alloc(std::size_t alignment, std::size_t size) {
    return Counted(__libc_memalign(alignment, size), true);
}
void* memalign(std::size_t alignment, std::size_t size) { return Counted(__libc_memalign(alignment, size), true); }
int posix_memalign(void** out, std::size_t alignment, std::size_t size) {
    void* p = Counted(__libc_memalign(alignment, size), true);
    if (p == nullptr) {
        return ENOMEM;
    }
    *out = p;
    return 0;
}
void free(void* p) { __libc_free(p); }
}

// The replacements pair malloc with free, which the compiler cannot see across them.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    if (void* p = __libc_malloc(size == 0 ? 1 : size)) {
        return Counted(p, false);
    }
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return Counted(__libc_malloc(size == 0 ? 1 : size), false);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void operator delete(void* p) noexcept { __libc_free(p); }
void operator delete[](void* p) noexcept { __libc_free(p); }
void operator delete(void* p, std::size_t) noexcept { __libc_free(p); }
void operator delete[](void* p, std::size_t) noexcept { __libc_free(p); }
#pragma GCC diagnostic pop

namespace {
struct AllocationStart {
    std::uint64_t all;
    std::uint64_t library;
};

// Begins a measurement: what CountAllocations counts from.
inline AllocationStart StartCounting() {
    AllocationStart start{allocations.load(), libraryAllocations.load()};
    AllocationTrace::Get().Arm(true);
    return start;
}

// Heap allocations per iteration since `start`, as counters: all of them, and the C
// libraries' share of them.
inline void CountAllocations(benchmark::State& state, AllocationStart start) {
    AllocationTrace& trace = AllocationTrace::Get();
    trace.Arm(false);
    const auto per = [&state](std::uint64_t n) {
        return benchmark::Counter(static_cast<double>(n) / static_cast<double>(state.iterations()));
    };
    state.counters["allocsPerIteration"] = per(allocations.load() - start.all);
    state.counters["libraryAllocsPerIteration"] = per(libraryAllocations.load() - start.library);
    if (trace.Wanted()) {
        trace.Print(static_cast<unsigned long long>(state.iterations()));
    }
}
} // namespace
