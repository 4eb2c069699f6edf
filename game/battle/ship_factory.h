#pragma once

#include <memory>
#include <vector>

#include "game/battle/unit_factory.h"
#include "game/units/sail_type.h"

namespace game {

class ControlType;
class Ship;
class ShipTeam;
struct Cannon;

/// Builds ships: the common battle-unit steps, always driven by the easy computer player (or a
/// player's input), with the definition's hull tinted by its colour, the team's sails and the
/// definition's cannons.
class ShipFactory : public UnitFactory {
public:
    ShipFactory(std::shared_ptr<engine::Template> unitTemplate, std::shared_ptr<Unit> unitData);

    std::shared_ptr<Ship> ShipData;

    std::shared_ptr<Unit> GetUnitData() const override;
    void SetUnitData(std::shared_ptr<Unit> data) override;
    engine::GameObject* CreateInstance(int TeamNumber, UnitControlType aIDifficulty,
                                       std::shared_ptr<Unit> data) override;
    engine::GameObject* CreateStaticUnit(engine::GameObject* parent, std::shared_ptr<Unit> data) override;

    /// Attaches ShipPlayerInput or ShipEasyAI (for every difficulty); none outside the table.
    static ControlType* SetControlCore(engine::GameObject* unit, UnitControlType aIDifficulty);
    /// Masts 1 to 3 ("sail1".."sail3"): hidden, small or large flag of the team; a small middle
    /// sail carries no crow's nest.
    static void SetupSails(engine::GameObject* ship, const std::vector<SailType>& sails,
                           const ShipTeam* team);
    /// One copy of each mount's cannon template under "cannons", at the mount's position and
    /// rotation, drawn at its order; a battle ship's cannons also take the mount's turning speed
    /// and traverse (still ones keep the template's). Answers the cannons made.
    static int SetupCannons(engine::GameObject* ship, const std::vector<Cannon>& cannons, bool isStatic);
    /// The root shows the definition's whole hull tinted by its colour.
    static void ShowHull(engine::GameObject* ship, const Ship& data);
    static const char* DriverName(UnitControlType type);
};

}  // namespace game
