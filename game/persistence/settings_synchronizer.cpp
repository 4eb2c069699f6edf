/*
 * Loads the settings record at Init, or writes a default one when there is no file, and passes
 * each setter's change on to SaveData. The quality level is also handed to the engine, matched by
 * name without regard to case.
 */
#include "game/persistence/settings_synchronizer.h"

#include "engine/files/files.h"
#include "engine/render/quality_settings.h"
#include "game/persistence/record_file.h"
#include "game/persistence/synchronizer_registry.h"

namespace game {

REGISTER_SYNCHRONIZER(SettingsSynchronizer, SyncOrder::Settings);

std::string SettingsSynchronizer::path() const { return SaveManager::SettingsDataPath(); }

void SettingsSynchronizer::Init() {
    if (SaveManager::Exists(path())) {
        Reload();
        return;
    }
    data = SettingsData{};
    SaveRecordFile(data, path());
}

void SettingsSynchronizer::Reload() {
    ReloadRecordFile(path(), data);
    AbstractDataSynchronizer::Reload();
}

bool SettingsSynchronizer::SaveData() {
    // A held save skips both the file and the event; SaveBatch::Commit calls SaveData again for a
    // pending one.
    if (HoldSave()) return true;
    bool saved = SaveRecordFile(data, path());
    // Raised even when the write failed, since the record in memory has changed either way.
    OnDataChanged.Invoke();
    return saved;
}

void SettingsSynchronizer::SetSound(bool state) {
    data.IsSoundOn = state;
    SaveData();
}

void SettingsSynchronizer::SetNotifications(bool state) {
    data.ShowNotifications = state;
    SaveData();
}

void SettingsSynchronizer::SetMusic(bool state) {
    data.IsMusicOn = state;
    SaveData();
}

void SettingsSynchronizer::SetLanguage(const std::string& language) {
    data.Language = language;
    SaveData();
}

namespace {
// The record writes level names in lower case ("high"); the engine's names are capitalised.
std::string Lower(std::string s) {
    // Only A to Z are shifted; other bytes, such as those of accented letters, stay as they are.
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return s;
}
}  // namespace

int SettingsSynchronizer::FindQualityLevel(const std::string& level) {
    const std::string wanted = Lower(level);
    const auto& names = engine::QualitySettings::names();
    for (size_t i = 0; i < names.size(); ++i)
        if (Lower(names[i]) == wanted) return int(i);
    return -1;
}

int SettingsSynchronizer::GetQualityLevelIndex() const { return FindQualityLevel(data.QualityLevel); }

void SettingsSynchronizer::SetQualityLevel(const std::string& level) {
    data.QualityLevel = Lower(level);
    // A name the engine lacks is still stored, but the engine keeps its current level and
    // GetQualityLevelIndex answers -1.
    if (int index = FindQualityLevel(level); index >= 0)
        engine::QualitySettings::SetQualityLevel(index, true);
    SaveData();
}

}  // namespace game
