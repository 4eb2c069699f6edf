#pragma once

#include <cstdint>

namespace engine {

/// Game time, real time and the frame counters of the running engine. Read-only for the game
/// except timeScale; the engine's loop advances it.
struct Time {
    /// The fixed physics step in seconds of game time.
    static constexpr float fixedDeltaTime = 0.02f;

    /// Multiplier of game time; 0 stops it (pause, respawn panel, end of battle).
    static float timeScale;
    /// Seconds of game time since the engine started; stands still at time scale 0.
    static double time;
    /// Seconds of game time since the current scene was loaded.
    static double timeSinceLevelLoad;
    /// Game-time seconds of the current frame (scaled), or the fixed step inside a physics step.
    static float deltaTime;
    /// Real seconds of the current frame, not scaled.
    static float unscaledDeltaTime;
    /// Real seconds since start-up; virtual in the headless runner, so runs repeat.
    static double realtimeSinceStartup;
    static int64_t frameCount;
    static int64_t fixedStepCount;
    /// True while the physics-step calls run.
    static bool inFixedTimeStep;

    static void Reset();
};

}  // namespace engine
