/*
 * Checks that a data directory has one holder at a time, both between processes and inside one.
 * TryAcquire returns an object that holds the lock for as long as it lives, or null with the
 * reason in the failure string. The tests take the lock, try again while it is held, then end the
 * holder and expect the next try to succeed.
 */
#include "engine/DataDirLock.h"

#include "support/ChildProcess.h"
#include "support/TempDir.h"

#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

using engine::DataDirLock;

namespace {

TEST(DataDirLock, ASecondProcessIsRefusedUntilTheHolderDies) {
    testsupport::TempDir dir;
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    // The child takes the lock, reports the outcome as one byte through the pipe and then sleeps
    // for good. Its function never returns, so the lock object is never destroyed and only the
    // death of the process can free the lock.
    testsupport::ChildProcess holder([&] {
        std::string failure;
        auto lock = DataDirLock::TryAcquire(dir.Path(), failure);
        const char ok = lock ? 'y' : 'n';
        (void)!::write(ready[1], &ok, 1);
        for (;;) {
            ::pause();
        }
        return 0;
    });
    char ok = 0;
    // This read blocks until the child has tried for the lock, so the parent cannot get there
    // first.
    ASSERT_EQ(::read(ready[0], &ok, 1), 1);
    ASSERT_EQ(ok, 'y');

    std::string failure;
    EXPECT_EQ(DataDirLock::TryAcquire(dir.Path(), failure), nullptr);
    EXPECT_NE(failure.find("already running with the data directory \"" + dir.Path().string() + "\""),
              std::string::npos)
        << failure;
    EXPECT_NE(failure.find("(process " + std::to_string(holder.Pid()) + ")"), std::string::npos) << failure;

    holder.Kill(); // no clean-up runs: the kernel alone releases the lock
    holder.Wait();
    auto lock = DataDirLock::TryAcquire(dir.Path(), failure);
    EXPECT_NE(lock, nullptr) << failure;
    // The string still held the earlier refusal, so a successful try has to clear it.
    EXPECT_TRUE(failure.empty());
    ::close(ready[0]);
    ::close(ready[1]);
}

TEST(DataDirLock, IsHeldAgainstTheSameProcessTooAndReleasedWithTheObject) {
    testsupport::TempDir dir;
    std::string failure;
    auto first = DataDirLock::TryAcquire(dir.Path(), failure);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(DataDirLock::TryAcquire(dir.Path(), failure), nullptr);
    first.reset();
    EXPECT_NE(DataDirLock::TryAcquire(dir.Path(), failure), nullptr);
}

// Deleting or replacing the lock file used to let a second copy in: the lock stayed on the
// deleted file and the newcomer locked a fresh one.
TEST(DataDirLock, HoldsWhenItsFileIsDeletedOrReplaced) {
    testsupport::TempDir dir;
    std::string failure;
    auto first = DataDirLock::TryAcquire(dir.Path(), failure);
    ASSERT_NE(first, nullptr) << failure;
    const auto file = dir / DataDirLock::fileName;
    ASSERT_TRUE(std::filesystem::remove(file));
    EXPECT_EQ(DataDirLock::TryAcquire(dir.Path(), failure), nullptr);
    EXPECT_NE(failure.find("already running"), std::string::npos) << failure;
    // A new file at the same path, naming another process, must not let anyone in while the first
    // lock lives.
    std::ofstream(file) << "999999\n";
    EXPECT_EQ(DataDirLock::TryAcquire(dir.Path(), failure), nullptr);
    first.reset();
    EXPECT_NE(DataDirLock::TryAcquire(dir.Path(), failure), nullptr) << failure;
}

TEST(DataDirLock, AMissingDirectoryIsAnErrorNotACrash) {
    testsupport::TempDir dir;
    std::string failure;
    EXPECT_EQ(DataDirLock::TryAcquire(dir / "absent", failure), nullptr);
    EXPECT_NE(failure.find("Cannot open the data directory"), std::string::npos) << failure;
}

} // namespace
