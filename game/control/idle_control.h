#pragma once

#include "engine/core/object.h"
#include "game/control/control_type.h"

namespace game {

/// A driver that issues no commands: used when no driver of the requested kind is registered,
/// so the unit still has a driver and takes part in the battle (it can be hit and killed).
class IdleControl : public ControlType {
public:
    UnitBody* GetUnitBody() const override;
    void SetUnitBody(UnitBody* body) override;

    const char* TypeName() const override { return "IdleControl"; }
    static void Describe(engine::TypeDescriptor<IdleControl>& d);

private:
    engine::Ref<UnitBody> body;
};

}  // namespace game
