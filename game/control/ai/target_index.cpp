#include "game/control/ai/target_index.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "game/control/ai/ai_targets.h"
#include "game/units/unit_hooks.h"

namespace game {

namespace {

// Cells at most this many across or down: beyond it the cell lists cost more than they save.
constexpr int MaxCells = 128;
// About this many units a cell on average.
constexpr float UnitsPerCell = 2.0f;

bool Finite(engine::Vector2 p) { return std::isfinite(p.x) && std::isfinite(p.y); }

const std::vector<engine::GameObject*>& NoUnits() {
    static const std::vector<engine::GameObject*> none;
    return none;
}

}  // namespace

TargetIndex& TargetIndex::Shared() {
    static TargetIndex index;
    return index;
}

bool TargetIndex::Stale() const {
    if (builtVersion != version || builtFrame != engine::Time::frameCount ||
        builtStep != engine::Time::fixedStepCount || builtWorld != engine::Engine::Current())
        return true;
    for (int t = 0; t < MaxTeams; ++t) {
        const auto* members = UnitHooks::TeamMembers ? UnitHooks::TeamMembers(t) : nullptr;
        const TeamCells& c = teams_[t];
        if (c.list != members) return true;
        if (members && (c.listData != members->data() || c.listSize != members->size())) return true;
    }
    return false;
}

void TargetIndex::Refresh() {
    if (Stale()) Build();
}

int TargetIndex::CellX(float x) const {
    const float f = (x - minX) * invW;
    if (!(f >= 0.0f)) return 0;  // left of the field, or not a number
    return f >= float(columns) ? columns - 1 : int(f);
}

int TargetIndex::CellY(float y) const {
    const float f = (y - minY) * invH;
    if (!(f >= 0.0f)) return 0;
    return f >= float(rows) ? rows - 1 : int(f);
}

void TargetIndex::Build() {
    builtVersion = version;
    builtFrame = engine::Time::frameCount;
    builtStep = engine::Time::fixedStepCount;
    builtWorld = engine::Engine::Current();
    constexpr float Inf = std::numeric_limits<float>::infinity();
    float lowX = Inf, lowY = Inf, highX = -Inf, highY = -Inf;
    size_t total = 0;
    for (int t = 0; t < MaxTeams; ++t) {
        TeamCells& c = teams_[t];
        c.units.clear();
        c.at.clear();
        const auto* members = UnitHooks::TeamMembers ? UnitHooks::TeamMembers(t) : nullptr;
        c.list = members;
        c.listData = members ? members->data() : nullptr;
        c.listSize = members ? members->size() : 0;
        if (!members) continue;
        for (const auto& ref : *members) {
            engine::GameObject* u = ref.Get();
            if (!AITargets::IsPresent(u)) continue;
            const engine::Vector2 p = u->transform.GetPosition();
            c.units.push_back(u);
            c.at.push_back(p);
            if (!Finite(p)) continue;
            lowX = std::min(lowX, p.x);
            lowY = std::min(lowY, p.y);
            highX = std::max(highX, p.x);
            highY = std::max(highY, p.y);
            ++total;
        }
    }
    columns = rows = 1;
    minX = minY = 0.0f;
    cellW = cellH = 1.0f;
    if (total > 0) {
        minX = lowX;
        minY = lowY;
        const float w = highX - lowX, h = highY - lowY;
        const float cells = std::max(1.0f, float(total) / UnitsPerCell);
        // Square cells of the area each share covers; a line of units gets a row of cells.
        const float side = std::max(std::sqrt(std::max(w, 1e-3f) * std::max(h, 1e-3f) / cells), 1e-2f);
        columns = int(std::clamp(std::ceil(w / side), 1.0f, float(MaxCells)));
        rows = int(std::clamp(std::ceil(h / side), 1.0f, float(MaxCells)));
        cellW = columns > 1 ? w / float(columns) : std::max(w, side);
        cellH = rows > 1 ? h / float(rows) : std::max(h, side);
    }
    invW = 1.0f / cellW;
    invH = 1.0f / cellH;
    const size_t cellCount = size_t(columns) * size_t(rows);
    for (TeamCells& c : teams_) {
        // Counting sort by cell: each cell's units keep their list order.
        c.start.assign(cellCount + 1, 0);
        cellOf.resize(c.units.size());
        for (size_t i = 0; i < c.units.size(); ++i) {
            const engine::Vector2 p = c.at[i];
            // A unit off the number line can never be nearest; it is left out of the cells.
            const uint32_t cell =
                Finite(p) ? uint32_t(CellY(p.y) * columns + CellX(p.x)) : uint32_t(cellCount);
            cellOf[i] = cell;
            if (cell < cellCount) ++c.start[cell + 1];
        }
        for (size_t k = 0; k < cellCount; ++k) c.start[k + 1] += c.start[k];
        c.order.resize(c.start[cellCount]);
        // The ends are used as write positions, then moved back to the starts.
        for (size_t i = 0; i < c.units.size(); ++i)
            if (cellOf[i] < cellCount) c.order[c.start[cellOf[i]]++] = uint32_t(i);
        for (size_t k = cellCount; k > 0; --k) c.start[k] = c.start[k - 1];
        c.start[0] = 0;
    }
}

const std::vector<engine::GameObject*>& TargetIndex::Units(int teamNumber) const {
    if (teamNumber < 0 || teamNumber >= MaxTeams) return NoUnits();
    return teams_[teamNumber].units;
}

engine::GameObject* TargetIndex::Closest(engine::Vector2 from, const engine::GameObject* self,
                                         const std::vector<int>& teams, float maxDistance) const {
    // Every distance to a point off the number line is not a number: no unit is nearer.
    if (!Finite(from) || teams.empty()) return nullptr;
    const float limit = maxDistance * maxDistance;
    engine::GameObject* chosen = nullptr;
    float best = std::numeric_limits<float>::infinity();
    uint64_t bestKey = ~uint64_t(0);
    // Float rounding may put a unit a hair outside its cell: gaps are measured a little short.
    const float margin = 1e-3f * std::max(cellW, cellH) + 1e-3f;
    const float step = std::min(cellW, cellH);
    const int cx = CellX(from.x), cy = CellY(from.y);
    const int rings = std::max(columns, rows);

    auto visit = [&](int x, int y) {
        const float left = minX + float(x) * cellW, bottom = minY + float(y) * cellH;
        const float gapX = std::max({0.0f, left - from.x, from.x - (left + cellW)});
        const float gapY = std::max({0.0f, bottom - from.y, from.y - (bottom + cellH)});
        const float gx = std::max(0.0f, gapX - margin), gy = std::max(0.0f, gapY - margin);
        if (gx * gx + gy * gy > std::min(best, limit)) return;
        const size_t cell = size_t(y) * size_t(columns) + size_t(x);
        for (size_t k = 0; k < teams.size(); ++k) {
            const int team = teams[k];
            if (team < 0 || team >= MaxTeams) continue;
            const TeamCells& c = teams_[team];
            if (c.start.size() <= cell + 1) continue;  // never built
            for (uint32_t j = c.start[cell]; j < c.start[cell + 1]; ++j) {
                const uint32_t i = c.order[j];
                engine::GameObject* u = c.units[i];
                if (u == self || !AITargets::IsPresent(u)) continue;
                const float d = (u->transform.GetPosition() - from).SqrMagnitude();
                if (!(d <= limit)) continue;
                const uint64_t key = (uint64_t(k) << 32) | i;
                // The full search keeps the first of equals: the lowest team place, then list place.
                if (d < best || (chosen && d == best && key < bestKey)) {
                    best = d;
                    bestKey = key;
                    chosen = u;
                }
            }
        }
    };

    for (int r = 0; r <= rings; ++r) {
        if (r > 1) {
            const float gap = std::max(0.0f, float(r - 1) * step - margin);
            if (gap * gap > std::min(best, limit)) break;
        }
        const int x0 = cx - r, x1 = cx + r, y0 = cy - r, y1 = cy + r;
        for (int y = std::max(y0, 0); y <= std::min(y1, rows - 1); ++y) {
            const bool edgeRow = y == y0 || y == y1;
            for (int x = std::max(x0, 0); x <= std::min(x1, columns - 1); ++x) {
                // Inner cells of the square were visited on earlier rings.
                if (!edgeRow && x != x0 && x != x1) {
                    x = std::max(x, x1 - 1);
                    continue;
                }
                visit(x, y);
            }
        }
    }
    return chosen;
}

}  // namespace game
