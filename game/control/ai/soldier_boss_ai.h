#pragma once

#include <vector>

#include "engine/core/object.h"
#include "engine/scene/routine.h"
#include "game/control/ai/soldier_ai_group.h"

namespace game {

class SoldierBossBody;

/// The soldier boss's driver: roams between random points of the boss area, heading for a new
/// one every five seconds, and within 8 of a blue unit turns on it and fires while it keeps
/// advancing. It comes ready-made on the boss template, linked to its body there.
class SoldierBossAI : public SoldierAIGroup {
public:
    /// The driven boss body (the template's link); the group's soldier Body stays empty.
    engine::Ref<SoldierBossBody> Body;
    /// Teams searched for targets: the blue side only.
    std::vector<int> OpponentTeamsNumbers{1};

    /// Seconds between two random routes.
    static constexpr float RoamInterval = 5.0f;

    UnitBody* GetUnitBody() const override;
    void SetUnitBody(UnitBody* body) override;

    /// A boss's values are those of its body: nothing is rescaled, the search delay is kept.
    void RandomStatsSetting() override {}
    /// Searches the boss's own opponents; no route is asked towards the target.
    engine::GameObject* FindTarget() override;
    const std::vector<int>& SearchedTeams() const override { return OpponentTeamsNumbers; }
    /// Asks for a route to a random whole-numbered point of the boss area (x 8..17, y -4..3).
    void GenerateRandomPath();
    /// Every RoamInterval seconds, a new random route.
    engine::Routine RandomRoute();

    void Update() override;
    void FixedUpdate() override;

    const char* TypeName() const override { return "SoldierBossAI"; }
    static void Describe(engine::TypeDescriptor<SoldierBossAI>& d);

protected:
    void StartUp() override;
};

}  // namespace game
