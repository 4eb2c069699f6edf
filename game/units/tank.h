#pragma once

#include <memory>

#include "engine/render/sprite_handle.h"
#include "game/units/war_unit.h"

namespace game {

/// A tank card: a hull and a turret.
class Tank : public WarUnit {
public:
    Tank() = default;

    engine::SpriteHandle hull;
    engine::SpriteHandle turret;

    std::shared_ptr<Unit> Clone() const override;
    std::shared_ptr<Unit> CreateEmpty() const override;
    const char* KindName() const override { return "Tank"; }
    const std::vector<engine::FieldInfo>& Fields() const override;

    static void Describe(engine::TypeDescriptor<Tank>& d);
};

}  // namespace game
