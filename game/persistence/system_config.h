#pragma once

#include "engine/reflect/reflect_fwd.h"
#include "engine/scene/component.h"

namespace game {

/// On the first scene: installs the game's cipher (Caesar) for every save file when it comes alive.
/// The program installs the same cipher before any scene, so a scene that fails to load never
/// leaves the records under another one.
class SystemConfig : public engine::Component {
public:
    void Awake() override;
    const char* TypeName() const override { return "SystemConfig"; }
    static void Describe(engine::TypeDescriptor<SystemConfig>& d);
};

}  // namespace game
