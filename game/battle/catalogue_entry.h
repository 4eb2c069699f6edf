/*
 * Keeps what differs between unit kinds as plain data, apart from the code that uses it. A
 * CatalogueEntry refers to one MinigameTable: its short getters return fields directly, while the
 * others use the table's paths to load assets when asked.
 */
#pragma once

#include <string>

#include "game/battle/abstract_minigame.h"

namespace game {

/// The fixed answers of one unit kind: resource paths, grid sizes and first campaign entry.
struct MinigameTable {
    GameType gameType;
    // The strings are held as bare pointers, so their text must live as long as the table, as
    // string literals do.
    const char* gameName;
    const char* firstMap;
    float nodeSize;
    int gridHeight;
    int gridWidth;
    engine::Vector2 gridCentre;
    const char* pool;
    const char* prefab;
    const char* bosses;
    const char* units;
    const char* teamGroup;
    engine::Vector2 powerUpScale;
    const char* maps;
    // Joined directly with a map name, so it must end in its separator: "a/" and "b" give "a/b".
    const char* mapFolder;
    const char* defaultMap;
};

/// A catalogue entry answered from a table; the three kinds add their unit kind, factory and
/// campaign table.
class CatalogueEntry : public AbstractMinigame {
public:
    // Stores a reference and no copy, so the table must outlive the entry; a temporary passed here
    // would leave it dangling.
    explicit CatalogueEntry(const MinigameTable& table) : table(table) {}

    GameType GetGameType() const override { return table.gameType; }
    MiniGame GameInit() const override;
    float PathfinderNodeSize() const override { return table.nodeSize; }
    int PathfinderGridHeight() const override { return table.gridHeight; }
    int PathfinderGridWidth() const override { return table.gridWidth; }
    engine::Vector2 PathfinderPos() const override { return table.gridCentre; }
    std::shared_ptr<engine::Template> GetPool() const override;
    std::shared_ptr<engine::Template> GetPrefab() const override;
    std::vector<std::shared_ptr<engine::Template>> GetBosses() const override;
    std::vector<std::shared_ptr<Unit>> GetAllUnitsData() const override;
    std::shared_ptr<ITeamGroup> GetTeamGroup() const override;
    engine::Vector2 PowerUpScale() const override { return table.powerUpScale; }
    std::vector<std::shared_ptr<engine::Template>> GetAllMaps() const override;
    const std::vector<MapPreview>* GetMapPreviews() const override;
    std::shared_ptr<engine::Template> GetMapByName() const override;
    std::shared_ptr<engine::Template> GetMapDefault() const override;
    using AbstractMinigame::GetFactory;
    // Declaring this overload hides the inherited ones with the same name. The using line above
    // brings them back, and the body needs the one that takes a prefab and a unit.
    std::unique_ptr<UnitFactory> GetFactory() const override;
    // The closing slash is needed because ControllerUI appends the view names directly.
    std::string GetViewsPath() const override { return "UI Source/Views/Universal Views/"; }

    const MinigameTable& Table() const { return table; }

private:
    const MinigameTable& table;
};

}  // namespace game
