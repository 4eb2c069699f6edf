#pragma once

#include <map>
#include <string>
#include <vector>

namespace engine {

/// The files of one folder tree as they were at one moment, kept in memory, so that a run can put
/// the folder back before each of many trials (a batch of battles each starting from one save).
class FolderSnapshot {
public:
    /// Reads every file under folder, skipping the names in skip (a lock held open); a missing
    /// folder is an empty snapshot. False, with the path in error, when a file cannot be read.
    bool Take(const std::string& folder, const std::vector<std::string>& skip, std::string* error = nullptr);
    /// Writes the kept files back and removes files made since (the skipped names stay as they
    /// are). False, with the path in error, when a file cannot be written or removed.
    bool Restore(std::string* error = nullptr) const;

private:
    std::string root;
    std::vector<std::string> skipped;
    /// Path relative to root -> content.
    std::map<std::string, std::string> files;
};

}  // namespace engine
