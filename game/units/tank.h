/*
 * Declares a card that adds two pictures to WarUnit and overrides the copying and field-listing
 * calls of Unit.
 */
#pragma once

#include <memory>

#include "game/units/war_unit.h"

namespace engine {
// Enough here, as the sprites are held only through shared_ptr.
class Sprite;
}

namespace game {

/// A tank card: a hull and a turret.
class Tank : public WarUnit {
public:
    Tank() = default;

    std::shared_ptr<engine::Sprite> hull;
    std::shared_ptr<engine::Sprite> turret;

    std::shared_ptr<Unit> Clone() const override;
    std::shared_ptr<Unit> CreateEmpty() const override;
    const char* KindName() const override { return "Tank"; }
    const std::vector<engine::FieldInfo>& Fields() const override;

    static void Describe(engine::TypeDescriptor<Tank>& d);
};

}  // namespace game
