/*
 * Holds the engine's one shared clock as plain static values that start at zero, except for a time
 * scale of 1, and lets Reset put the same starting values back.
 */
#include "engine/core/time.h"

namespace engine {

float Time::timeScale = 1.0f;
double Time::time = 0.0;
double Time::timeSinceLevelLoad = 0.0;
float Time::deltaTime = 0.0f;
float Time::unscaledDeltaTime = 0.0f;
double Time::realtimeSinceStartup = 0.0;
int64_t Time::frameCount = 0;
int64_t Time::fixedStepCount = 0;
bool Time::inFixedTimeStep = false;

void Time::Reset() {
    timeScale = 1.0f;
    time = 0.0;
    timeSinceLevelLoad = 0.0;
    deltaTime = 0.0f;
    unscaledDeltaTime = 0.0f;
    realtimeSinceStartup = 0.0;
    frameCount = 0;
    fixedStepCount = 0;
    inFixedTimeStep = false;
}

}  // namespace engine
