#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/persistence/abstract_data_synchronizer.h"
#include "game/persistence/settings_data.h"

namespace game {

/// Keeps the settings record.
class SettingsSynchronizer : public AbstractDataSynchronizer {
public:
    SettingsData data;

    /// The engine's graphics quality levels by name, in order, and how to apply one (the renderer
    /// sets these; without them the name is only stored).
    static std::function<std::vector<std::string>()> QualityLevelNames;
    static std::function<void(int index)> ApplyQualityLevel;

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
