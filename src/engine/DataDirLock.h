#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace engine {

// Keeps a second copy of the game off the same data directory: an advisory lock on
// "plinthor.lock" inside it, held for the life of the object. The kernel drops the lock
// when the process dies, so a crash never leaves the directory locked.
class DataDirLock {
public:
    static constexpr const char* fileName = "plinthor.lock";

    // Takes the lock, or returns null with a message for the player in `failure`.
    static std::unique_ptr<DataDirLock> TryAcquire(const std::filesystem::path& dir, std::string& failure);
    ~DataDirLock();
    DataDirLock(const DataDirLock&) = delete;
    DataDirLock& operator=(const DataDirLock&) = delete;

private:
    explicit DataDirLock(int fd) : _fd(fd) {}
    int _fd;
};

} // namespace engine
