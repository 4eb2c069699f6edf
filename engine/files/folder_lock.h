#pragma once

#include <string>

namespace engine {

/// One process at a time per folder: an advisory lock on a file inside it, held while this
/// object lives. The kernel drops it when the process ends in any way, a crash included, so a
/// lock is never left behind.
class FolderLock {
public:
    /// The lock file's name inside the folder.
    static constexpr const char* kFileName = "skirmish.lock";

    enum class Result { Locked, InUse, Failed };

    FolderLock() = default;
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    /// Takes the folder's lock without waiting. InUse when another holder has it; Failed, with
    /// the reason in error, when the lock file cannot be made.
    Result Acquire(const std::string& folder, std::string* error = nullptr);
    void Release();
    bool Held() const { return fd >= 0; }

private:
    int fd = -1;
};

}  // namespace engine
