#include "engine/files/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "engine/core/log.h"

namespace engine {
namespace {

struct FilesState {
    std::string persistentPath;  // as set; empty for the default
    Files::FaultHook faultHook;
};

FilesState& state() {
    static FilesState s;
    return s;
}

std::string ErrorText(int error) { return std::strerror(error); }

std::string ParentOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

std::string WithoutTrailingSlash(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

// Asks the test hook whether this step fails; 0 when it goes on.
FileFault FaultAt(FileStep step, const std::string& path) {
    if (!state().faultHook) return {};
    return state().faultHook(step, path);
}

bool WriteFully(int fd, std::string_view content, int& error) {
    size_t done = 0;
    while (done < content.size()) {
        ssize_t n = ::write(fd, content.data() + done, content.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            error = errno;
            return false;
        }
        done += size_t(n);
    }
    return true;
}

}  // namespace

void Files::SetPersistentDataPath(std::string path) {
    state().persistentPath = WithoutTrailingSlash(std::move(path));
}

std::string Files::PersistentDataPath() {
    std::string path = state().persistentPath;
    if (path.empty()) {
        const char* xdg = std::getenv("XDG_DATA_HOME");
        const char* home = std::getenv("HOME");
        if (xdg && *xdg == '/')
            path = WithoutTrailingSlash(xdg) + "/skirmish";
        else if (home && *home)
            path = WithoutTrailingSlash(home) + "/.local/share/skirmish";
        else
            path = "skirmish-data";
    }
    std::string error;
    if (!DirectoryExists(path) && !CreateDirectory(path, &error))
        Debug::LogError(Debug::Format("Cannot create the data folder ", path, ": ", error));
    return path;
}

bool Files::Exists(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0;
}

bool Files::FileExists(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

bool Files::DirectoryExists(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool Files::CreateDirectory(const std::string& path, std::string* error) {
    std::string clean = WithoutTrailingSlash(path);
    if (clean.empty() || DirectoryExists(clean)) return true;
    std::string parent = ParentOf(clean);
    if (parent != clean && !DirectoryExists(parent) && !CreateDirectory(parent, error)) return false;
    if (::mkdir(clean.c_str(), 0755) != 0 && errno != EEXIST) {
        if (error) *error = ErrorText(errno);
        return false;
    }
    if (!DirectoryExists(clean)) {
        if (error) *error = "exists and is not a folder";
        return false;
    }
    return true;
}

FileReadResult Files::ReadAll(const std::string& path) {
    FileReadResult result;
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        result.status = errno == ENOENT ? FileReadResult::Status::NotFound : FileReadResult::Status::Failed;
        result.error = ErrorText(errno);
        return result;
    }
    struct stat st;
    if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
        ::close(fd);
        result.error = "is a folder";
        return result;
    }
    char buffer[16384];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            result.error = ErrorText(errno);
            ::close(fd);
            return result;
        }
        if (n == 0) break;
        result.text.append(buffer, size_t(n));
    }
    ::close(fd);
    result.status = FileReadResult::Status::Ok;
    return result;
}

bool Files::WriteAtomic(const std::string& path, std::string_view content, std::string* error) {
    // The temporary file sits beside the target so the rename never crosses file systems.
    const std::string temp = path + ".tmp";
    auto fail = [&](int code, int fd) {
        if (error) *error = ErrorText(code);
        if (fd >= 0) ::close(fd);
        ::unlink(temp.c_str());
        return false;
    };

    FileFault fault = FaultAt(FileStep::Open, path);
    if (fault.crash) return false;
    if (fault.error) return fail(fault.error, -1);
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return fail(errno, -1);

    int code = 0;
    fault = FaultAt(FileStep::Write, path);
    if (fault.error || fault.crash) {
        // A failing disk usually takes part of the text before it gives up.
        WriteFully(fd, content.substr(0, content.size() / 2), code);
        if (fault.crash) {
            ::close(fd);
            return false;
        }
        return fail(fault.error, fd);
    }
    if (!WriteFully(fd, content, code)) return fail(code, fd);

    fault = FaultAt(FileStep::Sync, path);
    if (fault.crash) {
        ::close(fd);
        return false;
    }
    if (fault.error) return fail(fault.error, fd);
    if (::fsync(fd) != 0) return fail(errno, fd);

    fault = FaultAt(FileStep::Close, path);
    if (fault.crash) {
        ::close(fd);
        return false;
    }
    if (fault.error) return fail(fault.error, fd);
    if (::close(fd) != 0) return fail(errno, -1);

    fault = FaultAt(FileStep::Rename, path);
    if (fault.crash) return false;
    if (fault.error) return fail(fault.error, -1);
    // The folder is not flushed: a crash right after the rename may bring back the old content,
    // which is whole too, and saves stay at the cost of one flush.
    if (::rename(temp.c_str(), path.c_str()) != 0) return fail(errno, -1);
    return true;
}

bool Files::MoveAside(const std::string& path, std::string* movedTo, std::string* error) {
    std::string target = path + ".corrupt";
    for (int n = 2; Exists(target); ++n) target = path + "." + std::to_string(n) + ".corrupt";
    if (::rename(path.c_str(), target.c_str()) != 0) {
        if (error) *error = ErrorText(errno);
        return false;
    }
    if (movedTo) *movedTo = target;
    return true;
}

bool Files::Remove(const std::string& path) { return ::unlink(path.c_str()) == 0; }

void Files::SetFaultHook(FaultHook hook) { state().faultHook = std::move(hook); }

}  // namespace engine
