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
    /// The menu music alone (sound off silences it too).
    void SetMusic(bool state);
    void SetLanguage(const std::string& language);
    /// Stores the name as the record writes it (lower case, as the default "high") and applies
    /// the first engine level of that name in any case ("High").
    void SetQualityLevel(const std::string& level);
    /// The engine's quality level the record names (the choice the settings screen marks), or
    /// -1 when it names none.
    int GetQualityLevelIndex() const;
    /// The engine level of a name written in any case, or -1.
    static int FindQualityLevel(const std::string& level);
};

}  // namespace game
