/*
 * Takes an exclusive flock on a file in the data directory; the open descriptor, owned by the
 * returned object, carries the lock. The process id is written only once the lock is won, so a
 * refused process can read who holds it. Closing the descriptor releases the lock, while the file
 * stays on disk.
 */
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
    // No O_TRUNC here, since opening must not wipe the id of a running holder. O_CLOEXEC keeps a
    // launched program from inheriting the descriptor and with it the lock.
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        failure = "Cannot open the lock file \"" + file.string() + "\": " + std::strerror(errno);
        return nullptr;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved at once, because later calls may overwrite errno.
        const int err = errno;
        if (err == EWOULDBLOCK) {
            const std::string holder = ReadHolder(fd);
            failure = "Plinthor Tycoon is already running with the data directory \"" + dir.string() + "\"" +
                      (holder.empty() ? std::string() : " (process " + holder + ")") +
                      ". Close it first, or start with --data-dir pointing elsewhere.";
        } else {
            failure = "Cannot lock \"" + file.string() + "\": " + std::strerror(err);
        }
        ::close(fd);
        return nullptr;
    }
    const std::string pid = std::to_string(::getpid()) + "\n";
    // Emptied first, or a shorter id would leave old digits behind: "99" written over "12345"
    // would keep "45" on a second line.
    if (::ftruncate(fd, 0) != 0 || ::pwrite(fd, pid.data(), pid.size(), 0) < 0) {
        // The lock holds without the process id; only the refusal message gets vaguer.
    }
    failure.clear();
    return std::unique_ptr<DataDirLock>(new DataDirLock(fd));
}

DataDirLock::~DataDirLock() {
    ::close(_fd);
}

} // namespace engine
