/*
 * Prepares the data folder in an order that alters no file of an earlier run before the lock is
 * held: cipher, usability check, lock, removal of temporaries, then recovery of an interrupted
 * change. A step that fails ends SetUp with its reason in message and leaves the later steps
 * undone. SetUp and Release share one lock, which stays held while the game runs.
 */
#include "game/persistence/data_layer.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/core/log.h"
#include "engine/files/file_journal.h"
#include "engine/files/files.h"
#include "engine/files/folder_lock.h"
#include "game/persistence/caesar.h"
#include "game/persistence/save_manager.h"

namespace game {
namespace {
// One lock for the whole process, made on first use. It must outlive SetUp, which returns while
// the folder stays locked.
engine::FolderLock& Lock() {
    static engine::FolderLock lock;
    return lock;
}
}  // namespace

std::string DataLayer::UnusableBecause(const std::string& folder) {
    struct stat st;
    if (::stat(folder.c_str(), &st) != 0)
        return std::string("it cannot be made (") + std::strerror(errno) + ")";
    if (!S_ISDIR(st.st_mode)) return "it is not a folder";
    // Execute permission on a folder is what lets the files inside it be reached, so read and
    // write permission alone would not do.
    if (::access(folder.c_str(), R_OK | W_OK | X_OK) != 0)
        return std::string("no permission to read and write in it (") + std::strerror(errno) + ")";
    return {};
}

bool DataLayer::FinishInterruptedChange(const std::string& folder, std::string& message) {
    std::string said;
    switch (engine::FileJournal::Recover(folder, &said)) {
        case engine::FileJournal::Recovery::None:
            return true;
        case engine::FileJournal::Recovery::Replayed:
            engine::Debug::Log(said);
            return true;
        // The damaged change is dropped and the records can be read, so the answer is true
        // although message is filled. SetUp then returns Ready with a message, so callers must go
        // by the status and not by whether the text is empty.
        case engine::FileJournal::Recovery::Discarded:
            engine::Debug::LogError(said);
            message = said;
            return true;
        case engine::FileJournal::Recovery::Failed:
            break;
    }
    // Reading the records now would show half of a change; better not to start.
    message = said;
    return false;
}

void DataLayer::InstallGameCipher() { SaveManager::CipherType = std::make_shared<Caesar>(); }

DataLayer::Status DataLayer::SetUp(std::string& message) {
    InstallGameCipher();
    const std::string folder = engine::Files::PersistentDataPath();
    if (std::string why = UnusableBecause(folder); !why.empty()) {
        message = "the data folder " + folder + " cannot be used: " + why;
        return Status::Unusable;
    }
    std::string error;
    switch (Lock().Acquire(folder, &error)) {
        case engine::FolderLock::Result::Locked:
            break;
        case engine::FolderLock::Result::InUse:
            message = "another copy of the game is using the data folder " + folder +
                      "; close it first, or give this one another --data-dir";
            return Status::InUse;
        case engine::FolderLock::Result::Failed:
            message = "the data folder " + folder + " cannot be locked (" + error + "); saves may fail";
            return Status::Unusable;
    }
    // Only the holder of the lock may clear them: another copy's write could be under way.
    int removed = engine::Files::RemoveStaleTemporaries(folder) +
                  engine::Files::RemoveStaleTemporaries(SaveManager::UnitPath());
    if (removed > 0)
        engine::Debug::Log(
            engine::Debug::Format("Removed ", removed, " temporary files an earlier run left in ", folder));
    // A failed recovery answers Unusable with the lock still held, until Release or exit.
    return FinishInterruptedChange(folder, message) ? Status::Ready : Status::Unusable;
}

void DataLayer::Release() { Lock().Release(); }

}  // namespace game
