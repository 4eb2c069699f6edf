/*
 * Copies the stored sound and quality settings into the engine's global ones. Awake attaches to
 * the holder's settings synchronizer, and Render reads the record through it.
 */
#include "game/menus/saved_settings_applier.h"

#include "engine/audio/audio_device.h"
#include "engine/reflect/component_registry.h"
#include "engine/render/quality_settings.h"
#include "game/persistence/settings_synchronizer.h"
#include "game/persistence/synchronizers_base.h"

namespace game {

void SavedSettingsApplier::Describe(engine::TypeDescriptor<SavedSettingsApplier>&) {}
REGISTER_COMPONENT(SavedSettingsApplier);

void SavedSettingsApplier::Awake() {
    if (SynchronizersBase* holder = SynchronizersBase::Instance)
        if (holder->settingsSynchronizer) SetSynchronizer(holder->settingsSynchronizer);
}

void SavedSettingsApplier::Render() {
    auto* settings = static_cast<SettingsSynchronizer*>(synchronizer);
    if (!settings) return;
    engine::AudioListener::SetVolume(settings->GetSound() ? 1.0f : 0.0f);
    // Only a change of level is applied: re-applying would redo the expensive texture work on
    // every save of any setting.
    const int level = settings->GetQualityLevelIndex();
    // appliedQuality starts at -2, which no accepted index equals, so the first valid level
    // passes. A negative index leaves the quality alone.
    if (level >= 0 && level != appliedQuality) {
        if (level != engine::QualitySettings::GetQualityLevel())
            engine::QualitySettings::SetQualityLevel(level, true);
        // Recorded even when the engine already stood at this level, so the next Render skips the
        // comparison with the engine.
        appliedQuality = level;
    }
}

}  // namespace game
