/*
 * Builds tanks from a shared template in two forms. CreateInstance makes a fighting unit through
 * BuildUnit, attaches the driver named by DriverName and paints it in its team's colour.
 * CreateStaticUnit copies the template directly, strips the battle components and paints the rest
 * blue. Both read TankData, which stays set between calls, so a definition passed to one call also
 * serves later calls that pass none.
 */
#include "game/battle/tank_factory.h"

#include "engine/pathfinding/ai_destination_setter.h"
#include "engine/pathfinding/seeker.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail_renderer.h"
#include "engine/resources/instantiate.h"
#include "engine/resources/sprite.h"
#include "engine/resources/template.h"
#include "engine/scene/engine.h"
#include "game/battle/abstract_minigame.h"
#include "game/battle/battle_manager.h"
#include "game/battle/i_team_group.h"
#include "game/battle/team.h"
#include "game/control/control_type.h"
#include "game/control/driver_registry.h"
#include "game/units/tank.h"
#include "game/units/tank_body.h"

namespace game {
namespace {

// Sprite and tint are handled apart: a null or empty sprite keeps the renderer's present picture
// but still recolours it. An object that is missing or has no renderer is skipped.
void Show(engine::GameObject* object, const std::shared_ptr<engine::Sprite>* sprite, engine::Color tint) {
    if (!object) return;
    auto* renderer = object->GetComponent<engine::SpriteRenderer>();
    if (!renderer) return;
    if (sprite && *sprite) renderer->sprite = engine::SpriteHandle::Load((*sprite)->GetPath());
    renderer->color = tint;
}

// White is the fallback when the number has no team.
engine::Color TeamColorOf(int teamNumber) {
    if (Team* team = BattleManager::GetMyTeam(teamNumber)) return team->TeamColor;
    return engine::Color::White();
}

/// Still units always wear blue, taken from the kind's own team group (no battle needed).
engine::Color StillBlue() {
    if (auto game = AbstractMinigame::GetGameByType(GameType::Tanks))
        if (auto group = game->GetTeamGroup()) {
            std::vector<Team*> teams = group->GetTeamsList();
            // Index 1 is blue because TeamGroup lists its teams as Outsiders, TeamBlue, TeamRed;
            // changing that order would change the colour here.
            if (teams.size() > 1 && teams[1]) return teams[1]->TeamColor;
        }
    return engine::Color::White();
}

template <class T>
void RemoveAll(engine::GameObject* object, engine::Engine& world) {
    for (T* c : object->GetComponents<T>()) {
        // Disabled at once so it never starts (a still unit must not join a team), gone at the
        // end of the frame.
        c->SetEnabled(false);
        world.Destroy(c);
    }
}

}  // namespace

TankFactory::TankFactory(std::shared_ptr<engine::Template> unitTemplate_, std::shared_ptr<Unit> unitData)
    : UnitFactory(std::move(unitTemplate_), unitData) {
    // The base received a copy of unitData, so the pointer is still full here and can be moved. A
    // virtual call in a constructor runs this class's version, even when a derived object is being
    // built.
    SetUnitData(std::move(unitData));
}

std::shared_ptr<Unit> TankFactory::GetUnitData() const { return TankData; }

void TankFactory::SetUnitData(std::shared_ptr<Unit> data) {
    // The cast also yields null for a null pointer, so TankData keeps its last tank instead of
    // being emptied.
    if (auto tank = std::dynamic_pointer_cast<Tank>(data)) TankData = std::move(tank);
}

const char* TankFactory::DriverName(UnitControlType type) {
    switch (type) {
        case UnitControlType::PlayerInput:
            return "TankPlayerInput";
        case UnitControlType::Easy:
            return "TankEasyAI";
        case UnitControlType::Medium:
            return "TankMediumAI";
        case UnitControlType::Hard:
            return "TankHardAI";
    }
    // Reached by a value outside the four cases; CreateInstance then attaches no driver.
    return nullptr;
}

engine::GameObject* TankFactory::CreateInstance(int TeamNumber, UnitControlType aIDifficulty,
                                                std::shared_ptr<Unit> data) {
    if (data) SetUnitData(std::move(data));
    UnitBody* body = nullptr;
    // BuildUnit hands the unit's body back through the last argument, which Link needs below, so
    // the driver can only be attached after this call.
    engine::GameObject* unit = BuildUnit(TeamNumber, TankData.get(), &body);
    if (!unit) return nullptr;
    if (const char* driverName = DriverName(aIDifficulty))
        Link(body, DriverRegistry::Attach(GameType::Tanks, aIDifficulty, driverName, *unit));

    engine::Color tint = TeamColorOf(TeamNumber);
    // The turret picture is a child object, while the hull is drawn by the unit's root. Without a
    // definition, both keep the template's sprites and only take the tint.
    Show(unit->Find("Turret/Picture"), TankData ? &TankData->turret : nullptr, tint);
    Show(unit, TankData ? &TankData->hull : nullptr, tint);
    return unit;
}

engine::GameObject* TankFactory::CreateStaticUnit(engine::GameObject* parent, std::shared_ptr<Unit> data) {
    if (data) SetUnitData(std::move(data));
    engine::Engine* world = engine::Engine::Current();
    // The world is needed to destroy components, so it is checked before a copy is made that could
    // not be stripped.
    if (!world || !unitTemplate) return nullptr;
    engine::GameObject* unit = engine::Instantiate(unitTemplate, parent);
    if (!unit) return nullptr;
    // Removes body, physics, pathfinding and trail, in the same call that makes the copy, so that
    // only a picture remains.
    RemoveAll<UnitBody>(unit, *world);
    RemoveAll<engine::Rigidbody2D>(unit, *world);
    RemoveAll<engine::AIDestinationSetter>(unit, *world);
    RemoveAll<engine::Seeker>(unit, *world);
    RemoveAll<engine::TrailRenderer>(unit, *world);

    engine::Color blue = StillBlue();
    Show(unit->Find("Turret/Picture"), TankData ? &TankData->turret : nullptr, blue);
    Show(unit, TankData ? &TankData->hull : nullptr, blue);

    // The definition's scale replaces the template's own: a Scale of 2 gives {2, 2}, and no
    // definition gives {1, 1}.
    float scale = TankData ? static_cast<float>(TankData->Scale) : 1.0f;
    unit->transform.localPosition = {0, 0};
    unit->transform.localScale = {scale, scale};
    unit->transform.localRotation = -45.0f;
    return unit;
}

}  // namespace game
