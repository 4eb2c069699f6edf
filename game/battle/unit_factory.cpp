/*
 * Supplies the steps that a kind's factory combines into a unit. For battle units, BuildUnit
 * copies the template and fills the body, AttachDriver adds a driver and Link joins the two. For
 * still units, InstantiateStill makes the copy, StripForStill removes the battle parts and
 * PlaceStill sets the pose. Ids, opponents and team colours come from the battle manager, while
 * the still units' blue comes from the kind's minigame and needs no battle.
 */
#include "game/battle/unit_factory.h"

#include "engine/pathfinding/ai_destination_setter.h"
#include "engine/pathfinding/seeker.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/trail_renderer.h"
#include "engine/resources/instantiate.h"
#include "engine/scene/engine.h"
#include "game/battle/abstract_minigame.h"
#include "game/battle/battle_manager.h"
#include "game/battle/i_team_group.h"
#include "game/battle/remove_components.h"
#include "game/battle/team.h"
#include "game/control/control_type.h"
#include "game/control/driver_registry.h"
#include "game/units/unit.h"
#include "game/units/unit_body.h"

namespace game {

std::string UnitFactory::TeamTag(int teamNumber) { return "Team" + std::to_string(teamNumber); }

int UnitFactory::TakeNextUnitID() {
    BattleManager* manager = BattleManager::Instance;
    // Without a manager each unit gets 0, so ids are unique only within a running battle.
    return manager ? manager->GenerateID() : 0;
}

std::vector<int> UnitFactory::OpponentsOf(int teamNumber) {
    return BattleManager::GetOpponentTeamsNumbers(teamNumber);
}

engine::GameObject* UnitFactory::BuildUnit(int TeamNumber, const Unit* data, UnitBody** body) const {
    *body = nullptr;
    if (!engine::Engine::Current() || !unitTemplate) return nullptr;
    engine::GameObject* unit = engine::Instantiate(unitTemplate, nullptr);
    if (!unit) return nullptr;
    unit->tag = TeamTag(TeamNumber);
    // A template without a body still yields a tagged unit, with *body left null and no id taken,
    // so callers must test both results.
    if (UnitBody* b = unit->GetComponent<UnitBody>()) {
        b->TeamNumber = TeamNumber;
        b->ID = TakeNextUnitID();
        b->OpponentTeamsNumbers = OpponentsOf(TeamNumber);
        // With null data the body's definition is not set here at all.
        if (data) b->SetUnitData(data->Clone());
        *body = b;
    }
    return unit;
}

void UnitFactory::Link(UnitBody* body, ControlType* driver) {
    // Linking is all or nothing: if either side is missing, the other keeps its present link.
    if (!body || !driver) return;
    body->Control = driver;
    driver->SetUnitBody(body);
}

ControlType* UnitFactory::AttachDriver(engine::GameObject* unit, GameType kind, UnitControlType type,
                                       const char* name, bool oneComputerDriver) {
    if (!unit || !name) return nullptr;
    // The && binds tighter than the ?:, so with oneComputerDriver set each type except PlayerInput
    // becomes Easy, and without it type passes unchanged.
    UnitControlType registered =
        oneComputerDriver && type != UnitControlType::PlayerInput ? UnitControlType::Easy : type;
    return DriverRegistry::Attach(kind, registered, name, *unit);
}

engine::Color UnitFactory::TeamColorOf(int teamNumber) {
    if (Team* team = BattleManager::GetMyTeam(teamNumber)) return team->TeamColor;
    return engine::Color::White();
}

Team* UnitFactory::StillBlueTeam(GameType kind) {
    // The team objects belong to the kind's team group, which outlives the caller's use.
    if (auto game = AbstractMinigame::GetGameByType(kind))
        if (auto group = game->GetTeamGroup()) {
            std::vector<Team*> teams = group->GetTeamsList();
            // Blue is the second entry of the group's list, so a list with a single team gives
            // nullptr rather than that team.
            if (teams.size() > 1) return teams[1];
        }
    return nullptr;
}

engine::Color UnitFactory::StillBlue(GameType kind) {
    if (Team* blue = StillBlueTeam(kind)) return blue->TeamColor;
    return engine::Color::White();
}

engine::GameObject* UnitFactory::InstantiateStill(engine::GameObject* parent) const {
    if (!engine::Engine::Current() || !unitTemplate) return nullptr;
    return engine::Instantiate(unitTemplate, parent);
}

void UnitFactory::StripForStill(engine::GameObject* unit, bool removeTrails) {
    engine::Engine* world = engine::Engine::Current();
    // Without a world nothing is removed, and the unit keeps its body and physics.
    if (!unit || !world) return;
    RemoveComponents<UnitBody>(unit, *world);
    RemoveComponents<engine::Rigidbody2D>(unit, *world);
    RemoveComponents<engine::AIDestinationSetter>(unit, *world);
    RemoveComponents<engine::Seeker>(unit, *world);
    // Trails are optional, so a caller can keep them on the still unit.
    if (removeTrails) RemoveComponents<engine::TrailRenderer>(unit, *world);
}

void UnitFactory::PlaceStill(engine::GameObject* unit, float scale) {
    // unit must not be null. The values are assigned, not added: calling this again gives the same
    // pose, and the template's own scale and rotation are replaced.
    unit->transform.localPosition = {0, 0};
    unit->transform.localScale = {scale, scale};
    unit->transform.localRotation = -45.0f;
}

}  // namespace game
