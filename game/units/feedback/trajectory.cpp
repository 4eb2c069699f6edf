/*
 * Switches an aim marker on and off and turns it. Each call fetches the marker from its reference
 * again, so once the object is gone Update, Show and Hide do nothing and IsShown gives false.
 */
#include "game/units/feedback/trajectory.h"

#include <cmath>

#include "engine/scene/game_object.h"

namespace game {

Trajectory::Trajectory(engine::GameObject* dot, float speed) : dotPredictor(dot), rSpeed(speed) {
    if (dot) dot->SetActive(false);
}

void Trajectory::Update(engine::Vector2 dir) {
    engine::GameObject* dot = dotPredictor.Get();
    if (!dot) return;
    engine::Vector2 n = dir.Normalized();
    // For example, (0, 2) normalises to (0, 1) and gives 90 degrees.
    float angle = (n.x == 0.0f && n.y == 0.0f) ? 0.0f : std::atan2(n.y, n.x) * engine::Mathf::Rad2Deg;
    dot->transform.SetRotation(angle);
}

void Trajectory::Show() {
    if (engine::GameObject* dot = dotPredictor.Get())
        if (!dot->IsActiveSelf()) dot->SetActive(true);
}

void Trajectory::Hide() {
    if (engine::GameObject* dot = dotPredictor.Get())
        if (dot->IsActiveSelf()) dot->SetActive(false);
}

bool Trajectory::IsShown() const {
    engine::GameObject* dot = dotPredictor.Get();
    return dot && dot->IsActiveSelf();
}

}  // namespace game
