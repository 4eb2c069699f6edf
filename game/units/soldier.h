#pragma once

#include <memory>

#include "engine/render/sprite_handle.h"
#include "game/units/war_unit.h"

namespace game {

/// A soldier card: a body and a gun.
class Soldier : public WarUnit {
public:
    Soldier() = default;

    engine::SpriteHandle body;
    engine::SpriteHandle gun;
    /// When false the factory makes the gun's vertical scale equal to its horizontal one; when true
    /// the gun keeps the unit template's scale.
    bool screw = true;

    std::shared_ptr<Unit> Clone() const override;
    std::shared_ptr<Unit> CreateEmpty() const override;
    const char* KindName() const override { return "Soldier"; }
    const std::vector<engine::FieldInfo>& Fields() const override;

    static void Describe(engine::TypeDescriptor<Soldier>& d);
};

}  // namespace game
