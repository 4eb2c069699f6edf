#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "game/battle/game_type.h"
#include "game/battle/unit_control_type.h"

namespace engine {
class GameObject;
class Template;
}  // namespace engine

namespace game {

class ControlType;
class Team;
class Unit;
class UnitBody;

/// Turns a unit definition into a unit on the battlefield, or into a still unit for the menus.
/// One concrete factory per unit kind; the battle manager holds the one of the current kind.
class UnitFactory {
public:
    /// The template every unit is copied from, and the starting definition (may be none).
    UnitFactory(std::shared_ptr<engine::Template> unitTemplate, std::shared_ptr<Unit> unitData)
        : unitTemplate(std::move(unitTemplate)) {
        (void)unitData;  // the concrete factory keeps it in a field of its exact kind
    }
    virtual ~UnitFactory() = default;
    UnitFactory(const UnitFactory&) = delete;
    UnitFactory& operator=(const UnitFactory&) = delete;

    /// The unit template of the kind.
    std::shared_ptr<engine::Template> unitTemplate;

    /// The current definition: the one the next unit is built from when the caller names none.
    virtual std::shared_ptr<Unit> GetUnitData() const = 0;
    virtual void SetUnitData(std::shared_ptr<Unit> data) = 0;
    /// Builds a battle unit of a team with a driver; a live `data` becomes the current definition.
    /// Called only by the battle manager. Returns the unit's scene object.
    virtual engine::GameObject* CreateInstance(int TeamNumber, UnitControlType aIDifficulty,
                                               std::shared_ptr<Unit> data) = 0;
    /// Builds a still unit in blue's look under parent, for cards and selection screens.
    virtual engine::GameObject* CreateStaticUnit(engine::GameObject* parent, std::shared_ptr<Unit> data) = 0;

    /// "Team{n}": the tag every unit's scene object carries, compared by line-of-fire tests.
    static std::string TeamTag(int teamNumber);
    /// The next unit id of the running battle (the battle manager's last id + 1, which becomes
    /// its last id); 0 when no battle manager exists.
    static int TakeNextUnitID();
    /// Every team hostile to the given one (BattleManager::GetOpponentTeamsNumbers).
    static std::vector<int> OpponentsOf(int teamNumber);

protected:
    /// The steps every kind shares: copies the unit template, tags it with its team and gives its
    /// body the team number, a fresh id, the opponents and a private copy of the definition (the
    /// battle spends the copy; the collection's record is never touched). Nullptr without a world
    /// or a template; *body is the copy's body, or nullptr.
    engine::GameObject* BuildUnit(int TeamNumber, const Unit* data, UnitBody** body) const;
    /// Links a body and its driver both ways (either may be missing).
    static void Link(UnitBody* body, ControlType* driver);
    /// Puts the driver named name on unit; with oneComputerDriver every computer difficulty is
    /// registered as the easy one (the kind has a single computer driver). Nullptr without a name.
    static ControlType* AttachDriver(engine::GameObject* unit, GameType kind, UnitControlType type,
                                     const char* name, bool oneComputerDriver);
    /// The colour of a battle team; white outside a battle.
    static engine::Color TeamColorOf(int teamNumber);
    /// Blue of the kind's own team group, which still units always wear (no battle needed);
    /// nullptr when the kind has no such team.
    static Team* StillBlueTeam(GameType kind);
    /// StillBlueTeam's colour, or white.
    static engine::Color StillBlue(GameType kind);

    /// A copy of the unit template under parent for a still unit; nullptr without a world or a
    /// template.
    engine::GameObject* InstantiateStill(engine::GameObject* parent) const;
    /// Takes the body, physics and route parts (and the wake trails when asked) off a still unit
    /// before it ever starts, so it joins no team and never moves.
    static void StripForStill(engine::GameObject* unit, bool removeTrails);
    /// Centres a still unit under its parent, at the definition's scale, turned as cards show it.
    static void PlaceStill(engine::GameObject* unit, float scale);
};

}  // namespace game
