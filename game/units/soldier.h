#pragma once

#include <memory>

#include "game/units/war_unit.h"

namespace engine {
class Sprite;
}

namespace game {

/// A soldier card: a body and a gun.
class Soldier : public WarUnit {
public:
    Soldier() = default;

    std::shared_ptr<engine::Sprite> body;
    std::shared_ptr<engine::Sprite> gun;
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
