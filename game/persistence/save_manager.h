#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/persistence/cipher.h"

namespace game {

class Unit;

/// What reading a save file found: its decrypted text, no file, or a file that cannot be read.
struct LoadResult {
    enum class Status { Ok, NotFound, Failed };
    Status status = Status::Failed;
    std::string text;
    std::string error;

    bool Ok() const { return status == Status::Ok; }
    bool NotFound() const { return status == Status::NotFound; }
};

/// The save files: their paths under the persistent data folder, the active cipher and the file
/// operations every record uses. It knows no record's fields. Writes are sound (a temporary file,
/// flushed, renamed over the old one); a failed write is logged and answered with false, and the
/// caller keeps its record in memory.
class SaveManager {
public:
    // Paths follow the persistent data folder as it is when asked (the command line may set it).
    static std::string UnitPath();  // folder of the unit files, ending in "/"
    static std::string GameProgressDataPath();
    static std::string SettingsDataPath();
    static std::string AchievementDataPath();
    static std::string ChestDataPath();
    static std::string StatsDataPath();
    static std::string DailyPrizeDataPath();
    /// Catalogue folder of the unit definitions (a resource path, not a file-system one).
    static inline const std::string UnitLocalResourcesPath = "Unit Source/Units/";
    /// Ending of every unit file name.
    static inline const std::string SaveFormat = ".vrkfx";

    /// The active cipher; the identity cipher until the system configuration installs another.
    /// Settle it before the first record is read: files of one cipher cannot be read by another.
    static std::shared_ptr<Cipher> CipherType;

    static std::string GetUnitPath(const Unit& unit);
    /// Writes the unit definition's saved form to its file; false when the write failed.
    static bool Save(const Unit& objToSave);
    /// Writes a record's JSON text (already serialised, indented) to path through the cipher.
    static bool SaveSystemFile(const std::string& json, const std::string& path);
    /// Encrypts text and writes it as the whole file, soundly; a failure is logged with the path.
    static bool WriteEncrypted(const std::string& path, const std::string& plainText);
    /// Reads a whole file and decrypts it (inside a SaveBatch, the batch's new text of it).
    static LoadResult Load(const std::string& path);
    /// The record's file is there, on disk or written by the open SaveBatch.
    static bool Exists(const std::string& path);
    static std::string Encrypt(const std::string& strToEncrypt);
    static std::string Decrypt(const std::string& strToDecrypt);

    /// A save file whose content is damaged: moved aside to a name ending in ".corrupt" so it is
    /// never overwritten, and logged with its path and the reason.
    static void SetAside(const std::string& path, const std::string& reason);
    /// A record that loaded with some bad fields: each is logged, and the original is moved aside
    /// (as SetAside) so the caller can write the repaired record in its place.
    static void KeepAsideRepaired(const std::string& path, const std::vector<std::string>& problems);
    /// A save file that exists but cannot be opened (permission, a folder or special file in its
    /// place, an I/O error): it stays where it is, and this run never writes over it. Logged once.
    static void LeaveAlone(const std::string& path, const std::string& reason);
    static bool IsLeftAlone(const std::string& path);
    /// Forgets the files left alone (a new run; tests).
    static void ForgetLeftAlone();
};

}  // namespace game
