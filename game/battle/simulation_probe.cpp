/*
 * Samples a running battle once per whole second of game time and passes the figures to the
 * OnSecond callback. AfterFrame decides when, Take gathers the counts and ResidentKb reads the
 * memory. The last sampled second is shared by the whole process.
 */
#include "game/battle/simulation_probe.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <fstream>

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/scene/engine.h"
#include "game/units/controller_pool.h"
#include "game/units/unit_body.h"

namespace game {

std::function<void(const SimulationSample&)> SimulationProbe::OnSecond;

namespace {
// Below any real second, so second 0 is sampled too.
double lastSecond = -1.0;
}

size_t SimulationProbe::ResidentKb() {
    // The first two numbers are total and resident size in pages; 2560 resident pages of 4096
    // bytes give 10240.
    std::ifstream statm("/proc/self/statm");
    size_t pages = 0, resident = 0;
    if (!(statm >> pages >> resident)) return 0;
    return resident * size_t(::sysconf(_SC_PAGESIZE)) / 1024;
}

SimulationSample SimulationProbe::Take(const engine::Engine& world, int64_t frames) {
    SimulationSample s;
    s.gameSeconds = engine::Time::timeSinceLevelLoad;
    s.frames = frames;
    s.liveObjects = engine::Object::LiveCount();
    s.components = world.ComponentCount();
    s.routines = world.RoutineCount();
    s.unitBodies = world.FindObjectsOfType<UnitBody>().size();
    if (ControllerPool* pool = ControllerPool::Instance) {
        s.poolCreated = pool->CreatedCount();
        // A negative Count is raised to 0 first, since converting it to size_t would give a huge
        // number.
        for (const ControllerPool::Pool& p : pool->PoolsList) s.poolAuthored += size_t(std::max(p.Count, 0));
    }
    s.rssKb = ResidentKb();
    return s;
}

void SimulationProbe::AfterFrame(const engine::Engine& world, int64_t frames) {
    if (!OnSecond) return;
    double second = std::floor(engine::Time::timeSinceLevelLoad);
    // Once per whole second; a new battle starts its level time again from 0.
    if (second == lastSecond) return;
    lastSecond = second;
    OnSecond(Take(world, frames));
}

}  // namespace game
