#pragma once

#include "engine/core/object.h"
#include "game/control/ai/war_ai_group.h"

namespace game {

class Soldier;
class SoldierBody;

/// The route machinery bound to a soldier: its body, its definition copy, and the random
/// rescaling of the soldier's values.
class SoldierAIGroup : public WarAIGroup {
public:
    /// The driven body, set by the factory.
    engine::Ref<SoldierBody> Body;
    /// The body's own copy of the definition, taken at start-up; the body owns it.
    Soldier* Data = nullptr;

    UnitBody* GetUnitBody() const override;
    void SetUnitBody(UnitBody* body) override;
    /// The copy's RotateSpeed value (0 without a copy).
    float RotationSpeed() const override;
    /// Health and damage (red team only), turn rate, speed, reload time and search delay, each
    /// drawn afresh from a range below the current value.
    void RandomStatsSetting() override;

    static void Describe(engine::TypeDescriptor<SoldierAIGroup>& d);

protected:
    void TakeData() override;
};

}  // namespace game
