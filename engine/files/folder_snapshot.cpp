/*
 * Copies the regular files of a folder tree into memory and later puts the folder back to that
 * copy. Take records the root, the skip list and the contents; Restore reuses all three, first
 * deleting files absent from the copy, then rewriting the kept ones. Both walks build their keys
 * the same way, relative to the root with forward slashes, so they can be compared. Before a Take
 * the root is empty, and Restore then succeeds without touching anything.
 */
#include "engine/files/folder_snapshot.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace engine {
namespace fs = std::filesystem;

namespace {

// Compares whole relative paths, not bare file names: an entry "a.lock" covers the file at the top
// of the tree but not "sub/a.lock".
bool Skipped(const std::vector<std::string>& skip, const fs::path& relative) {
    return std::find(skip.begin(), skip.end(), relative.generic_string()) != skip.end();
}

void Fail(std::string* error, const std::string& what, const fs::path& path) {
    if (error) *error = what + " " + path.string();
}

}  // namespace

bool FolderSnapshot::Take(const std::string& folder, const std::vector<std::string>& skip,
                          std::string* error) {
    root = folder;
    skipped = skip;
    files.clear();
    std::error_code ec;
    // The root is already stored here, so after a Take on a missing folder, Restore removes the
    // files made there since.
    if (!fs::is_directory(folder, ec)) return true;
    for (auto it = fs::recursive_directory_iterator(folder, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        fs::path relative = fs::relative(it->path(), folder, ec);
        if (Skipped(skip, relative)) continue;
        std::ifstream in(it->path(), std::ios::binary);
        std::ostringstream content;
        content << in.rdbuf();
        if (!in && !in.eof()) {
            Fail(error, "cannot read", it->path());
            return false;
        }
        files[relative.generic_string()] = content.str();
    }
    if (ec) Fail(error, "cannot list " + ec.message() + ":", folder);
    return !ec;
}

bool FolderSnapshot::Restore(std::string* error) const {
    if (root.empty()) return true;
    std::error_code ec;
    // Files made since the snapshot go first, so a later write never meets a stale one.
    std::vector<fs::path> extra;
    if (fs::is_directory(root, ec))
        for (auto it = fs::recursive_directory_iterator(root, ec);
             !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
            if (!it->is_regular_file(ec)) continue;
            fs::path relative = fs::relative(it->path(), root, ec);
            if (!Skipped(skipped, relative) && !files.count(relative.generic_string()))
                extra.push_back(it->path());
        }
    // Removal waits for the walk to finish, because deleting entries under a live directory
    // iterator may or may not change what it visits.
    for (const fs::path& p : extra)
        if (!fs::remove(p, ec)) {
            Fail(error, "cannot remove", p);
            return false;
        }
    for (const auto& [relative, content] : files) {
        fs::path p = fs::path(root) / relative;
        fs::create_directories(p.parent_path(), ec);
        std::ofstream out(p, std::ios::binary | std::ios::trunc);
        out << content;
        if (!out) {
            Fail(error, "cannot write", p);
            return false;
        }
    }
    return true;
}

}  // namespace engine
