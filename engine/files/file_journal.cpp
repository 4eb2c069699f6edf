#include "engine/files/file_journal.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <set>
#include <system_error>
#include <thread>

#include "engine/files/files.h"

namespace engine {
namespace journal {

constexpr std::string_view kHeader = "skirmish journal 1\n";

std::string ErrorText(int error) { return std::strerror(error); }

std::string ParentOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

// FNV-1a over the whole journal before its last line: a torn or altered journal never replays.
uint64_t Checksum(std::string_view bytes) {
    uint64_t hash = 1469598103934665603ull;
    for (unsigned char c : bytes) hash = (hash ^ c) * 1099511628211ull;
    return hash;
}

bool ReadNumber(std::string_view text, size_t& at, char end, uint64_t& out) {
    size_t stop = text.find(end, at);
    if (stop == std::string_view::npos || stop == at) return false;
    auto [p, ec] = std::from_chars(text.data() + at, text.data() + stop, out);
    if (ec != std::errc() || p != text.data() + stop) return false;
    at = stop + 1;
    return true;
}

bool SyncPath(const std::string& path, int flags) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | flags);
    if (fd < 0) return false;
    int synced = ::fsync(fd);
    int error = errno;
    ::close(fd);
    errno = error;  // the flush's reason, not the close's
    // Some file systems cannot flush a folder at all.
    return synced == 0 || error == EINVAL || error == ENOTSUP;
}

/// Replaces one file without flushing it: the journal still holds its content, and FlushAll
/// makes the replaced files durable together, one folder flush for all of them.
bool Replace(const std::string& target, const std::string& content, std::string& error) {
    if (FileFault fault = Files::InjectedFault(FileStep::Write, target); fault.crash || fault.error) {
        error = fault.crash ? "stopped" : ErrorText(fault.error);
        return false;
    }
    Files::CreateDirectory(ParentOf(target));
    std::string temp = target + ".XXXXXX.tmp";
    int fd = ::mkostemps(temp.data(), 4, O_CLOEXEC);
    if (fd < 0) {
        error = target + ": " + ErrorText(errno);
        return false;
    }
    ::fchmod(fd, 0644);
    size_t done = 0;
    while (done < content.size()) {
        ssize_t n = ::write(fd, content.data() + done, content.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            error = target + ": " + ErrorText(errno);
            ::close(fd);
            ::unlink(temp.c_str());
            return false;
        }
        done += size_t(n);
    }
    ::close(fd);
    if (FileFault fault = Files::InjectedFault(FileStep::Rename, target); fault.crash || fault.error) {
        error = fault.crash ? "stopped" : ErrorText(fault.error);
        if (!fault.crash) ::unlink(temp.c_str());
        return false;
    }
    if (::rename(temp.c_str(), target.c_str()) != 0) {
        error = target + ": " + ErrorText(errno);
        ::unlink(temp.c_str());
        return false;
    }
    return true;
}

/// Makes the replaced files and their renames durable, all in one go: every file and each of
/// their folders is flushed at the same time from a few threads, so the file system joins the
/// flushes into one or two disk commits instead of one per file (a first start replaces two dozen
/// files). The folders alone would not do: flushing a folder keeps the new names, but a file's
/// content may still be in memory, and after a power cut a name could point at an empty file once
/// the journal that could rewrite it is gone. (One flush of the whole file system would be a
/// single call, but it also waits for every other program's writes, which can stall the game for
/// seconds.)
bool FlushAll(const std::string& folder, const std::vector<std::string>& written, std::string& error) {
    if (FileFault fault = Files::InjectedFault(FileStep::Sync, folder); fault.crash || fault.error) {
        error = fault.crash ? "stopped" : ErrorText(fault.error);
        return false;
    }
    struct Flush {
        std::string path;
        int flags;
        int error = 0;
    };
    std::vector<Flush> flushes;
    std::set<std::string> folders;
    for (const std::string& path : written) {
        flushes.push_back({path, 0});
        folders.insert(ParentOf(path));
    }
    for (const std::string& f : folders) flushes.push_back({f, O_DIRECTORY});
    std::atomic<size_t> next{0};
    auto work = [&] {
        for (size_t i = next++; i < flushes.size(); i = next++)
            if (!SyncPath(flushes[i].path, flushes[i].flags)) flushes[i].error = errno;
    };
    {
        constexpr size_t kMostThreads = 8;
        std::vector<std::jthread> helpers;
        try {
            for (size_t i = 1; i < std::min(kMostThreads, flushes.size()); ++i) helpers.emplace_back(work);
        } catch (const std::system_error&) {
            // No thread to be had: this one flushes what the others would have.
        }
        work();
    }
    for (const Flush& flush : flushes)
        if (flush.error != 0) {
            error = flush.path + ": " + ErrorText(flush.error);
            return false;
        }
    return true;
}

/// Writes every entry out, flushes, and removes the journal.
bool Apply(const std::string& folder, const std::vector<JournalEntry>& entries, std::string& error) {
    std::vector<std::string> written;
    for (const JournalEntry& entry : entries) {
        std::string target = folder + "/" + entry.path;
        if (!Replace(target, entry.content, error)) return false;
        written.push_back(target);
    }
    if (!FlushAll(folder, written, error)) return false;
    const std::string journal = folder + "/" + FileJournal::kFileName;
    if (FileFault fault = Files::InjectedFault(FileStep::Remove, journal); fault.crash || fault.error) {
        error = fault.crash ? "stopped" : ErrorText(fault.error);
        return false;
    }
    if (::unlink(journal.c_str()) != 0 && errno != ENOENT) {
        error = journal + ": " + ErrorText(errno);
        return false;
    }
    // A removal lost to a power cut only means the same change is written out once more.
    if (FileFault fault = Files::InjectedFault(FileStep::SyncFolder, folder); fault.crash || fault.error) {
        error = fault.crash ? "stopped" : ErrorText(fault.error);
        return false;
    }
    SyncPath(folder, O_DIRECTORY);
    return true;
}

}  // namespace journal

bool FileJournal::IsSafePath(const std::string& path) {
    if (path.empty() || path.front() == '/' || path.back() == '/') return false;
    size_t start = 0;
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string_view part(path.data() + start,
                              (slash == std::string::npos ? path.size() : slash) - start);
        if (part.empty() || part == "." || part == "..") return false;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return path.find('\0') == std::string::npos;
}

std::string FileJournal::Encode(const std::vector<JournalEntry>& entries) {
    std::string out(journal::kHeader);
    for (const JournalEntry& entry : entries) {
        out += std::to_string(entry.path.size()) + " " + std::to_string(entry.content.size()) + "\n";
        out += entry.path;
        out += entry.content;
        out += "\n";
    }
    const uint64_t sum = journal::Checksum(out);
    out += "end " + std::to_string(entries.size()) + " " + std::to_string(sum) + "\n";
    return out;
}

bool FileJournal::Decode(const std::string& bytes, std::vector<JournalEntry>& entries, std::string* reason) {
    auto fail = [reason](const char* why) {
        if (reason) *reason = why;
        return false;
    };
    std::string_view text(bytes);
    if (!text.starts_with(journal::kHeader)) return fail("not a journal");
    size_t end = text.rfind("end ");
    if (end == std::string_view::npos || end < journal::kHeader.size() || text.back() != '\n')
        return fail("cut short");
    size_t at = end + 4;
    uint64_t count = 0, sum = 0;
    if (!journal::ReadNumber(text, at, ' ', count) || !journal::ReadNumber(text, at, '\n', sum) ||
        at != text.size())
        return fail("cut short");
    if (journal::Checksum(text.substr(0, end)) != sum) return fail("its checksum does not match");
    std::vector<JournalEntry> read;
    at = journal::kHeader.size();
    while (at < end) {
        uint64_t pathSize = 0, contentSize = 0;
        if (!journal::ReadNumber(text, at, ' ', pathSize) ||
            !journal::ReadNumber(text, at, '\n', contentSize))
            return fail("an entry is malformed");
        if (at > end || pathSize > end - at || contentSize > end - at - pathSize ||
            at + pathSize + contentSize >= end)
            return fail("an entry is malformed");
        JournalEntry entry{std::string(text.substr(at, pathSize)),
                           std::string(text.substr(at + pathSize, contentSize))};
        at += pathSize + contentSize;
        if (text[at] != '\n') return fail("an entry is malformed");
        ++at;
        if (!IsSafePath(entry.path)) return fail("an entry names a path outside its folder");
        read.push_back(std::move(entry));
    }
    if (read.size() != count) return fail("its entry count does not match");
    entries = std::move(read);
    return true;
}

bool FileJournal::Commit(const std::string& folder, const std::vector<JournalEntry>& entries,
                         std::string* error) {
    if (entries.empty()) return true;
    for (const JournalEntry& entry : entries)
        if (!IsSafePath(entry.path)) {
            if (error) *error = "'" + entry.path + "' is not a path inside " + folder;
            return false;
        }
    const std::string journal = folder + "/" + kFileName;
    std::string why;
    if (!Files::WriteAtomic(journal, Encode(entries), &why)) {
        if (error) *error = journal + ": " + why;
        return false;
    }
    if (journal::Apply(folder, entries, why)) return true;
    if (error) *error = why + " (the next start finishes this change)";
    return false;
}

FileJournal::Recovery FileJournal::Recover(const std::string& folder, std::string* message) {
    const std::string journal = folder + "/" + kFileName;
    auto say = [message](std::string text) {
        if (message) *message = std::move(text);
    };
    FileReadResult file = Files::ReadAll(journal);
    if (file.NotFound()) return Recovery::None;
    if (!file.Ok()) {
        say("the unfinished change " + journal + " cannot be read (" + file.error +
            "); the save files were not touched");
        return Recovery::Failed;
    }
    std::vector<JournalEntry> entries;
    std::string reason;
    if (!Decode(file.text, entries, &reason)) {
        std::string movedTo;
        Files::MoveAside(journal, &movedTo);
        say("the unfinished change " + journal + " is damaged (" + reason + "); kept it as " + movedTo +
            ", the save files stay as they were before it");
        return Recovery::Discarded;
    }
    if (!journal::Apply(folder, entries, reason)) {
        say("the unfinished change " + journal + " could not be written out (" + reason +
            "); it stays for the next start");
        return Recovery::Failed;
    }
    say("finished the change of " + std::to_string(entries.size()) + " save files an earlier run left in " +
        journal);
    return Recovery::Replayed;
}

}  // namespace engine
