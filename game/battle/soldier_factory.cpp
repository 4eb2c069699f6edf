
#include "engine/core/log.h"
#include "engine/pathfinding/ai_destination_setter.h"
#include "engine/pathfinding/seeker.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail_renderer.h"
#include "engine/resources/instantiate.h"
#include "engine/resources/sprite.h"
#include "engine/resources/template.h"
#include "engine/scene/engine.h"
#include "game/battle/battle_manager.h"
#include "game/battle/remove_components.h"
#include "game/battle/soldier_factory.h"
#include "game/control/control_type.h"
#include "game/control/driver_registry.h"
#include "game/units/soldier.h"
#include "game/units/unit_body.h"

namespace game {
namespace {

void ShowBody(engine::GameObject* unit, const Soldier* soldier) {
    if (!unit || !soldier) return;
    if (auto* r = unit->GetComponent<engine::SpriteRenderer>())
        if (soldier->body) r->sprite = engine::SpriteHandle::Load(soldier->body->GetPath());
}

}  // namespace

SoldierFactory::SoldierFactory(std::shared_ptr<engine::Template> unitTemplate_,
                               std::shared_ptr<Unit> unitData)
    : UnitFactory(std::move(unitTemplate_), unitData) {
    SetUnitData(std::move(unitData));
}

std::shared_ptr<Unit> SoldierFactory::GetUnitData() const { return _unit; }

void SoldierFactory::SetUnitData(std::shared_ptr<Unit> data) {
    if (auto soldier = std::dynamic_pointer_cast<Soldier>(data)) _unit = std::move(soldier);
}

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
    const char* name = DriverName(aIDifficulty);
    if (!unit || !name) return nullptr;
    UnitControlType kind =
        aIDifficulty == UnitControlType::PlayerInput ? aIDifficulty : UnitControlType::Easy;
    return DriverRegistry::Attach(GameType::Soldiers, kind, name, *unit);
}

engine::GameObject* SoldierFactory::CreateInstance(int TeamNumber, UnitControlType aIDifficulty,
                                                   std::shared_ptr<Unit> data) {
    if (data) SetUnitData(std::move(data));
    UnitBody* body = nullptr;
    engine::GameObject* unit = BuildUnit(TeamNumber, _unit.get(), &body);
    if (!unit) return nullptr;
    Link(body, SetControlCore(unit, aIDifficulty));
    ShowBody(unit, _unit.get());
    engine::Debug::Log(engine::Debug::Format("SoldierFactory: Created ", unit->name, " with data `",
                                             _unit ? _unit->FileName : std::string(), "`"));
    return unit;
}

engine::GameObject* SoldierFactory::CreateStaticUnit(engine::GameObject* parent, std::shared_ptr<Unit> data) {
    if (data) SetUnitData(std::move(data));
    engine::Engine* world = engine::Engine::Current();
    if (!world || !unitTemplate) return nullptr;
    engine::GameObject* unit = engine::Instantiate(unitTemplate, parent);
    if (!unit) return nullptr;
    RemoveComponents<UnitBody>(unit, *world);
    RemoveComponents<engine::Rigidbody2D>(unit, *world);
    RemoveComponents<engine::AIDestinationSetter>(unit, *world);
    RemoveComponents<engine::Seeker>(unit, *world);
    RemoveComponents<engine::TrailRenderer>(unit, *world);
    ShowBody(unit, _unit.get());
    float scale = _unit ? static_cast<float>(_unit->Scale) : 1.0f;
    unit->transform.localPosition = {0, 0};
    unit->transform.localScale = {scale, scale};
    unit->transform.localRotation = -45.0f;
    return unit;
}

}  // namespace game
