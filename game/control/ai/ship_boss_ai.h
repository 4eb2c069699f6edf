#pragma once

#include <vector>

#include "engine/core/object.h"
#include "engine/scene/routine.h"
#include "game/control/ai/ship_ai_group.h"

namespace game {

class ShipBossBody;

/// The ship boss's driver: roams between random points of the boss area, heading for a new one
/// every five seconds, and fires every cannon at whatever blue unit comes within reach. It comes
/// ready-made on the boss template, linked to its body there.
class ShipBossAI : public ShipAIGroup {
public:
    /// The driven boss body; the group's ship Body stays empty.
    engine::Ref<ShipBossBody> Body;
    /// Teams searched for targets: the blue side only.
    std::vector<int> OpponentTeamsNumbers{1};

    /// Seconds between two random routes.
    static constexpr float RoamInterval = 5.0f;

    UnitBody* GetUnitBody() const override;
    void SetUnitBody(UnitBody* body) override;

    /// A boss's values are those of its body: nothing is rescaled, the search delay is kept.
    void RandomStatsSetting() override {}
    /// Searches the boss's own opponents; a search that finds nothing keeps the old target and
    /// no route is asked towards it.
    engine::GameObject* FindTarget() override;
    const std::vector<int>& SearchedTeams() const override { return OpponentTeamsNumbers; }
    /// Asks for a route to a random whole-numbered point of the boss area (x 8..17, y -4..3).
    void GenerateRandomPath();
    engine::Routine RandomRoute();

    void Update() override;
    void FixedUpdate() override;

    const char* TypeName() const override { return "ShipBossAI"; }
    static void Describe(engine::TypeDescriptor<ShipBossAI>& d);

protected:
    void StartUp() override;
};

}  // namespace game
