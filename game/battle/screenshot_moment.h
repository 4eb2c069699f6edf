#pragma once

#include <string>

namespace engine {
class Engine;
}

namespace game {

/// The moment a battle picture is taken: the asked game time, or, when the battle ends first,
/// its result screen a second after the end.
struct ScreenshotMoment {
    /// False when neither came (game time stood still); why says what happened.
    bool reached = false;
    /// The battle ended first: the picture is the result screen.
    bool onResultScreen = false;
    double gameSeconds = 0.0;
    std::string why;
};

/// Steps a world holding a battle scene at the fixed step until the moment of its picture. Real
/// time bounds the run: a battle whose game time stands still (a pause nobody lifts) gives up
/// after twice the asked time and two minutes more, rather than spinning for ever.
ScreenshotMoment StepToScreenshot(engine::Engine& world, double afterSeconds);

}  // namespace game
