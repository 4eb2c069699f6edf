#pragma once

#include <vector>

#include "engine/core/object.h"
#include "engine/reflect/reflect_fwd.h"
#include "engine/scene/component.h"
#include "game/units/health_state.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class ShipTeam;

/// The sails of a ship: each shows its team's flag for the ship's damage look.
class SailManager : public engine::Component {
public:
    /// The sail sprites, authored on the template; when none are listed the renderers of the
    /// "sail1".."sail3" children are taken at the first frame.
    std::vector<engine::Ref<engine::SpriteRenderer>> sails;
    HealthState state = HealthState::High;
    /// The ship's team record; the team group that owns it outlives every battle.
    const ShipTeam* team = nullptr;

    /// Takes the team record of TeamNumber from the battle manager (none when it is no ship team).
    void SetTeam(int TeamNumber);
    /// Every sail shows the team's flag for st; nothing happens when st is the current state.
    void SetSprite(HealthState st);

    void Awake() override;
    const char* TypeName() const override { return "SailManager"; }
    static void Describe(engine::TypeDescriptor<SailManager>& d);

private:
    void GatherSails();
};

}  // namespace game
