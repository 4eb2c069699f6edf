/*
 * Builds tanks from a template and the current Tank definition, either as driven battle units or
 * as still pictures under a parent. Both paths first take over a definition passed in, then build
 * the object, and finally paint turret and hull through Show. The definition is shared state: one
 * passed to either path stays current for later calls that pass null.
 */
#include "game/battle/tank_factory.h"

#include "engine/render/sprite_renderer.h"
#include "engine/resources/sprite.h"
#include "engine/scene/game_object.h"
#include "game/control/control_type.h"
#include "game/units/tank.h"
#include "game/units/tank_body.h"

namespace game {
namespace {

// A null sprite pointer, or one that points to an empty sprite, leaves the template's picture in
// place, but the tint is applied either way. The double indirection lets callers pass nullptr when
// there is no definition at all.
void Show(engine::GameObject* object, const std::shared_ptr<engine::Sprite>* sprite, engine::Color tint) {
    if (!object) return;
    auto* renderer = object->GetComponent<engine::SpriteRenderer>();
    if (!renderer) return;
    if (sprite && *sprite) renderer->sprite = engine::SpriteHandle::Load((*sprite)->GetPath());
    renderer->color = tint;
}

}  // namespace

TankFactory::TankFactory(std::shared_ptr<engine::Template> unitTemplate_, std::shared_ptr<Unit> unitData)
    : UnitFactory(std::move(unitTemplate_), unitData) {
    // The base constructor was given a copy of the pointer, so it can be moved here. The call is
    // needed because an override in this class is not reached while the base is being constructed.
    SetUnitData(std::move(unitData));
}

std::shared_ptr<Unit> TankFactory::GetUnitData() const { return TankData; }

void TankFactory::SetUnitData(std::shared_ptr<Unit> data) {
    // The cast also yields null for null data, so the previous definition survives both that and a
    // wrong kind.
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
    // Reached only by a value outside the four cases, for example one cast from an integer.
    return nullptr;
}

engine::GameObject* TankFactory::CreateInstance(int TeamNumber, UnitControlType aIDifficulty,
                                                std::shared_ptr<Unit> data) {
    if (data) SetUnitData(std::move(data));
    UnitBody* body = nullptr;
    engine::GameObject* unit = BuildUnit(TeamNumber, TankData.get(), &body);
    if (!unit) return nullptr;
    // BuildUnit has filled in body by now, and Link joins it to the driver just attached.
    Link(body, AttachDriver(unit, GameType::Tanks, aIDifficulty, DriverName(aIDifficulty), false));

    engine::Color tint = TeamColorOf(TeamNumber);
    Show(unit->Find("Turret/Picture"), TankData ? &TankData->turret : nullptr, tint);
    Show(unit, TankData ? &TankData->hull : nullptr, tint);
    return unit;
}

engine::GameObject* TankFactory::CreateStaticUnit(engine::GameObject* parent, std::shared_ptr<Unit> data) {
    if (data) SetUnitData(std::move(data));
    engine::GameObject* unit = InstantiateStill(parent);
    if (!unit) return nullptr;
    // Stripping can come before painting because Show finds its renderers through the objects
    // themselves and not through the tank's body.
    StripForStill(unit, true);

    engine::Color blue = StillBlue(GameType::Tanks);
    Show(unit->Find("Turret/Picture"), TankData ? &TankData->turret : nullptr, blue);
    Show(unit, TankData ? &TankData->hull : nullptr, blue);

    // Without a definition the still is placed at scale 1.
    PlaceStill(unit, TankData ? static_cast<float>(TankData->Scale) : 1.0f);
    return unit;
}

}  // namespace game
