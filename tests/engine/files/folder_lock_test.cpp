/*
 * Checks that FolderLock lets one holder at a time own a folder, first between two objects in one
 * process and then between two processes. The cross-process test forks a child that takes the
 * lock, and two pipes put the steps of both sides in order. A last case separates Failed, where
 * the lock file cannot be made, from InUse.
 */
#include "engine/files/folder_lock.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

namespace engine {
namespace {

class FolderLockTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/skirmish-lock-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        root = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(root); }
    std::string root;
};

TEST_F(FolderLockTest, OneHolderAtATime) {
    FolderLock first, second;
    EXPECT_EQ(first.Acquire(root), FolderLock::Result::Locked);
    // Two objects in the same process count as different holders, so the lock cannot rest on
    // process identity alone.
    EXPECT_EQ(second.Acquire(root), FolderLock::Result::InUse);
    EXPECT_FALSE(second.Held());
    first.Release();
    EXPECT_EQ(second.Acquire(root), FolderLock::Result::Locked);
}

TEST_F(FolderLockTest, AnotherProcessIsRefusedUntilItDies) {
    int toChild[2], toParent[2];
    // One pipe carries the child's answer and the other tells it to exit, so the order holds
    // without sleeps.
    ASSERT_EQ(::pipe(toChild), 0);
    ASSERT_EQ(::pipe(toParent), 0);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child reports with one byte instead of test macros, whose failures would stay in its own
    // process. _exit skips destructors, so only the process's death can free the lock.
    if (child == 0) {
        FolderLock lock;
        char answer = lock.Acquire(root) == FolderLock::Result::Locked ? 'L' : 'x';
        (void)!::write(toParent[1], &answer, 1);
        char go;
        (void)!::read(toChild[0], &go, 1);
        ::_exit(0);  // dies holding the lock, as a crash would
    }
    char answer = 0;
    ASSERT_EQ(::read(toParent[0], &answer, 1), 1);
    ASSERT_EQ(answer, 'L');
    FolderLock mine;
    EXPECT_EQ(mine.Acquire(root), FolderLock::Result::InUse);
    char go = 'g';
    ASSERT_EQ(::write(toChild[1], &go, 1), 1);
    // Waiting for the child comes before the second Acquire; without it the child might still be
    // alive and holding the lock.
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_EQ(mine.Acquire(root), FolderLock::Result::Locked) << "the dead holder's lock is gone";
    for (int fd : {toChild[0], toChild[1], toParent[0], toParent[1]}) ::close(fd);
}

TEST_F(FolderLockTest, AFolderThatCannotHoldTheLockFileFails) {
    FolderLock lock;
    std::string error;
    EXPECT_EQ(lock.Acquire(root + "/no/such/folder", &error), FolderLock::Result::Failed);
    EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace engine
