#pragma once

#include <memory>

#include "game/battle/unit_factory.h"

namespace game {

class Tank;

/// Builds tanks: battle units with a team, an id, opponents, a private copy of the definition
/// and a driver, painted in their team's colour; and still tanks for the menus.
class TankFactory : public UnitFactory {
public:
    TankFactory(std::shared_ptr<engine::Template> unitTemplate, std::shared_ptr<Unit> unitData);

    /// The current definition (the collection's record; never changed here).
    std::shared_ptr<Tank> TankData;

    std::shared_ptr<Unit> GetUnitData() const override;
    /// Takes a tank definition; a definition of another kind is ignored.
    void SetUnitData(std::shared_ptr<Unit> data) override;
    engine::GameObject* CreateInstance(int TeamNumber, UnitControlType aIDifficulty,
                                       std::shared_ptr<Unit> data) override;
    engine::GameObject* CreateStaticUnit(engine::GameObject* parent, std::shared_ptr<Unit> data) override;

    /// The driver class of a driver kind: TankPlayerInput, TankEasyAI, TankMediumAI, TankHardAI;
    /// none outside the table.
    static const char* DriverName(UnitControlType type);
};

}  // namespace game
