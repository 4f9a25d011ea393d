#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace engine {

// Keeps a second copy of the game off the same data directory: an advisory lock on the
// directory itself, held for the life of the object, so deleting or replacing any file in
// it (the lock file included) cannot let a second copy in. "plinthor.lock" holds the
// holder's process id for the message of the one refused. The kernel drops the lock when
// the process dies, so a crash never leaves the directory locked.
class DataDirLock {
public:
    static constexpr const char* fileName = "plinthor.lock";

    // Takes the lock, or returns null with a message for the player in `failure`.
    static std::unique_ptr<DataDirLock> TryAcquire(const std::filesystem::path& dir, std::string& failure);
    ~DataDirLock();
    DataDirLock(const DataDirLock&) = delete;
    DataDirLock& operator=(const DataDirLock&) = delete;

private:
    explicit DataDirLock(int dirFd) : _dirFd(dirFd) {}
    int _dirFd;
};

} // namespace engine
