#include "engine/files/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

FolderLock::~FolderLock() { Release(); }

FolderLock::Result FolderLock::Acquire(const std::string& folder, std::string* error) {
    Release();
    std::string path = folder + "/" + kFileName;
    int file = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
    if (file < 0) {
        if (error) *error = std::strerror(errno);
        return Result::Failed;
    }
    // flock belongs to the open file, so even a second open in the same process is refused.
    if (::flock(file, LOCK_EX | LOCK_NB) != 0) {
        int code = errno;
        ::close(file);
        if (code == EWOULDBLOCK) return Result::InUse;
        if (error) *error = std::strerror(code);
        return Result::Failed;
    }
    fd = file;
    return Result::Locked;
}

void FolderLock::Release() {
    if (fd < 0) return;
    ::close(fd);  // closing drops the lock
    fd = -1;
}

}  // namespace engine
