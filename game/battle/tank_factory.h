#pragma once

#include "game/battle/unit_factory.h"

namespace game {

class Tank;

/// Builds tanks: battle units with a team, an id, opponents, a private copy of the definition
/// and a driver, painted in their team's colour; and still tanks for the menus.
class TankFactory : public UnitFactory {
public:
    TankFactory(const engine::Template* unitTemplate, Unit* unitData);

    /// The current definition (the collection's record; never changed here).
    Tank* TankData = nullptr;

    Unit* GetUnitData() const override;
    /// Takes a tank definition; a definition of another kind is ignored.
    void SetUnitData(Unit* data) override;
    engine::GameObject* CreateInstance(int TeamNumber, UnitControlType aIDifficulty, Unit* data) override;
    engine::GameObject* CreateStaticUnit(engine::GameObject* parent, Unit* data) override;

    /// The driver class of a driver kind: TankPlayerInput, TankEasyAI, TankMediumAI, TankHardAI;
    /// none outside the table.
    static const char* DriverName(UnitControlType type);
};

}  // namespace game
