#pragma once

namespace engine {
class GameObject;
}

namespace game {

/// Takes a standing obstacle off the battlefield: its colliders leave the physics world at once
/// (so nothing meets it again this frame), the route nodes they covered are scanned again so
/// routes may cross where it stood, it is counted as broken, and its scene object is destroyed
/// at the end of the frame. Callers guard against a second call for the same obstacle.
void TakeDownObstacle(engine::GameObject* obstacle);

}  // namespace game
