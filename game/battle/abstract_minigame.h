#pragma once

#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/math.h"
#include "game/battle/battle_forces.h"
#include "game/battle/game_type.h"

namespace engine {
class Template;
}

namespace game {

class ITeamGroup;
class Unit;
class UnitFactory;
struct MiniGame;
struct MapPreview;

/// A catalogue entry: for one unit kind, where its units, maps, bosses, pool, teams and views are
/// found, how its path-finding grid is sized, and its campaign table. Stateless.
class AbstractMinigame {
public:
    virtual ~AbstractMinigame() = default;

    virtual GameType GetGameType() const = 0;
    /// The exact definition kind of this unit kind (Tank, Ship or Soldier).
    virtual std::type_index GetUnitType() const = 0;
    /// A fresh campaign entry for this kind, at level 1 on its first map.
    virtual MiniGame GameInit() const = 0;
    virtual float PathfinderNodeSize() const = 0;
    /// The grid's depth in nodes.
    virtual int PathfinderGridHeight() const = 0;
    virtual int PathfinderGridWidth() const = 0;
    /// The grid's centre (the depth coordinate is always 0).
    virtual engine::Vector2 PathfinderPos() const = 0;
    virtual std::shared_ptr<engine::Template> GetPool() const = 0;
    /// The template every unit body of the kind is built from.
    virtual std::shared_ptr<engine::Template> GetPrefab() const = 0;
    virtual std::vector<std::shared_ptr<engine::Template>> GetBosses() const = 0;
    virtual std::vector<std::shared_ptr<Unit>> GetAllUnitsData() const = 0;
    virtual std::shared_ptr<ITeamGroup> GetTeamGroup() const = 0;
    /// Scale of a dropped power-up (the depth scale is always 1).
    virtual engine::Vector2 PowerUpScale() const = 0;
    virtual std::vector<std::shared_ptr<engine::Template>> GetAllMaps() const = 0;
    /// The kind's map previews from the maps container; none when it cannot be loaded.
    virtual const std::vector<MapPreview>* GetMapPreviews() const = 0;
    /// The map named by GameInfo::MapName, or the default map when there is none of that name.
    virtual std::shared_ptr<engine::Template> GetMapByName() const = 0;
    virtual std::shared_ptr<engine::Template> GetMapDefault() const = 0;
    virtual std::unique_ptr<UnitFactory> GetFactory(std::shared_ptr<engine::Template> unitTemplate,
                                                    std::shared_ptr<Unit> unitData) const = 0;
    /// A factory on the kind's unit template and its first definition.
    virtual std::unique_ptr<UnitFactory> GetFactory() const = 0;
    virtual std::string GetViewsPath() const = 0;
    /// The campaign table, built anew on every call: one row per level.
    virtual std::vector<BattleForces> GetBattleForces() const = 0;

    /// The class name, for log lines.
    virtual const char* Name() const = 0;

    /// Three fresh entries: tanks, ships, soldiers.
    static std::vector<std::shared_ptr<AbstractMinigame>> GetAllGames();
    /// The entry of a kind, or none (Planes, Zombies).
    static std::shared_ptr<AbstractMinigame> GetGameByType(GameType type);
    /// Lets the campaign progress make a kind's first entry from this catalogue (GameInit); the
    /// battle does it before it reads progress, start-up code may do it earlier.
    static void LinkCampaignProgress();
};

}  // namespace game
