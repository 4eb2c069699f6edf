// Route search speed: our grid A* against Boost Graph's astar_search on the same grids, the same
// move costs and heuristic, and the same start and goal pairs. Each iteration is one route; the
// summary prints the median time per route of each and their ratio. The tanks grid carries the
// obstacles of the "Equator" map (random walls when the map cannot be read); the 200 x 200 grid
// random walls and buildings.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <boost/graph/adjacency_list.hpp>
#include <boost/graph/astar_search.hpp>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <vector>

#include "engine/pathfinding/grid_graph.h"
#include "engine/pathfinding/grid_path_search.h"

using engine::GridGraph;
using engine::GridPathSearch;
using engine::Vector2;

namespace {

using BoostGraph = boost::adjacency_list<boost::vecS, boost::vecS, boost::directedS, boost::no_property,
                                         boost::property<boost::edge_weight_t, uint32_t>>;
using Vertex = boost::graph_traits<BoostGraph>::vertex_descriptor;

// Both are node indices counted row by row (y * width + x). ToBoost numbers its vertices the same
// way, so one query serves both searches unchanged.
struct Query {
    int start, goal;
};

// One field with everything needed to time it. The Boost graph and the queries are derived from
// the grid, so a change to the grid after they are built leaves them out of step with it. The name
// is also half of the key under which medians are stored.
struct Scenario {
    std::string name;
    GridGraph grid;
    BoostGraph boostGraph;
    std::vector<Query> queries;
    std::string source;
};

// Blocks rectangles of random size, like walls and buildings on a map, seeded so every run and
// both searches see the same field.
void LayObstacles(GridGraph& g, uint32_t seed, int count, int maxLong, int maxThick) {
    // The engine's raw output is used instead of a standard distribution, because the standard
    // fixes the numbers of mt19937 but not those of the distributions. The order of the draws is
    // part of the field: moving one changes every later rectangle.
    std::mt19937 rng(seed);
    for (int i = 0; i < count; ++i) {
        // The length runs from 2 to maxLong + 1 and the thickness from 1 to maxThick; with 10 and
        // 2, walls are 2 to 11 nodes long and 1 or 2 thick.
        int len = 2 + int(rng() % uint32_t(maxLong)), thick = 1 + int(rng() % uint32_t(maxThick));
        bool horizontal = rng() % 2 == 0;
        int w = horizontal ? len : thick, h = horizontal ? thick : len;
        int x0 = int(rng() % uint32_t(g.Width())), y0 = int(rng() % uint32_t(g.Depth()));
        for (int y = y0; y < y0 + h; ++y)
            for (int x = x0; x < x0 + w; ++x) g.SetWalkable(x, y, false);
    }
}

// The solid colliders of a map template's "Obstacles" object, in world coordinates.
struct Obstacle {
    // Selects which fields count: a circle uses centre and radius, a box uses centre, angle and
    // half.
    bool circle = false;
    Vector2 centre;
    float angle = 0;  // radians
    Vector2 half;     // box half extents
    float radius = 0;
};

Vector2 ReadVec(const nlohmann::json& j, const char* key, Vector2 fallback) {
    // A missing key, a value that is no array or an array shorter than two gives the fallback.
    // Elements after the second are ignored; one of the first two that is not a number makes get
    // throw.
    if (!j.contains(key) || !j[key].is_array() || j[key].size() < 2) return fallback;
    return {j[key][0].get<float>(), j[key][1].get<float>()};
}

// Walks the object tree depth first, carrying the parent's world position, angle and scale down,
// and appends one obstacle for each solid box or circle collider.
void CollectObstacles(const nlohmann::json& o, Vector2 parentPos, float parentAngle, Vector2 parentScale,
                      std::vector<Obstacle>& out) {
    Vector2 local = ReadVec(o, "position", {0, 0});
    // The local position is scaled, then turned, then moved by the parent. With a parent at (10,
    // 0), turned 90 degrees and scaled by 2, a child at (1, 0) becomes (2, 0), then (0, 2), and
    // ends at (10, 2).
    Vector2 scaled{local.x * parentScale.x, local.y * parentScale.y};
    float c = std::cos(parentAngle), s = std::sin(parentAngle);
    Vector2 pos = parentPos + Vector2{c * scaled.x - s * scaled.y, s * scaled.x + c * scaled.y};
    // The file holds degrees while the angles passed down are radians, so only the object's own
    // rotation is converted before it is added.
    float angle =
        parentAngle + (o.contains("rotation") ? o["rotation"].get<float>() : 0.0f) * engine::Mathf::Deg2Rad;
    Vector2 sc = ReadVec(o, "scale", {1, 1});
    Vector2 scale{sc.x * parentScale.x, sc.y * parentScale.y};
    for (const auto& comp : o.value("components", nlohmann::json::array())) {
        // Triggers stop nothing, so they must not block nodes.
        if (comp.value("isTrigger", false)) continue;
        std::string type = comp.value("type", "");
        Vector2 off = ReadVec(comp, "offset", {0, 0});
        Vector2 offScaled{off.x * scale.x, off.y * scale.y};
        float ca = std::cos(angle), sa = std::sin(angle);
        // The offset lies in the object's own space, so it takes the object's full scale and
        // angle, not the parent's as the position did.
        Vector2 centre =
            pos + Vector2{ca * offScaled.x - sa * offScaled.y, sa * offScaled.x + ca * offScaled.y};
        if (type == "BoxCollider2D") {
            Vector2 size = ReadVec(comp, "size", {1, 1});
            // A mirrored object has a negative scale; without the absolute value its half extents
            // would turn negative and shrink the reach computed in Overlaps. Size 2 at scale -3
            // gives a half extent of 3.
            out.push_back({false,
                           centre,
                           angle,
                           {0.5f * size.x * std::abs(scale.x), 0.5f * size.y * std::abs(scale.y)},
                           0});
        } else if (type == "CircleCollider2D") {
            // A circle stays a circle under uneven scale by taking the larger axis: radius 0.5 at
            // scale (1, 3) becomes 1.5.
            float r = comp.value("radius", 0.5f) * std::max(std::abs(scale.x), std::abs(scale.y));
            out.push_back({true, centre, 0, {}, r});
        }
    }
    for (const auto& child : o.value("children", nlohmann::json::array()))
        CollectObstacles(child, pos, angle, scale, out);
}

// Whether an obstacle overlaps a node's square by more than a hair (touching does not count).
bool Overlaps(const Obstacle& ob, Vector2 c, float size) {
    // Half the square's side less 0.001, so a wall ending exactly on a node's border leaves that
    // node free. For size 1 this is 0.499: a box of half extent 0.5 centred 1 away reaches 0.999
    // in sum and is separate.
    float h = 0.5f * size - 1e-3f;
    if (ob.circle) {
        // Distance from the circle's centre to the nearest point of the square, per axis; it is 0
        // on an axis where the centre lies within the square's span.
        float dx = std::max(std::abs(ob.centre.x - c.x) - h, 0.0f),
              dy = std::max(std::abs(ob.centre.y - c.y) - h, 0.0f);
        return dx * dx + dy * dy < ob.radius * ob.radius;
    }
    // Separating axes: the square's two and the box's two.
    Vector2 u{std::cos(ob.angle), std::sin(ob.angle)}, v{-u.y, u.x}, d = ob.centre - c;
    // Two convex shapes are apart exactly when their projections on one of these axes are apart.
    // All four have length 1, so the reaches and the centre distance are in the same units.
    for (Vector2 a : {Vector2{1, 0}, Vector2{0, 1}, u, v}) {
        // The square's reach along the axis: h on its own axes, and about 1.41 h along a 45 degree
        // one.
        float square = h * (std::abs(a.x) + std::abs(a.y));
        float box = ob.half.x * std::abs(Vector2::Dot(u, a)) + ob.half.y * std::abs(Vector2::Dot(v, a));
        if (std::abs(Vector2::Dot(d, a)) >= square + box) return false;
    }
    return true;
}

// Returns false for an unreadable file, broken JSON or a map without obstacles, in each case
// before the grid is touched, so the caller can lay random walls on it instead.
bool LayMap(GridGraph& g, const std::string& file) {
    std::ifstream in(file);
    if (!in) return false;
    // With exceptions off, a syntax error yields a discarded value instead of a throw.
    nlohmann::json map = nlohmann::json::parse(in, nullptr, false);
    if (map.is_discarded()) return false;
    std::vector<Obstacle> obstacles;
    for (const auto& child : map.value("children", nlohmann::json::array()))
        if (child.value("name", "") == "Obstacles") CollectObstacles(child, {0, 0}, 0, {1, 1}, obstacles);
    if (obstacles.empty()) return false;
    // The callback gets a node's centre and side length and answers whether any obstacle overlaps
    // that square.
    g.Scan([&](Vector2 c, float size) {
        return std::any_of(obstacles.begin(), obstacles.end(),
                           [&](const Obstacle& o) { return Overlaps(o, c, size); });
    });
    return true;
}

// Copies the grid's own connections instead of working out neighbours again, so both searches may
// make exactly the same moves. Edges are directed; each node adds its outgoing ones.
BoostGraph ToBoost(const GridGraph& g) {
    BoostGraph b(size_t(g.NodeCount()));
    for (int n = 0; n < g.NodeCount(); ++n) {
        uint8_t mask = g.Connections(n);
        for (int d = 0; d < GridGraph::kDirections; ++d) {
            if (!(mask >> d & 1)) continue;
            // The neighbour's index: on a grid 60 wide, node 125 is (5, 2), and a step of (1, 1)
            // gives 125 + 1 + 60 = 186, which is (6, 3).
            int m = n + GridGraph::kDirX[d] + GridGraph::kDirY[d] * g.Width();
            boost::add_edge(Vertex(n), Vertex(m),
                            d < 4 ? GridPathSearch::kStraightCost : GridPathSearch::kDiagonalCost, b);
        }
    }
    return b;
}

// Reachable pairs at least a quarter of the grid apart, so routes are of the length units ask for.
std::vector<Query> MakeQueries(const GridGraph& g, uint32_t seed, int count) {
    std::mt19937 rng(seed);
    std::vector<Query> out;
    // A quarter of the longer side: 15 nodes on the 60 x 50 grid, 50 on the 200 x 200 one. The
    // distance on either axis may reach it.
    int minApart = std::max(g.Width(), g.Depth()) / 4;
    // Draws until count pairs are found, so the grid must hold at least one that qualifies. The
    // same pair may come up twice.
    while (int(out.size()) < count) {
        int s = int(rng() % uint32_t(g.NodeCount())), t = int(rng() % uint32_t(g.NodeCount()));
        // Equal areas stand for reachability, which spares a search for each candidate.
        if (!g.IsWalkable(s) || !g.IsWalkable(t) || g.Area(s) != g.Area(t)) continue;
        if (std::max(std::abs(g.NodeX(s) - g.NodeX(t)), std::abs(g.NodeY(s) - g.NodeY(t))) < minApart)
            continue;
        out.push_back({s, t});
    }
    return out;
}

// Gives Boost the same estimate as our search, by calling the same function with the offset to the
// goal. It keeps a pointer to the grid, which must outlive it.
struct Octile : boost::astar_heuristic<BoostGraph, uint32_t> {
    const GridGraph* grid;
    int gx, gy;
    Octile(const GridGraph& g, int goal) : grid(&g), gx(g.NodeX(goal)), gy(g.NodeY(goal)) {}
    uint32_t operator()(Vertex u) const {
        return GridPathSearch::Heuristic(grid->NodeX(int(u)) - gx, grid->NodeY(int(u)) - gy);
    }
};

// Thrown to leave astar_search, which otherwise goes on until its queue is empty.
struct FoundGoal {};
struct GoalVisitor : boost::default_astar_visitor {
    Vertex goal;
    explicit GoalVisitor(Vertex g) : goal(g) {}
    // Called when a vertex is taken from the queue. Stopping when the goal is first discovered
    // would be too early, as a cheaper way to it could still turn up.
    void examine_vertex(Vertex u, const BoostGraph&) {
        if (u == goal) throw FoundGoal{};
    }
};

// Working maps kept between calls, as a caller that cares for speed would.
struct BoostSearch {
    // Each has one entry per vertex. They need no clearing here, because astar_search sets them up
    // anew for every vertex at each call.
    std::vector<Vertex> pred;
    std::vector<uint32_t> dist, rank;
    std::vector<boost::default_color_type> color;
    explicit BoostSearch(size_t n) : pred(n), dist(n), rank(n), color(n) {}

    uint32_t Route(const BoostGraph& b, const GridGraph& grid, Query q, std::vector<int>& nodes) {
        auto index = boost::get(boost::vertex_index, b);
        // The exception is the normal way out: reaching the catch means the goal was found, and
        // falling past it means no route exists.
        try {
            boost::astar_search(b, Vertex(q.start), Octile(grid, q.goal),
                                boost::predecessor_map(boost::make_iterator_property_map(pred.begin(), index))
                                    .distance_map(boost::make_iterator_property_map(dist.begin(), index))
                                    .rank_map(boost::make_iterator_property_map(rank.begin(), index))
                                    .color_map(boost::make_iterator_property_map(color.begin(), index))
                                    .visitor(GoalVisitor(Vertex(q.goal))));
        } catch (const FoundGoal&) {
            nodes.clear();
            // Follows predecessors back from the goal, then reverses. The start is its own
            // predecessor, so the test after the push is what ends the loop; a start equal to the
            // goal gives one node.
            for (Vertex v = Vertex(q.goal);; v = pred[v]) {
                nodes.push_back(int(v));
                if (v == Vertex(q.start)) break;
            }
            std::reverse(nodes.begin(), nodes.end());
            return dist[size_t(q.goal)];
        }
        nodes.clear();
        // The largest value marks no route, with an empty node list.
        return 0xFFFFFFFFu;
    }
};

// Built once on the first call, so the drawing, the cost check and both benchmarks share one field
// and one set of queries.
Scenario& Tanks() {
    static Scenario s = [] {
        Scenario sc{"tanks 60x50", GridGraph({12, -13}, 60, 50, 1.0f), {}, {}, {}};
        if (LayMap(sc.grid, std::string(SKIRMISH_ASSETS_DIR) + "/Maps/Tanks/Equator.json")) {
            sc.source = "map Equator";
        } else {
            LayObstacles(sc.grid, 7, 40, 10, 2);
            sc.source = "random walls";
        }
        // The obstacles must be down by now: the graph copies the grid's connections, and the
        // queries read its walkable nodes and areas.
        sc.boostGraph = ToBoost(sc.grid);
        sc.queries = MakeQueries(sc.grid, 11, 256);
        return sc;
    }();
    return s;
}

Scenario& Large() {
    static Scenario s = [] {
        Scenario sc{"200x200", GridGraph({0, 0}, 200, 200, 1.0f), {}, {}, {}};
        LayObstacles(sc.grid, 13, 700, 24, 3);
        sc.source = "random walls";
        sc.boostGraph = ToBoost(sc.grid);
        sc.queries = MakeQueries(sc.grid, 17, 256);
        return sc;
    }();
    return s;
}

// Filled by TimeRoutes under keys such as "200x200|ours" and read by main for the closing table.
std::map<std::string, double>& Medians() {
    static std::map<std::string, double> m;
    return m;
}

// Takes a copy because nth_element reorders it. For an even count this is the upper of the two
// middle values: of four, the third smallest.
double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::nth_element(v.begin(), v.begin() + long(v.size() / 2), v.end());
    return v[v.size() / 2];
}

// Times each route with its own clock readings, so the median leaves out the bookkeeping that the
// benchmark library's own time includes.
template <class RouteFn>
void TimeRoutes(benchmark::State& state, Scenario& sc, const std::string& key, RouteFn&& route) {
    std::vector<double> micros;
    std::vector<int> nodes;
    size_t i = 0;
    for (auto _ : state) {
        // Wraps round when there are more iterations than queries. Both searches go through the
        // queries in the same order from the first.
        const Query& q = sc.queries[i++ % sc.queries.size()];
        auto t0 = std::chrono::steady_clock::now();
        uint32_t cost = route(q, nodes);
        auto t1 = std::chrono::steady_clock::now();
        // Keeps the compiler from dropping a route whose result is not otherwise used.
        benchmark::DoNotOptimize(cost);
        benchmark::DoNotOptimize(nodes.data());
        micros.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
    }
    double median = Median(micros);
    // The library may call a benchmark several times while it settles the iteration count; the
    // last call's median replaces earlier ones.
    if (median > 0) Medians()[key] = median;
    state.counters["median_us"] = median;
    state.counters["wall_nodes"] = double(sc.grid.NodeCount() - sc.grid.WalkableCount());
}

void BM_Ours(benchmark::State& state, Scenario& (*scenario)()) {
    Scenario& sc = scenario();
    // Made once outside the timed loop, so the routes share one search object, as BM_Boost's share
    // its working maps.
    GridPathSearch search;
    TimeRoutes(state, sc, sc.name + "|ours", [&](const Query& q, std::vector<int>& nodes) {
        search.Search(sc.grid, q.start, q.goal, nodes);
        return search.LastCost();
    });
}

void BM_Boost(benchmark::State& state, Scenario& (*scenario)()) {
    Scenario& sc = scenario();
    BoostSearch search(size_t(sc.grid.NodeCount()));
    TimeRoutes(state, sc, sc.name + "|boost", [&](const Query& q, std::vector<int>& nodes) {
        return search.Route(sc.boostGraph, sc.grid, q, nodes);
    });
}

// Both searches must agree on every route's cost before their times mean anything.
bool SameCosts(Scenario& sc) {
    GridPathSearch ours;
    BoostSearch theirs(size_t(sc.grid.NodeCount()));
    std::vector<int> a, b;
    for (const Query& q : sc.queries) {
        // Only the costs are compared, since two shortest routes of equal cost may pass through
        // different nodes.
        if (ours.Search(sc.grid, q.start, q.goal, a) != GridPathSearch::Outcome::Found) return false;
        if (theirs.Route(sc.boostGraph, sc.grid, q, b) != ours.LastCost()) return false;
    }
    return true;
}

// The scenario is passed as a function, not as a built object, so registering at program start
// does not build the grids.
BENCHMARK_CAPTURE(BM_Ours, tanks_60x50, Tanks);
BENCHMARK_CAPTURE(BM_Boost, tanks_60x50, Tanks);
BENCHMARK_CAPTURE(BM_Ours, grid_200x200, Large);
BENCHMARK_CAPTURE(BM_Boost, grid_200x200, Large);

}  // namespace

int main(int argc, char** argv) {
    // "--draw" prints the tanks grid as scanned, to check the obstacles by eye.
    if (argc > 1 && std::string(argv[1]) == "--draw") {
        const GridGraph& g = Tanks().grid;
        // Rows go from the highest y down, so that up on the screen is up on the map.
        for (int y = g.Depth() - 1; y >= 0; --y) {
            for (int x = 0; x < g.Width(); ++x) std::putchar(g.IsWalkable(x, y) ? '.' : '#');
            std::putchar('\n');
        }
        return 0;
    }
    // Runs before any timing: a disagreement ends the program with status 1 and no figures.
    for (Scenario* sc : {&Tanks(), &Large()}) {
        if (!SameCosts(*sc)) {
            std::fprintf(stderr, "%s: the two searches disagree on a route's cost\n", sc->name.c_str());
            return 1;
        }
        std::printf("%s (%s): %d blocked nodes of %d, %zu routes, costs agree\n", sc->name.c_str(),
                    sc->source.c_str(), sc->grid.NodeCount() - sc->grid.WalkableCount(), sc->grid.NodeCount(),
                    sc->queries.size());
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    std::printf("\nmedian time per route (us)\n%-14s %10s %10s %8s\n", "grid", "ours", "boost", "ratio");
    // These must match the scenario names letter for letter, or the lookups find nothing.
    for (const char* name : {"tanks 60x50", "200x200"}) {
        auto& m = Medians();
        auto o = m.find(std::string(name) + "|ours"), b = m.find(std::string(name) + "|boost");
        // A command-line filter may have left one side out, and then there is no ratio to print.
        if (o == m.end() || b == m.end()) continue;
        // Ours divided by Boost's: 5 us against 20 us prints 0.25x, so below 1 ours is faster.
        std::printf("%-14s %10.2f %10.2f %7.2fx\n", name, o->second, b->second, o->second / b->second);
    }
    return 0;
}
