/*
 * Makes both team groups loadable as assets by describing their three teams as nested fields.
 * Plain teams use Team's own description, while ship teams extend it with flags.
 */
#include "game/battle/team_group.h"

#include "engine/reflect/reflect.h"
#include "engine/resources/asset_registry.h"

namespace game {

void ShipTeam::Describe(engine::TypeDescriptor<ShipTeam>& d) {
    // Adds Team's described field, so a ship team can have a TeamColor as well as its flags.
    d.Base<Team>();
    d.Field("Flags", &ShipTeam::Flags);
    d.Field("smallFlags", &ShipTeam::smallFlags);
}

void TeamGroup::Describe(engine::TypeDescriptor<TeamGroup>& d) {
    d.Field("Outsiders", &TeamGroup::Outsiders);
    d.Field("TeamBlue", &TeamGroup::TeamBlue);
    d.Field("TeamRed", &TeamGroup::TeamRed);
}
REGISTER_ASSET(TeamGroup);

void ShipTeamGroup::Describe(engine::TypeDescriptor<ShipTeamGroup>& d) {
    d.Field("Outsiders", &ShipTeamGroup::Outsiders);
    d.Field("TeamBlue", &ShipTeamGroup::TeamBlue);
    d.Field("TeamRed", &ShipTeamGroup::TeamRed);
}
REGISTER_ASSET(ShipTeamGroup);

}  // namespace game
