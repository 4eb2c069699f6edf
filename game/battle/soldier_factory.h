#pragma once

#include <memory>

#include "game/battle/unit_factory.h"

namespace game {

class ControlType;
class Soldier;

/// Builds soldiers: the common battle-unit steps (the body's team, id and opponents only while a
/// battle manager exists), always driven by the easy computer player (or a player's input).
class SoldierFactory : public UnitFactory {
public:
    SoldierFactory(std::shared_ptr<engine::Template> unitTemplate, std::shared_ptr<Unit> unitData);

    std::shared_ptr<Soldier> _unit;

    std::shared_ptr<Unit> GetUnitData() const override;
    void SetUnitData(std::shared_ptr<Unit> data) override;
    engine::GameObject* CreateInstance(int TeamNumber, UnitControlType aIDifficulty,
                                       std::shared_ptr<Unit> data) override;
    engine::GameObject* CreateStaticUnit(engine::GameObject* parent, std::shared_ptr<Unit> data) override;

    /// Attaches SoldierPlayerInput or SoldierEasyAI (for every difficulty); none outside the table.
    static ControlType* SetControlCore(engine::GameObject* unit, UnitControlType aIDifficulty);
    static const char* DriverName(UnitControlType type);
};

}  // namespace game
