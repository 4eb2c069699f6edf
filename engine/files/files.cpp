/*
 * Locates the data folder and reads, replaces, moves and removes files through POSIX calls,
 * reporting failures as return values with the errno text. The configured path and the test hook
 * live in one shared state. WriteAtomic goes through temporary file, flush, rename and folder
 * flush in that order, and asks the hook before each step whether to fail there; InjectedFault
 * gives other writers, such as the journal, the same hook. Reads tell a missing file from an
 * unreadable one, so a caller can treat only the first as absent.
 */
#include "engine/files/files.h"

#include <dirent.h>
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

// Built on first use, so a call from another file's static initialisation still finds it
// constructed.
FilesState& state() {
    static FilesState s;
    return s;
}

std::string ErrorText(int error) { return std::strerror(error); }

// "saves/a" gives "saves", "/a" gives "/", and a bare "a" gives ".", so the result can always be
// opened as a folder path.
std::string ParentOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// The size test keeps "/" itself from becoming an empty path.
std::string WithoutTrailingSlash(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

// Asks the test hook whether this step fails; 0 when it goes on.
FileFault FaultAt(FileStep step, const std::string& path) {
    if (!state().faultHook) return {};
    return state().faultHook(step, path);
}

// One write may take fewer bytes than asked, so the loop carries on from what was accepted; a call
// interrupted by a signal is repeated. error is set only when the answer is false.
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
    std::string path = PersistentDataPathAsIs();
    std::string error;
    // Said once per folder: every record asks for its path, and one line says it all.
    static std::string reported;
    // Creation is tried on every call while the folder is missing; only the log line is held back,
    // until the path changes. The path is returned even then, and the caller meets the failure in
    // its own file operation.
    if (!DirectoryExists(path) && !CreateDirectory(path, &error) && reported != path) {
        reported = path;
        Debug::LogError(Debug::Format("Cannot create the data folder ", path, ": ", error));
    }
    return path;
}

std::string Files::PersistentDataPathAsIs() {
    std::string path = state().persistentPath;
    if (path.empty()) {
        const char* xdg = std::getenv("XDG_DATA_HOME");
        const char* home = std::getenv("HOME");
        // A relative or empty XDG_DATA_HOME is passed over. With "/data/" the result is
        // "/data/skirmish"; with neither variable usable the folder is relative to the working
        // directory.
        if (xdg && *xdg == '/')
            path = WithoutTrailingSlash(xdg) + "/skirmish";
        else if (home && *home)
            path = WithoutTrailingSlash(home) + "/.local/share/skirmish";
        else
            path = "skirmish-data";
    }
    return path;
}

bool Files::Exists(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0;
}

// Anything that is not a folder counts, a FIFO or device included; IsRegularFile is the stricter
// test.
bool Files::FileExists(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

bool Files::DirectoryExists(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool Files::IsRegularFile(const std::string& path, std::string* why) {
    struct stat st;
    if (::stat(path.c_str(), &st) != 0) {
        if (why) *why = ErrorText(errno);
        return false;
    }
    if (S_ISREG(st.st_mode)) return true;
    if (why) *why = S_ISDIR(st.st_mode) ? "is a folder" : "is not a regular file (a FIFO, device or socket)";
    return false;
}

bool Files::CreateDirectory(const std::string& path, std::string* error) {
    std::string clean = WithoutTrailingSlash(path);
    if (clean.empty() || DirectoryExists(clean)) return true;
    std::string parent = ParentOf(clean);
    // Parents are made first, by recursion: for "a/b/c" with only "a" present, "a/b" is made and
    // then "a/b/c". "." and "/" are their own parents, which ends the descent.
    if (parent != clean && !DirectoryExists(parent) && !CreateDirectory(parent, error)) return false;
    // EEXIST is no failure here, since another process may have made the folder since the check.
    // The test below then tells a folder from a file of that name.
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
    // The result starts out as Failed, so the early returns fill in only the reason.
    FileFault fault = FaultAt(FileStep::Read, path);
    if (fault.error) {
        result.error = ErrorText(fault.error);
        return result;
    }
    // Non-blocking, so a FIFO or a device in the file's place cannot hold the start up; it is
    // refused below, before anything is read from it.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        // Only ENOENT means there is no file. A permission error must stay Failed, or
        // FileJournal::Recover would take an unreadable journal for none.
        result.status = errno == ENOENT ? FileReadResult::Status::NotFound : FileReadResult::Status::Failed;
        result.error = ErrorText(errno);
        return result;
    }
    struct stat st;
    // Asks the open descriptor, not the path, so the file checked is the one read even if the name
    // is replaced meanwhile.
    int statResult = ::fstat(fd, &st);
    int statError = errno;
    if (statResult != 0 || !S_ISREG(st.st_mode)) {
        result.error = statResult != 0       ? ErrorText(statError)
                       : S_ISDIR(st.st_mode) ? "is a folder"
                                             : "is not a regular file (a FIFO, device or socket)";
        ::close(fd);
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

// Looks only at the ending; ".tmp" with nothing before it does not count.
bool Files::IsTemporaryName(const std::string& name) { return name.size() > 4 && name.ends_with(".tmp"); }

bool Files::WriteAtomic(const std::string& path, std::string_view content, std::string* error) {
    // The temporary file sits beside the target so the rename never crosses file systems, and its
    // name is new each time, so nothing left in the way (a folder, an earlier crash's file, another
    // writer's file) can block or spoil the write.
    std::string temp = path + ".XXXXXX.tmp";
    // Shared exit for failures: pass -1 when no descriptor is open, and made only while the
    // temporary file exists under its own name. The code comes by value, so close and unlink
    // cannot overwrite the errno being reported.
    auto fail = [&](int code, int fd, bool made) {
        if (error) *error = ErrorText(code);
        if (fd >= 0) ::close(fd);
        if (made) ::unlink(temp.c_str());
        return false;
    };

    FileFault fault = FaultAt(FileStep::Open, path);
    if (fault.crash) return false;
    if (fault.error) return fail(fault.error, -1, false);
    // Replaces the X's in temp with the name chosen, which the later unlink and rename rely on; 4
    // is the length of ".tmp".
    int fd = ::mkostemps(temp.data(), 4, O_CLOEXEC);
    if (fd < 0) return fail(errno, -1, false);
    ::fchmod(fd, 0644);

    int code = 0;
    fault = FaultAt(FileStep::Write, path);
    if (fault.error || fault.crash) {
        // A failing disk usually takes part of the text before it gives up.
        WriteFully(fd, content.substr(0, content.size() / 2), code);
        if (fault.crash) {
            ::close(fd);
            return false;
        }
        return fail(fault.error, fd, true);
    }
    if (!WriteFully(fd, content, code)) return fail(code, fd, true);

    fault = FaultAt(FileStep::Sync, path);
    if (fault.crash) {
        ::close(fd);
        return false;
    }
    if (fault.error) return fail(fault.error, fd, true);
    // Must come before the rename: otherwise the new name could reach the disk ahead of the
    // content, and a power cut would leave an empty or partial file in place of the old one.
    if (::fsync(fd) != 0) return fail(errno, fd, true);

    fault = FaultAt(FileStep::Close, path);
    if (fault.crash) {
        ::close(fd);
        return false;
    }
    if (fault.error) return fail(fault.error, fd, true);
    // Passes -1 because the descriptor must not be closed a second time; its number may already
    // belong to another open file.
    if (::close(fd) != 0) return fail(errno, -1, true);

    fault = FaultAt(FileStep::Rename, path);
    if (fault.crash) return false;
    if (fault.error) return fail(fault.error, -1, true);
    if (::rename(temp.c_str(), path.c_str()) != 0) return fail(errno, -1, true);

    // The rename lives in the folder; until the folder is flushed a power cut may undo it.
    fault = FaultAt(FileStep::SyncFolder, path);
    if (fault.crash) return false;
    // From here on the target already holds the new content and the temporary name is gone, so
    // there is nothing to unlink.
    if (fault.error) return fail(fault.error, -1, false);
    int dir = ::open(ParentOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) return fail(errno, -1, false);
    int synced = ::fsync(dir);
    // Saved before close, which may change errno.
    int syncError = errno;
    ::close(dir);
    // Some file systems cannot flush a folder at all; the rename itself has happened.
    if (synced != 0 && syncError != EINVAL && syncError != ENOTSUP) return fail(syncError, -1, false);
    return true;
}

int Files::RemoveStaleTemporaries(const std::string& folder) {
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return 0;
    int removed = 0;
    while (dirent* entry = ::readdir(dir)) {
        std::string name = entry->d_name;
        if (!IsTemporaryName(name)) continue;
        std::string path = WithoutTrailingSlash(folder) + "/" + name;
        struct stat st;
        // lstat does not follow links, so a symbolic link with such a name is left alone.
        if (::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::unlink(path.c_str()) == 0) ++removed;
    }
    ::closedir(dir);
    return removed;
}

bool Files::MoveAside(const std::string& path, std::string* movedTo, std::string* error) {
    std::string target = path + ".corrupt";
    // Tries "x.corrupt", then "x.2.corrupt", "x.3.corrupt" and so on, because rename would
    // silently replace a copy kept earlier.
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

FileFault Files::InjectedFault(FileStep step, const std::string& path) { return FaultAt(step, path); }

}  // namespace engine
