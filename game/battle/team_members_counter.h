#pragma once

#include <vector>

#include "engine/core/object.h"
#include "engine/reflect/reflect_fwd.h"
#include "engine/scene/component.h"
#include "game/battle/wave.h"

namespace engine {
class Text;
}

namespace game {

/// The size of one side of a custom battle, from 1 to 20 units.
class TeamMembersCounter : public engine::Component {
public:
    int count = 1;
    /// Fixed bounds, not authored.
    int min = 1;
    int max = 20;
    engine::Ref<engine::Text> labelCount;

    void Add();
    void Reduce();
    void Render();
    /// One wave of count units, each with a driver drawn from Easy, Medium and Hard.
    std::vector<Wave> GetBattleWaves() const;

    void Start() override { Render(); }
    const char* TypeName() const override { return "TeamMembersCounter"; }
    static void Describe(engine::TypeDescriptor<TeamMembersCounter>& d);
};

/// Binds a Button to a counter: step 1 adds a unit, -1 takes one away.
class TeamMembersButton : public engine::Component {
public:
    engine::Ref<TeamMembersCounter> counter;
    int step = 1;

    void Awake() override;
    const char* TypeName() const override { return "TeamMembersButton"; }
    static void Describe(engine::TypeDescriptor<TeamMembersButton>& d);
};

/// The custom battle's two counters; ApplyChanges makes the next battle's forces from them.
class TeamMembersManager : public engine::Component {
public:
    engine::Ref<TeamMembersCounter> blueTeam;
    engine::Ref<TeamMembersCounter> redTeam;

    void ApplyChanges();

    const char* TypeName() const override { return "TeamMembersManager"; }
    static void Describe(engine::TypeDescriptor<TeamMembersManager>& d);
};

}  // namespace game
