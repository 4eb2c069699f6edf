#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

namespace engine {
class Engine;
}

namespace game {

/// What a simulated battle's world held at one moment: for soak runs that watch memory, objects
/// and the object pool over long stretches of game time.
struct SimulationSample {
    double gameSeconds = 0.0;
    int64_t frames = 0;
    size_t liveObjects = 0;
    size_t components = 0;
    size_t routines = 0;
    size_t unitBodies = 0;
    /// Copies the object pool made since it started, and the copies its authored pools ask for.
    size_t poolCreated = 0;
    size_t poolAuthored = 0;
    /// Resident memory of the process in kilobytes (0 where it cannot be read).
    size_t rssKb = 0;
};

/// A watcher the headless battle runner calls after every frame. It samples once per whole second
/// of game time and hands the sample to OnSecond; with OnSecond empty it does nothing.
class SimulationProbe {
public:
    static std::function<void(const SimulationSample&)> OnSecond;

    /// The runner's call after each frame of the battle scene.
    static void AfterFrame(const engine::Engine& world, int64_t frames);
    /// The sample of the world as it is now.
    static SimulationSample Take(const engine::Engine& world, int64_t frames);
    /// Resident memory of this process in kilobytes, from /proc; 0 where there is none.
    static size_t ResidentKb();
};

}  // namespace game
