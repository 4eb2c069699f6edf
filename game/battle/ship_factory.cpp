
/*
 * Turns a ship definition into a game object, either a battle unit with a driver or a still one
 * for show. CreateInstance and CreateStaticUnit both take the shared steps from UnitFactory and
 * then dress the result through ShowHull, SetupSails and SetupCannons. The definition lives in
 * ShipData, which a call may replace and later calls go on using. Without a definition the object
 * is still made, but keeps the looks of its template.
 */
#include "game/battle/ship_factory.h"

#include "engine/core/log.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail_renderer.h"
#include "engine/resources/instantiate.h"
#include "engine/resources/sprite.h"
#include "engine/resources/template.h"
#include "engine/scene/engine.h"
#include "game/battle/battle_manager.h"
#include "game/battle/ship_team.h"
#include "game/control/control_type.h"
#include "game/units/cannon.h"
#include "game/units/cannon_body.h"
#include "game/units/ship.h"
#include "game/units/ship_body.h"
#include "game/units/unit_body.h"

namespace game {
namespace {

// A missing object, sprite or renderer leaves the picture as it was, so a definition without a
// sprite shows the template's own.
void ShowSprite(engine::GameObject* object, const std::shared_ptr<engine::Sprite>& sprite) {
    if (!object || !sprite) return;
    if (auto* r = object->GetComponent<engine::SpriteRenderer>())
        r->sprite = engine::SpriteHandle::Load(sprite->GetPath());
}

void Tint(engine::GameObject* object, engine::Color color) {
    if (!object) return;
    if (auto* r = object->GetComponent<engine::SpriteRenderer>()) r->color = color;
}

}  // namespace

ShipFactory::ShipFactory(std::shared_ptr<engine::Template> unitTemplate_, std::shared_ptr<Unit> unitData)
    : UnitFactory(std::move(unitTemplate_), unitData) {
    // Runs after the base has been built from its own copy of the pointer, so moving it here is
    // fine. A virtual call in a constructor reaches this class's version, which fills ShipData.
    SetUnitData(std::move(unitData));
}

std::shared_ptr<Unit> ShipFactory::GetUnitData() const { return ShipData; }

void ShipFactory::SetUnitData(std::shared_ptr<Unit> data) {
    // Null or a unit that is not a Ship fails the cast, and the previous ShipData stays in place.
    if (auto ship = std::dynamic_pointer_cast<Ship>(data)) ShipData = std::move(ship);
}

const char* ShipFactory::DriverName(UnitControlType type) {
    switch (type) {
        case UnitControlType::PlayerInput:
            return "ShipPlayerInput";
        case UnitControlType::Easy:
        case UnitControlType::Medium:
        case UnitControlType::Hard:
            return "ShipEasyAI";
    }
    // Reached by control types not listed above; the null name stands for no driver.
    return nullptr;
}

ControlType* ShipFactory::SetControlCore(engine::GameObject* unit, UnitControlType aIDifficulty) {
    // Ships distinguish no difficulties: every computer ship is the easy one.
    return AttachDriver(unit, GameType::Ships, aIDifficulty, DriverName(aIDifficulty), true);
}

// Mast n takes entry n - 1, and a mast beyond the end of the list counts as None. With two
// entries, sail1 and sail2 follow the list and sail3 is hidden. With a null team the visible sails
// keep the template's sprites, while hiding still works.
void ShipFactory::SetupSails(engine::GameObject* ship, const std::vector<SailType>& sails,
                             const ShipTeam* team) {
    if (!ship) return;
    for (int n = 1; n <= 3; ++n) {
        engine::GameObject* sail = ship->Find("sail" + std::to_string(n));
        if (!sail) continue;
        SailType s = size_t(n - 1) < sails.size() ? sails[size_t(n - 1)] : SailType::None;
        if (s == SailType::None)
            sail->SetActive(false);
        else if (team)
            ShowSprite(sail, s == SailType::Small ? team->smallFlags.fullHP : team->Flags.fullHP);
    }
    // Entry 1 is the middle mast. The size test must come first, since a shorter list has no such
    // entry.
    if (sails.size() > 1 && sails[1] == SailType::Small)
        if (engine::GameObject* nest = ship->Find("sail2/nest"))
            if (auto* world = engine::Engine::Current()) world->Destroy(nest);
}

// The result can be smaller than the list: a mount without a template is logged and skipped, as is
// one whose copy fails, and the rest are still made. A ship without a "cannons" child gets none
// and answers 0.
int ShipFactory::SetupCannons(engine::GameObject* ship, const std::vector<Cannon>& cannons, bool isStatic) {
    engine::GameObject* holder = ship ? ship->Find("cannons") : nullptr;
    if (!holder) return 0;
    int made = 0;
    for (size_t i = 0; i < cannons.size(); ++i) {
        const Cannon& mount = cannons[i];
        if (!mount.templateObject) {
            engine::Debug::LogError(engine::Debug::Format("ShipFactory: cannon ", i, " of ", ship->name,
                                                          " has no templateObject"));
            continue;
        }
        engine::GameObject* cannon = engine::Instantiate(mount.templateObject, holder);
        if (!cannon) continue;
        cannon->transform.localPosition = mount.pos;
        cannon->transform.localRotation = mount.rot;
        // Every renderer found in the cannon gets the same order, so its parts move between layers
        // together and lose any order the template gave them.
        for (auto* r : cannon->GetComponentsInChildren<engine::SpriteRenderer>(true))
            r->sortingOrder = mount.orderLayer;
        if (!isStatic)
            if (auto* body = cannon->GetComponent<CannonBody>()) {
                body->rotationSpeed = mount.rotationSpeed;
                body->rotationRange = mount.rotationRange;
            }
        ++made;
    }
    return made;
}

// The tint is applied even when no hull sprite is set, and then colours the template's picture.
void ShipFactory::ShowHull(engine::GameObject* ship, const Ship& data) {
    ShowSprite(ship, data.HullSprites.fullHP);
    Tint(ship, data.hullColor);
}

// Data given here stays in the factory, so a later call with null builds the same ship again. The
// unit must exist before its driver can be attached, and BuildUnit hands back the body that Link
// then joins to that driver. A team that is not a ShipTeam casts to null, which SetupSails
// accepts.
engine::GameObject* ShipFactory::CreateInstance(int TeamNumber, UnitControlType aIDifficulty,
                                                std::shared_ptr<Unit> data) {
    if (data) SetUnitData(std::move(data));
    UnitBody* body = nullptr;
    engine::GameObject* unit = BuildUnit(TeamNumber, ShipData.get(), &body);
    if (!unit) return nullptr;
    Link(body, SetControlCore(unit, aIDifficulty));
    if (ShipData) {
        ShowHull(unit, *ShipData);
        SetupSails(unit, ShipData->sails,
                   dynamic_cast<const ShipTeam*>(BattleManager::GetMyTeam(TeamNumber)));
        SetupCannons(unit, ShipData->cannons, false);
    }
    engine::Debug::Log(engine::Debug::Format("ShipFactory: Created ", unit->name, " with data `",
                                             ShipData ? ShipData->FileName : std::string(), "`"));
    return unit;
}

// Shares the dressing steps with CreateInstance but attaches no driver. The flags come from
// StillBlueTeam instead of a team in the battle, and the cannons are made as static, so they keep
// the template's turning values.
engine::GameObject* ShipFactory::CreateStaticUnit(engine::GameObject* parent, std::shared_ptr<Unit> data) {
    if (data) SetUnitData(std::move(data));
    engine::GameObject* unit = InstantiateStill(parent);
    if (!unit) return nullptr;
    // A still ship keeps its trails, switched off.
    if (auto* body = unit->GetComponent<ShipBody>()) body->SetTrails(false);
    for (auto* trail : unit->GetComponentsInChildren<engine::TrailRenderer>(true)) trail->emitting = false;
    StripForStill(unit, false);
    if (ShipData) {
        ShowHull(unit, *ShipData);
        SetupSails(unit, ShipData->sails, dynamic_cast<const ShipTeam*>(StillBlueTeam(GameType::Ships)));
        SetupCannons(unit, ShipData->cannons, true);
    }
    // Done after the parts are in place; without a definition the scale falls back to 1.
    PlaceStill(unit, ShipData ? static_cast<float>(ShipData->Scale) : 1.0f);
    engine::Debug::Log(engine::Debug::Format("ShipFactory: Created static ", unit->name, " `",
                                             ShipData ? ShipData->FileName : std::string(), "`"));
    return unit;
}

}  // namespace game
