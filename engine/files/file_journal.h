#pragma once

#include <string>
#include <vector>

namespace engine {

/// One file of a change that replaces several files together: its path inside the journal's
/// folder (plain names and subfolders, no "..") and its whole new content.
struct JournalEntry {
    std::string path;
    std::string content;
};

/// Replaces several files of one folder as one change that lands whole or not at all, a crash or
/// a power cut included. The new contents first go into one journal file, written soundly (the
/// moment its rename is on disk is the commit); then each file is replaced, everything is flushed
/// at once and the journal is removed. A journal found at start-up belongs to a commit that did
/// not finish: Recover writes it out again before anything reads the files.
class FileJournal {
public:
    /// The journal's name inside the folder.
    static constexpr const char* kFileName = "saves.journal";

    /// Writes entries as one change; false, with the reason in error, when the journal could not
    /// be written (nothing changed) or a file could not be replaced afterwards (the journal stays,
    /// and the next start finishes the change).
    static bool Commit(const std::string& folder, const std::vector<JournalEntry>& entries,
                       std::string* error = nullptr);

    enum class Recovery {
        /// No journal: the last change finished.
        None,
        /// A finished journal was written out again and removed.
        Replayed,
        /// The journal was damaged (it can only be so through a fault of the disk or a hand
        /// edit): it was moved aside, and the files are the ones before that change.
        Discarded,
        /// A journal is there but could not be read or written out; the files were not touched.
        Failed,
    };
    /// Finishes or drops an interrupted change; message says what was done. Call only while holding
    /// the folder's lock and before anything reads the files.
    static Recovery Recover(const std::string& folder, std::string* message = nullptr);

    /// The journal's bytes for entries (exposed for tests), and the reverse: false for anything
    /// that is not a whole journal or names a path outside the folder.
    static std::string Encode(const std::vector<JournalEntry>& entries);
    static bool Decode(const std::string& bytes, std::vector<JournalEntry>& entries, std::string* reason);
    /// A path a journal may name: relative, not empty, no "." or ".." parts, no empty parts.
    static bool IsSafePath(const std::string& path);
};

}  // namespace engine
