#pragma once

#include <string>

#include "engine/reflect/reflect_fwd.h"

namespace game {

/// The player's settings (saved record).
struct SettingsData {
    /// Interface language: "en", "de", "ua" or "bel".
    std::string Language = "en";
    /// Every sound: effects and music.
    bool IsSoundOn = true;
    /// The menu music; it sounds only while IsSoundOn is on too.
    bool IsMusicOn = true;
    /// The push-alarm switch; stored only.
    bool ShowNotifications = true;
    /// Name of the chosen graphics quality level.
    std::string QualityLevel = "high";

    static void Describe(engine::TypeDescriptor<SettingsData>& d);
};

}  // namespace game
