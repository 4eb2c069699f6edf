#pragma once

#include "engine/reflect/reflect_fwd.h"
#include "game/menus/abstract_data_viewer.h"

namespace game {

/// Puts the saved settings into effect from the start of a run and whenever they change: the
/// graphics quality level the record names, and the sound effects' volume (silent with sound off).
/// It sits after the holder of synchronizers on the first scene's persistent object.
class SavedSettingsApplier : public AbstractDataViewer {
public:
    void Render() override;

    void Awake() override;
    const char* TypeName() const override { return "SavedSettingsApplier"; }
    static void Describe(engine::TypeDescriptor<SavedSettingsApplier>& d);

private:
    int appliedQuality = -2;
};

}  // namespace game
