#pragma once

#include <vector>

#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/scene/routine.h"
#include "game/control/ai/ai_core.h"

namespace game {

class UnitBody;

/// What the three bosses' drivers share, on top of the group class of their kind (Group) and
/// driving a boss body (BossBody): the boss roams between random points of the boss area, heading
/// for a new one every five seconds, and engages whatever blue unit comes within reach. A boss
/// comes ready-made on its template, linked to its body there. Each kind fires in its own way in
/// its physics step.
template <class Group, class BossBody>
class AbstractBossAI : public Group {
public:
    /// The driven boss body (the template's link); the group's own Body stays empty.
    engine::Ref<BossBody> Body;
    /// Teams searched for targets: the blue side only.
    std::vector<int> OpponentTeamsNumbers{1};

    /// Seconds between two random routes.
    static constexpr float RoamInterval = 5.0f;
    /// Seconds between two target searches.
    static constexpr float BossDetectionDelay = 2.0f;
    // The boss area, in world coordinates; boss maps are laid out around it.
    static constexpr int AreaMinX = 8, AreaMaxX = 18;  // upper ends excluded
    static constexpr int AreaMinY = -4, AreaMaxY = 4;

    UnitBody* GetUnitBody() const override { return Body.Get(); }
    void SetUnitBody(UnitBody* body) override { Body = dynamic_cast<BossBody*>(body); }

    /// A boss's values are those of its body: nothing is rescaled, the search delay is kept.
    void RandomStatsSetting() override {}
    /// Searches the boss's own opponents; a search that finds nothing keeps the old target and
    /// no route is asked towards it.
    engine::GameObject* FindTarget() override { return AICore::FindTarget(); }
    const std::vector<int>& SearchedTeams() const override { return OpponentTeamsNumbers; }
    /// Asks for a route to a random whole-numbered point of the boss area (x 8..17, y -4..3).
    void GenerateRandomPath() {
        int x = engine::Random::Range(AreaMinX, AreaMaxX);
        int y = engine::Random::Range(AreaMinY, AreaMaxY);
        this->GeneratePath({static_cast<float>(x), static_cast<float>(y)});
    }
    /// Every RoamInterval seconds, a new random route.
    engine::Routine RandomRoute() {
        for (;;) {
            co_await engine::WaitForSeconds(RoamInterval);
            GenerateRandomPath();
        }
    }

    void Update() override { this->CheckPath(); }

    /// The group's fields, then the link to the body and the searched teams; instantiated where
    /// reflect.h is seen.
    template <class Descriptor>
    static void Describe(Descriptor& d) {
        d.template Base<Group>();
        d.Field("Body", &AbstractBossAI::Body);
        d.Field("OpponentTeamsNumbers", &AbstractBossAI::OpponentTeamsNumbers);
    }

protected:
    /// How near a blue unit must come to be engaged.
    virtual float BossAttackDistance() const = 0;

    void StartUp() override {
        this->checkData = false;
        this->attackDistance = BossAttackDistance();
        this->targetDetectionDelay = BossDetectionDelay;
        this->StartCoroutine(RandomRoute());
        Group::StartUp();
    }
};

}  // namespace game
