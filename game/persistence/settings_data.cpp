/*
 * Binds each settings field to its key in the save file. Renaming a key makes existing files load
 * that field's default and count as repaired.
 */
#include "game/persistence/settings_data.h"

#include "engine/reflect/reflect.h"

namespace game {

void SettingsData::Describe(engine::TypeDescriptor<SettingsData>& d) {
    d.Field("Language", &SettingsData::Language);
    d.Field("IsSoundOn", &SettingsData::IsSoundOn);
    d.Field("IsMusicOn", &SettingsData::IsMusicOn);
    d.Field("ShowNotifications", &SettingsData::ShowNotifications);
    d.Field("QualityLevel", &SettingsData::QualityLevel);
}

}  // namespace game
