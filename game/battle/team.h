#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/reflect/reflect_fwd.h"

namespace engine {
class GameObject;
}

namespace game {

/// One side of a battle: where its units enter, the tint of its units and its live units.
class Team {
public:
    virtual ~Team() = default;

    /// Where this team's units enter; written from the map at the start of every battle.
    engine::Ref<engine::GameObject> Spawner;
    /// Tint of tank hulls and turrets and soldier bodies of this team.
    engine::Color TeamColor;
    /// The team's registered units, in the order they started.
    std::vector<engine::Ref<engine::GameObject>> TeamList;
    /// Units that joined this side in the current battle, the dead included; the battle manager
    /// zeroes it when it prepares a battle. A side that never had one has not fought.
    int UnitsJoined = 0;

    /// Units in the list that still exist (a destroyed unit leaves the list itself at the end of
    /// its frame; this never counts one that is already gone).
    int UnitCount() const;

    static void Describe(engine::TypeDescriptor<Team>& d);
};

}  // namespace game
