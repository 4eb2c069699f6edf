/*
 * Passes record text through one cipher on its way to disk and back. Writes meet in
 * WriteEncrypted, which first refuses a path that was left alone, then offers the encrypted text
 * to an open SaveBatch, and goes to the disk itself only when no batch takes it. Load and Exists
 * ask the batch first too, so a change in progress sees its own writes. The set of left-alone
 * paths is shared by the whole process and blocks those writes until ForgetLeftAlone empties it.
 */
#include "game/persistence/save_manager.h"

#include <set>

#include "engine/core/log.h"
#include "engine/files/files.h"
#include "game/persistence/empty_encoding.h"
#include "game/persistence/save_batch.h"
#include "game/units/unit.h"

namespace game {

// Encrypt and Decrypt dereference this pointer unchecked, so a replacement must never be null.
std::shared_ptr<Cipher> SaveManager::CipherType = std::make_shared<EmptyEncoding>();

namespace {
// The name brings its own leading slash because the folder is joined as it stands: "/data" and
// "/snd.png" give "/data/snd.png". SaveBatch cuts off that same folder and slash to get the
// journal's relative path.
std::string DataFile(const char* name) { return engine::Files::PersistentDataPath() + name; }
}  // namespace

std::string SaveManager::UnitPath() { return DataFile("/Units/"); }
std::string SaveManager::GameProgressDataPath() { return DataFile("/gprgs.png"); }
std::string SaveManager::SettingsDataPath() { return DataFile("/stngs.png"); }
std::string SaveManager::AchievementDataPath() { return DataFile("/acvnt.txt"); }
std::string SaveManager::ChestDataPath() { return DataFile("/snd.png"); }
std::string SaveManager::StatsDataPath() { return DataFile("/stts.jpg"); }
std::string SaveManager::DailyPrizeDataPath() { return DataFile("/dpr.jpeg"); }

std::string SaveManager::GetUnitPath(const Unit& unit) { return UnitPath() + unit.FileName + SaveFormat; }

bool SaveManager::Save(const Unit& objToSave) {
    // A name with a path in it would write outside the unit folder; authored data refuses it at
    // load, and a definition made in code is held to the same rule here.
    if (!objToSave.FileName.empty() && !Unit::IsPlainFileName(objToSave.FileName)) {
        engine::Debug::LogError(
            engine::Debug::Format("Unit '", objToSave.DisplayName, "' is not saved: its FileName '",
                                  objToSave.FileName.substr(0, 80), "' is not a plain file name"));
        return false;
    }
    return WriteEncrypted(GetUnitPath(objToSave), objToSave.ToSaveJson());
}

bool SaveManager::SaveSystemFile(const std::string& json, const std::string& path) {
    return WriteEncrypted(path, json);
}

namespace {
// Built on first use, so it is ready for whichever caller comes first.
std::set<std::string>& LeftAlone() {
    static std::set<std::string> paths;
    return paths;
}
}  // namespace

bool SaveManager::WriteEncrypted(const std::string& path, const std::string& plainText) {
    // Said once when the file was found unreadable; the player's file must outlive this run.
    if (IsLeftAlone(path)) {
        // The batch has to hear of this even if the caller ignores the false, or its Commit could
        // answer true for a change that lacks this record.
        SaveBatch::NoteRefused();
        return false;
    }
    // True here means held in memory; whether it reaches the disk is answered by the outermost
    // Commit. HoldWrite declines only when no batch is open.
    if (SaveBatch::HoldWrite(path, Encrypt(plainText))) return true;
    std::string error;
    if (engine::Files::WriteAtomic(path, Encrypt(plainText), &error)) return true;
    engine::Debug::LogError(engine::Debug::Format("Could not save ", path, ": ", error,
                                                  "; the game goes on and saves again on the next change"));
    return false;
}

LoadResult SaveManager::Load(const std::string& path) {
    // Inside a change of several records the file is not written yet; its new text is.
    if (const std::string* held = SaveBatch::HeldContent(path))
        return LoadResult{LoadResult::Status::Ok, Decrypt(*held), {}};
    engine::FileReadResult file = engine::Files::ReadAll(path);
    // The status starts as Failed, so a file that is neither missing nor readable keeps it and
    // carries the error along; LoadRecordFile then leaves that file alone.
    LoadResult result;
    result.error = file.error;
    if (file.NotFound()) {
        result.status = LoadResult::Status::NotFound;
    } else if (file.Ok()) {
        result.status = LoadResult::Status::Ok;
        result.text = Decrypt(file.text);
    }
    return result;
}

bool SaveManager::Exists(const std::string& path) {
    return SaveBatch::HeldContent(path) || engine::Files::Exists(path);
}

std::string SaveManager::Encrypt(const std::string& strToEncrypt) {
    return CipherType->Encrypt(strToEncrypt);
}
std::string SaveManager::Decrypt(const std::string& strToDecrypt) {
    return CipherType->Decrypt(strToDecrypt);
}

void SaveManager::SetAside(const std::string& path, const std::string& reason) {
    std::string movedTo, error;
    if (IsLeftAlone(path)) return;
    if (engine::Files::MoveAside(path, &movedTo, &error)) {
        engine::Debug::LogError(engine::Debug::Format("Save file ", path, " is unreadable (", reason,
                                                      "); kept it as ", movedTo,
                                                      " and started from defaults"));
    } else {
        engine::Debug::LogError(engine::Debug::Format("Save file ", path, " is unreadable (", reason,
                                                      ") and could not be moved aside (", error,
                                                      "); started from defaults"));
        // The damaged file is still at its path, and ReloadRecordFile saves defaults right after
        // this returns. Marking the path makes that save fail instead of overwriting the file.
        LeaveAlone(path, "it could not be moved aside");
    }
}

void SaveManager::KeepAsideRepaired(const std::string& path, const std::vector<std::string>& problems) {
    for (const std::string& problem : problems)
        engine::Debug::LogError(
            engine::Debug::Format("Save file ", problem, "; that field took its default"));
    std::string movedTo, error;
    if (engine::Files::MoveAside(path, &movedTo, &error)) {
        engine::Debug::LogError(engine::Debug::Format("Save file ", path,
                                                      ": the other fields loaded; kept the original as ",
                                                      movedTo, " and saved the record in its place"));
    } else {
        engine::Debug::LogError(engine::Debug::Format(
            "Save file ", path, ": the other fields loaded, but the original could not be moved aside (",
            error, ")"));
        // The caller is about to write the repaired record here, which would destroy the only
        // original. With the path marked, the good fields live on in memory but are not saved.
        LeaveAlone(path, "its original could not be kept aside");
    }
}

void SaveManager::LeaveAlone(const std::string& path, const std::string& reason) {
    // The insert reports whether the path is new, so a repeated call keeps the first logged reason
    // and adds no second line.
    if (!LeftAlone().insert(path).second) return;
    engine::Debug::LogError(
        engine::Debug::Format("Save file ", path, " cannot be read (", reason,
                              "); it is left as it is, the game runs on that record's defaults and "
                              "will not save over it this run"));
}

bool SaveManager::IsLeftAlone(const std::string& path) { return LeftAlone().count(path) > 0; }

// No file is touched, but the next write to a forgotten path replaces whatever is there.
void SaveManager::ForgetLeftAlone() { LeftAlone().clear(); }

}  // namespace game
