#pragma once

#include <string>

namespace game {

/// The ground of the save files, laid before any scene and so before any record is read: the
/// persistent data folder, the game's cipher, one copy of the game per folder, and the leftovers
/// of writes an earlier run did not finish.
class DataLayer {
public:
    enum class Status {
        /// Folder, cipher and lock in place.
        Ready,
        /// Another copy of the game holds the folder; this one must not touch its records.
        InUse,
        /// The folder cannot be used (it cannot be made, or the lock file cannot be written); the
        /// game can run, but its saves will fail and say so.
        Unusable,
    };

    /// Sets everything up; message says what went wrong when the answer is not Ready.
    static Status SetUp(std::string& message);
    /// Lets the folder go (the lock is dropped at exit anyway).
    static void Release();
    /// The game's cipher; used by SetUp and by the first scene's system configuration alike, so
    /// that which one is active never depends on a scene loading.
    static void InstallGameCipher();
};

}  // namespace game
