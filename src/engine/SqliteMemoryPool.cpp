#include "engine/SqliteMemoryPool.h"

#include <sqlite3.h>

#include <array>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <mutex>

namespace engine {

namespace {

// Every block starts with its capacity; the header keeps the payload as aligned as
// malloc's.
constexpr std::size_t headerBytes = 16;

// Block sizes from 32 bytes to 16 KiB in steps of 1.5x and 2x (32, 48, 64, 96, ...), so
// that a page of the cache (4 KiB and its header) wastes at most a third.
constexpr std::size_t classCount = 18;
constexpr std::array<std::size_t, classCount> ClassSizes() {
    std::array<std::size_t, classCount> sizes{};
    for (std::size_t i = 0; i < classCount; ++i) {
        const std::size_t base = std::size_t{32} << (i / 2);
        sizes[i] = i % 2 == 0 ? base : base + base / 2;
    }
    return sizes;
}
constexpr std::array<std::size_t, classCount> classSizes = ClassSizes();
constexpr std::size_t largest = classSizes[classCount - 1];

int ClassOf(std::size_t bytes) {
    for (std::size_t i = 0; i < classCount; ++i) {
        if (bytes <= classSizes[i]) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// A freed block holds the next free block of its size.
struct FreeBlock {
    FreeBlock* next;
};

struct Pool {
    std::mutex mutex;
    std::array<FreeBlock*, classCount> free{};
    std::atomic<std::size_t> made{0};
};

// Never destroyed: connections may close during the program's exit.
Pool& ThePool() {
    static Pool* pool = new Pool;
    return *pool;
}

std::size_t& CapacityOf(void* payload) {
    return *reinterpret_cast<std::size_t*>(static_cast<char*>(payload) - headerBytes);
}

void* Take(std::size_t capacity) {
    char* raw = static_cast<char*>(std::malloc(headerBytes + capacity));
    if (raw == nullptr) {
        return nullptr;
    }
    ThePool().made.fetch_add(1, std::memory_order_relaxed);
    *reinterpret_cast<std::size_t*>(raw) = capacity;
    return raw + headerBytes;
}

void* Allocate(int bytes) {
    const std::size_t wanted = bytes > 0 ? static_cast<std::size_t>(bytes) : 1;
    const int c = ClassOf(wanted);
    if (c < 0) {
        return Take(wanted); // larger than any class: straight from malloc, and back
    }
    Pool& pool = ThePool();
    {
        std::lock_guard lock(pool.mutex);
        if (FreeBlock* block = pool.free[static_cast<std::size_t>(c)]) {
            pool.free[static_cast<std::size_t>(c)] = block->next;
            return block;
        }
    }
    return Take(classSizes[static_cast<std::size_t>(c)]);
}

void Release(void* payload) {
    if (payload == nullptr) {
        return;
    }
    const std::size_t capacity = CapacityOf(payload);
    if (capacity > largest) {
        std::free(static_cast<char*>(payload) - headerBytes);
        return;
    }
    const auto c = static_cast<std::size_t>(ClassOf(capacity));
    Pool& pool = ThePool();
    std::lock_guard lock(pool.mutex);
    auto* block = static_cast<FreeBlock*>(payload);
    block->next = pool.free[c];
    pool.free[c] = block;
}

void* Resize(void* payload, int bytes) {
    const std::size_t wanted = bytes > 0 ? static_cast<std::size_t>(bytes) : 1;
    const std::size_t capacity = CapacityOf(payload);
    if (wanted <= capacity && (capacity > largest || ClassOf(wanted) == ClassOf(capacity))) {
        return payload; // still the right size of block
    }
    void* moved = Allocate(bytes);
    if (moved == nullptr) {
        return nullptr; // SQLite keeps the old block
    }
    std::memcpy(moved, payload, wanted < capacity ? wanted : capacity);
    Release(payload);
    return moved;
}

int SizeOf(void* payload) { return static_cast<int>(CapacityOf(payload)); }

int Roundup(int bytes) {
    const std::size_t wanted = bytes > 0 ? static_cast<std::size_t>(bytes) : 1;
    const int c = ClassOf(wanted);
    return c >= 0 ? static_cast<int>(classSizes[static_cast<std::size_t>(c)]) : static_cast<int>((wanted + 7) & ~std::size_t{7});
}

int Init(void*) { return SQLITE_OK; }
void Shutdown(void*) {}

} // namespace

bool SqliteMemoryPool::Install() {
    static const bool installed = [] {
        static const sqlite3_mem_methods methods{Allocate, Release, Resize, SizeOf, Roundup, Init, Shutdown, nullptr};
        return sqlite3_config(SQLITE_CONFIG_MALLOC, &methods) == SQLITE_OK;
    }();
    return installed;
}

std::size_t SqliteMemoryPool::BlocksMade() { return ThePool().made.load(std::memory_order_relaxed); }

} // namespace engine
