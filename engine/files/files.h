#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

/// What a whole-file read found.
struct FileReadResult {
    enum class Status { Ok, NotFound, Failed };
    Status status = Status::Failed;
    std::string text;
    /// Why it failed, for the log ("Permission denied", "is a directory").
    std::string error;

    bool Ok() const { return status == Status::Ok; }
    bool NotFound() const { return status == Status::NotFound; }
};

/// The steps of a sound write, at which a test may make the file system fail; Read is the
/// opening of a whole-file read (an injected error stands for permission or I/O trouble); Remove
/// is the removal of a finished journal.
enum class FileStep { Open, Write, Sync, Close, Rename, SyncFolder, Read, Remove };

/// An injected failure: the errno to report, or a crash that stops the write dead (nothing is
/// cleaned up, as when the power goes).
struct FileFault {
    int error = 0;
    bool crash = false;
};

/// The files of the game: the persistent data folder and the few operations records need. Writes
/// are sound: the text goes to a temporary file in the same folder, is flushed to disk, then
/// renamed over the old file, so at any moment the old or the new content is there whole.
class Files {
public:
    /// Sets the persistent data folder ("" returns to the default: $XDG_DATA_HOME/skirmish, else
    /// ~/.local/share/skirmish). The folder is created when it is first asked for.
    static void SetPersistentDataPath(std::string path);
    /// The persistent data folder, without a trailing separator; created when missing.
    static std::string PersistentDataPath();
    /// The same folder, never created (for tools that only look).
    static std::string PersistentDataPathAsIs();

    static bool Exists(const std::string& path);
    static bool FileExists(const std::string& path);
    static bool DirectoryExists(const std::string& path);
    /// A regular file (following links); otherwise why in why ("is a folder", "is not a regular
    /// file (a FIFO, device or socket)", the error). Found without opening it.
    static bool IsRegularFile(const std::string& path, std::string* why = nullptr);
    /// Creates a folder and its missing parents; true when it exists afterwards.
    static bool CreateDirectory(const std::string& path, std::string* error = nullptr);

    /// Reads a regular file whole. Anything else in its place (a folder, a FIFO, a device) is a
    /// failure, found without blocking.
    static FileReadResult ReadAll(const std::string& path);
    /// Replaces the file's whole content, soundly: a temporary file of a unique name in the same
    /// folder, flushed, renamed over the old one, then the folder flushed so the rename survives a
    /// power cut. On failure the old file is left as it was, the reason goes to error and the
    /// answer is false.
    static bool WriteAtomic(const std::string& path, std::string_view content, std::string* error = nullptr);
    /// Removes the temporary files an interrupted write left in folder (regular files only);
    /// answers how many went. Call only while holding the folder's lock.
    static int RemoveStaleTemporaries(const std::string& folder);
    /// True when name is one WriteAtomic gives its temporary files.
    static bool IsTemporaryName(const std::string& name);
    /// Moves a file out of the way to a free name ending in ".corrupt"; answers the new path in movedTo.
    static bool MoveAside(const std::string& path, std::string* movedTo = nullptr,
                          std::string* error = nullptr);
    static bool Remove(const std::string& path);

    /// Called before each step of a write with the target path; a fault with an error or a crash
    /// makes that step fail. An empty function removes the hook.
    using FaultHook = std::function<FileFault(FileStep step, const std::string& path)>;
    static void SetFaultHook(FaultHook hook);
    /// What the hook says of this step (nothing when no hook is set); for other sound writers.
    static FileFault InjectedFault(FileStep step, const std::string& path);
};

/// Installs a fault hook for a scope (tests).
class ScopedFileFault {
public:
    explicit ScopedFileFault(Files::FaultHook hook) { Files::SetFaultHook(std::move(hook)); }
    ~ScopedFileFault() { Files::SetFaultHook({}); }
    ScopedFileFault(const ScopedFileFault&) = delete;
    ScopedFileFault& operator=(const ScopedFileFault&) = delete;
};

}  // namespace engine
