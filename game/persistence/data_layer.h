#pragma once

#include <string>

namespace game {

/// The ground of the save files, laid before any scene and so before any record is read: the
/// persistent data folder, the game's cipher, one copy of the game per folder, and the leftovers
/// of writes an earlier run did not finish (stray temporary files, and a change of several
/// records that was committed but not yet written out, which is finished here).
class DataLayer {
public:
    enum class Status {
        /// Folder, cipher and lock in place.
        Ready,
        /// Another copy of the game holds the folder; this one must not touch its records.
        InUse,
        /// The folder cannot be used (it cannot be made, it is no folder, no permission, the lock
        /// file cannot be written, an unfinished change cannot be written out): the game must not
        /// start on it.
        Unusable,
    };

    /// Sets everything up; message says what went wrong when the answer is not Ready.
    static Status SetUp(std::string& message);
    /// Lets the folder go (the lock is dropped at exit anyway).
    static void Release();
    /// The game's cipher; used by SetUp and by the first scene's system configuration alike, so
    /// that which one is active never depends on a scene loading.
    static void InstallGameCipher();
    /// Why the folder cannot hold the saves; empty when it can.
    static std::string UnusableBecause(const std::string& folder);
    /// Writes out (or drops, when damaged) a change an earlier run committed but did not finish;
    /// false, with message, when it is there and cannot be written out (a dropped one is also
    /// said in message).
    static bool FinishInterruptedChange(const std::string& folder, std::string& message);
};

}  // namespace game
