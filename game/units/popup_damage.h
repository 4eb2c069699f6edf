#pragma once

#include "game/units/poolable.h"

namespace game {

/// The floating damage number over a hit unit.
class PopupDamage : public Poolable {
public:
    /// Damage of instant-death hazards, for which no number is shown.
    static constexpr int InstantDeath = 1000;

    float damage = 0.0f;
    bool isCritical = false;

    /// Called by bodies right after taking the popup from the pool.
    virtual void Setup(float damage, bool isCritical);

    const char* TypeName() const override { return "PopupDamage"; }
    static void Describe(engine::TypeDescriptor<PopupDamage>& d);
};

}  // namespace game
