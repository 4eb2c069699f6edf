/*
 * Prepares the persistent folder for saving: installs the cipher, takes the folder's lock and then
 * clears leftover temporary files. A missing folder or a refused lock ends SetUp early with a
 * message and a status. SetUp and Release work on one shared lock object.
 */
#include "game/persistence/data_layer.h"

#include "engine/core/log.h"
#include "engine/files/files.h"
#include "engine/files/folder_lock.h"
#include "game/persistence/caesar.h"
#include "game/persistence/save_manager.h"

namespace game {
namespace {
engine::FolderLock& Lock() {
    // Built on first use and kept until the program ends, so the folder stays held after SetUp
    // returns.
    static engine::FolderLock lock;
    return lock;
}
}  // namespace

void DataLayer::InstallGameCipher() { SaveManager::CipherType = std::make_shared<Caesar>(); }

DataLayer::Status DataLayer::SetUp(std::string& message) {
    // Comes before the checks, so the cipher is in place even when the answer is InUse or Unusable
    // and the game runs on.
    InstallGameCipher();
    const std::string folder = engine::Files::PersistentDataPath();
    if (!engine::Files::DirectoryExists(folder)) {
        message = "the data folder " + folder + " cannot be made; nothing will be saved";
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
    return Status::Ready;
}

void DataLayer::Release() { Lock().Release(); }

}  // namespace game
