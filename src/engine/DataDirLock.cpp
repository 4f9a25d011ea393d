#include "engine/DataDirLock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace engine {

namespace {
// The holder writes its process id into the file, for the message of the one refused.
std::string ReadHolder(int fd) {
    char text[32] = {};
    const ssize_t n = ::pread(fd, text, sizeof text - 1, 0);
    std::string holder(text, n > 0 ? static_cast<std::size_t>(n) : 0);
    while (!holder.empty() && (holder.back() == '\n' || holder.back() == ' ')) {
        holder.pop_back();
    }
    return holder;
}
} // namespace

std::unique_ptr<DataDirLock> DataDirLock::TryAcquire(const std::filesystem::path& dir, std::string& failure) {
    const auto file = dir / fileName;
    const int dirFd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd < 0) {
        failure = "Cannot open the data directory \"" + dir.string() + "\": " + std::strerror(errno);
        return nullptr;
    }
    if (::flock(dirFd, LOCK_EX | LOCK_NB) != 0) {
        const int err = errno;
        if (err == EWOULDBLOCK) {
            std::string holder;
            if (const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC); fd >= 0) {
                holder = ReadHolder(fd);
                ::close(fd);
            }
            failure = "Plinthor Tycoon is already running with the data directory \"" + dir.string() + "\"" +
                      (holder.empty() ? std::string() : " (process " + holder + ")") +
                      ". Close it first, or start with --data-dir pointing elsewhere.";
        } else {
            failure = "Cannot lock \"" + dir.string() + "\": " + std::strerror(err);
        }
        ::close(dirFd);
        return nullptr;
    }
    // Only the refusal message needs the process id: without the file the lock still holds.
    if (const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644); fd >= 0) {
        const std::string pid = std::to_string(::getpid()) + "\n";
        if (::write(fd, pid.data(), pid.size()) < 0) {
            // as above: the lock holds without it
        }
        ::close(fd);
    }
    failure.clear();
    return std::unique_ptr<DataDirLock>(new DataDirLock(dirFd));
}

DataDirLock::~DataDirLock() {
    ::close(_dirFd);
}

} // namespace engine
