#pragma once

#include "engine/reflect/reflect_fwd.h"
#include "engine/resources/asset.h"
#include "game/battle/i_team_group.h"
#include "game/battle/ship_team.h"
#include "game/battle/team.h"

namespace game {

/// The three plain teams of tanks and soldiers (authored asset "TeamGroup").
class TeamGroup : public engine::Asset, public ITeamGroup {
public:
    Team Outsiders;
    Team TeamBlue;
    Team TeamRed;

    std::vector<Team*> GetTeamsList() override { return {&Outsiders, &TeamBlue, &TeamRed}; }
    static void Describe(engine::TypeDescriptor<TeamGroup>& d);
};

/// The three ship teams, with their sail sprites (authored asset "ShipTeamGroup").
class ShipTeamGroup : public engine::Asset, public ITeamGroup {
public:
    ShipTeam Outsiders;
    ShipTeam TeamBlue;
    ShipTeam TeamRed;

    std::vector<Team*> GetTeamsList() override { return {&Outsiders, &TeamBlue, &TeamRed}; }
    static void Describe(engine::TypeDescriptor<ShipTeamGroup>& d);
};

}  // namespace game
