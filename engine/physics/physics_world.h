#pragma once

namespace engine {

/// The 2D physics world (top-down, no gravity) over Box2D.
class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();
    /// One physics step: pushes moved transforms into bodies, steps, pulls them back, then
    /// delivers the queued contacts and triggers to the components of both objects.
    void Step(float dt);
};

}  // namespace engine
