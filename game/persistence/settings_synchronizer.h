#pragma once

#include <string>

#include "game/persistence/abstract_data_synchronizer.h"
#include "game/persistence/settings_data.h"

namespace game {

/// Keeps the settings record.
class SettingsSynchronizer : public AbstractDataSynchronizer {
public:
    SettingsData data;

    std::string path() const override;
    void Init() override;
    void Reload() override;
    bool SaveData() override;
    const char* Name() const override { return "SettingsSynchronizer"; }

    const SettingsData& GetData() const { return data; }
    const std::string& GetQualityLevel() const { return data.QualityLevel; }
    bool GetSound() const { return data.IsSoundOn; }
    const std::string& GetLanguage() const { return data.Language; }
    void SetSound(bool state);
    void SetNotifications(bool state);
    void SetLanguage(const std::string& language);
    /// Stores the name and applies the first engine level of exactly that name.
    void SetQualityLevel(const std::string& level);
};

}  // namespace game
