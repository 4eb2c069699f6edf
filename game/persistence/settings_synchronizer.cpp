#include "game/persistence/settings_synchronizer.h"

#include "engine/files/files.h"
#include "engine/render/quality_settings.h"
#include "game/persistence/record_file.h"
#include "game/persistence/synchronizer_registry.h"

namespace game {

REGISTER_SYNCHRONIZER(SettingsSynchronizer, SyncOrder::Settings);

std::string SettingsSynchronizer::path() const { return SaveManager::SettingsDataPath(); }

void SettingsSynchronizer::Init() {
    if (engine::Files::Exists(path())) {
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
    if (HoldSave()) return true;
    bool saved = SaveRecordFile(data, path());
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

void SettingsSynchronizer::SetLanguage(const std::string& language) {
    data.Language = language;
    SaveData();
}

void SettingsSynchronizer::SetQualityLevel(const std::string& level) {
    data.QualityLevel = level;
    const auto& names = engine::QualitySettings::names();
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == level) {
            engine::QualitySettings::SetQualityLevel(int(i), true);
            break;
        }
    SaveData();
}

}  // namespace game
