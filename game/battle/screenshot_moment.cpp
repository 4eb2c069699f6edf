#include "game/battle/screenshot_moment.h"

#include <memory>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/engine.h"
#include "game/battle/battle_hooks.h"

namespace game {

namespace {
// Frames after the end menu opens: the result screen counts and fills its labels in its first one.
constexpr int ResultScreenFrames = 5;
}  // namespace

ScreenshotMoment StepToScreenshot(engine::Engine& world, double afterSeconds) {
    ScreenshotMoment moment;
    auto resultShown = std::make_shared<bool>(false);
    // The battle canvas fills the end-of-battle slot; the picture listens behind it.
    auto canvasEnd = BattleHooks::EndBattle;
    BattleHooks::EndBattle = [canvasEnd, resultShown] {
        if (canvasEnd) canvasEnd();
        *resultShown = true;
    };
    const float frame = engine::Time::fixedDeltaTime;
    const int64_t frameLimit = int64_t((afterSeconds * 2.0 + 120.0) / frame);
    int64_t frames = 0;
    while (!*resultShown && engine::Time::timeSinceLevelLoad + 1e-4 < afterSeconds && frames < frameLimit) {
        world.Step(frame);
        ++frames;
    }
    if (*resultShown) {
        for (int i = 0; i < ResultScreenFrames; ++i) world.Step(frame);
        moment.reached = true;
        moment.onResultScreen = true;
    } else if (engine::Time::timeSinceLevelLoad + 1e-4 >= afterSeconds) {
        moment.reached = true;
    } else {
        moment.why =
            engine::Debug::Format("game time stood still at ", engine::Time::timeSinceLevelLoad,
                                  " s, before the asked ", afterSeconds, " s, and the battle did not end");
    }
    moment.gameSeconds = engine::Time::timeSinceLevelLoad;
    // Put the slot back as the canvas left it, unless the canvas has gone and emptied it.
    if (BattleHooks::EndBattle) BattleHooks::EndBattle = canvasEnd;
    return moment;
}

}  // namespace game
