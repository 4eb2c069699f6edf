#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace game {

/// The present units of every team, laid out on a uniform grid over the field, so a target
/// search visits the cells around the searcher instead of every opponent: with hundreds of
/// computer players each searching every second, a full search per player grows with the square
/// of the units.
///
/// It is built from the team lists at the first search of a frame or physics step, and again
/// whenever a team list has changed (a unit joined, left or died); between those the units stand
/// still, so it answers exactly as a search of the lists would. Its lists keep their room, so a
/// steady battle builds it without allocating.
class TargetIndex {
public:
    /// Team numbers the index covers: the battle has three.
    static constexpr int MaxTeams = 4;

    /// The index the computer players search; on while a battle runs (the battle turns it on).
    static TargetIndex& Shared();

    /// Whether the target finders use this index rather than the team lists.
    bool enabled = false;

    /// A team list changed: the next search builds anew.
    void MarkChanged() { ++version; }
    /// Builds now from the team lists.
    void Build();
    /// Builds when the frame, the physics step, the world or a team list changed since the
    /// last build.
    void Refresh();

    /// The present units of a team, in the order of its list, as of the last build; empty for a
    /// team number the battle does not have.
    const std::vector<engine::GameObject*>& Units(int teamNumber) const;

    /// The nearest present unit of the given teams other than self no farther than maxDistance,
    /// or none. Ties keep the unit a search of the lists finds first: the earlier team in
    /// teams, then the earlier unit in that team's list.
    engine::GameObject* Closest(engine::Vector2 from, const engine::GameObject* self,
                                const std::vector<int>& teams,
                                float maxDistance = std::numeric_limits<float>::infinity()) const;

    /// The grid as of the last build: cells across and down, the lower left corner of the
    /// first cell and a cell's size.
    int Columns() const { return columns; }
    int Rows() const { return rows; }
    engine::Vector2 Origin() const { return {minX, minY}; }
    engine::Vector2 CellSize() const { return {cellW, cellH}; }

private:
    struct TeamCells {
        std::vector<engine::GameObject*> units;  // present units, in list order
        std::vector<engine::Vector2> at;         // their positions when built
        std::vector<uint32_t> start;             // per cell, the first of its units in order
        std::vector<uint32_t> order;             // unit indices, cell by cell, in list order
        const void* list = nullptr;              // the team list it was built from
        const void* listData = nullptr;
        size_t listSize = 0;
    };

    bool Stale() const;
    int CellX(float x) const;
    int CellY(float y) const;

    TeamCells teams_[MaxTeams];
    std::vector<uint32_t> cellOf;  // scratch: each unit's cell while building
    float minX = 0.0f, minY = 0.0f, cellW = 1.0f, cellH = 1.0f, invW = 1.0f, invH = 1.0f;
    int columns = 1, rows = 1;
    uint64_t version = 0, builtVersion = ~uint64_t(0);
    int64_t builtFrame = -1, builtStep = -1;
    const engine::Engine* builtWorld = nullptr;
};

}  // namespace game
