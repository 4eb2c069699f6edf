#include "game/battle/soldier_factory.h"

#include "engine/core/log.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/resources.h"
#include "engine/resources/sprite.h"
#include "engine/resources/template.h"
#include "engine/scene/engine.h"
#include "game/battle/battle_manager.h"
#include "game/control/control_type.h"
#include "game/units/soldier.h"
#include "game/units/soldier_body.h"
#include "game/units/unit_body.h"

namespace game {
namespace {

/// A soldier's shoulder picture sits next to its body picture: "X_body" wears "X_shoulders".
/// None when the body picture has no such neighbour (the template's picture stays).
std::string ShouldersBesideBody(const std::string& bodyPath) {
    static const std::string suffix = "_body";
    if (bodyPath.size() <= suffix.size() ||
        bodyPath.compare(bodyPath.size() - suffix.size(), suffix.size(), suffix) != 0)
        return {};
    std::string path = bodyPath.substr(0, bodyPath.size() - suffix.size()) + "_shoulders";
    return engine::Resources::Exists(path) ? path : std::string();
}

/// The definition's body on the root, its gun on the body's gun, the team's colour on the
/// shoulders; a gun that does not screw keeps square proportions.
void PaintSoldier(engine::GameObject* unit, const Soldier* soldier, engine::Color shoulderColor) {
    if (!unit) return;
    auto* body = unit->GetComponent<SoldierBody>();
    if (soldier && soldier->body)
        if (auto* r = unit->GetComponent<engine::SpriteRenderer>())
            r->sprite = engine::SpriteHandle::Load(soldier->body->GetPath());
    // The root picture is already set by now; without a SoldierBody there is no way to reach the
    // shoulders or the gun.
    if (!body) return;
    if (soldier && soldier->body) {
        std::string shoulders = ShouldersBesideBody(soldier->body->GetPath());
        if (!shoulders.empty())
            for (auto& ref : body->shoulders)
                if (engine::SpriteRenderer* r = ref.Get()) r->sprite = engine::SpriteHandle::Load(shoulders);
    }
    // Runs even without a definition, so the template's own shoulders still take the team's
    // colour.
    body->ColorShoulders(shoulderColor);
    engine::SpriteRenderer* gun = body->gun.Get();
    if (!gun || !soldier) return;
    if (soldier->gun) gun->sprite = engine::SpriteHandle::Load(soldier->gun->GetPath());
    if (!soldier->screw) {
        // The height is set to the width: a gun scaled 0.8 by 1.2 becomes 0.8 by 0.8. A gun marked
        // screw keeps both values.
        engine::Vector2 scale = gun->gameObject()->transform.localScale;
        gun->gameObject()->transform.localScale = {scale.x, scale.x};
    }
}

}  // namespace

SoldierFactory::SoldierFactory(std::shared_ptr<engine::Template> unitTemplate_,
                               std::shared_ptr<Unit> unitData)
    : UnitFactory(std::move(unitTemplate_), unitData) {
    // The base holds its own copy of the pointer, so this one can be moved. The call reaches this
    // class's override, as the base part is already built.
    SetUnitData(std::move(unitData));
}

std::shared_ptr<Unit> SoldierFactory::GetUnitData() const { return _unit; }

void SoldierFactory::SetUnitData(std::shared_ptr<Unit> data) {
    // Null or data of another unit kind fails the cast, and the former definition stays.
    if (auto soldier = std::dynamic_pointer_cast<Soldier>(data)) _unit = std::move(soldier);
}

// Null for a value outside the listed cases; SetControlCore then attaches no driver.
const char* SoldierFactory::DriverName(UnitControlType type) {
    switch (type) {
        case UnitControlType::PlayerInput:
            return "SoldierPlayerInput";
        case UnitControlType::Easy:
        case UnitControlType::Medium:
        case UnitControlType::Hard:
            return "SoldierEasyAI";
    }
    return nullptr;
}

ControlType* SoldierFactory::SetControlCore(engine::GameObject* unit, UnitControlType aIDifficulty) {
    return AttachDriver(unit, GameType::Soldiers, aIDifficulty, DriverName(aIDifficulty), true);
}

engine::GameObject* SoldierFactory::CreateInstance(int TeamNumber, UnitControlType aIDifficulty,
                                                   std::shared_ptr<Unit> data) {
    if (data) SetUnitData(std::move(data));
    UnitBody* body = nullptr;
    engine::GameObject* unit = BuildUnit(TeamNumber, _unit.get(), &body);
    if (!unit) return nullptr;
    if (body && !BattleManager::Instance) {
        // Outside a battle a soldier gets no team, id or opponents (menus and tools build them).
        body->TeamNumber = -1;
        body->ID = 0;
        body->OpponentTeamsNumbers.clear();
    }
    Link(body, SetControlCore(unit, aIDifficulty));
    PaintSoldier(unit, _unit.get(), TeamColorOf(TeamNumber));
    engine::Debug::Log(engine::Debug::Format("SoldierFactory: Created ", unit->name, " with data `",
                                             _unit ? _unit->FileName : std::string(), "`"));
    return unit;
}

engine::GameObject* SoldierFactory::CreateStaticUnit(engine::GameObject* parent, std::shared_ptr<Unit> data) {
    if (data) SetUnitData(std::move(data));
    engine::GameObject* unit = InstantiateStill(parent);
    if (!unit) return nullptr;
    // Painted before its body goes: the body knows where the gun and the shoulders are.
    PaintSoldier(unit, _unit.get(), StillBlue(GameType::Soldiers));
    StripForStill(unit, true);
    PlaceStill(unit, _unit ? static_cast<float>(_unit->Scale) : 1.0f);
    return unit;
}

}  // namespace game
