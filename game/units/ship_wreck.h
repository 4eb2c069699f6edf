#pragma once

#include "game/units/poolable.h"

namespace engine {
class GameObject;
class SpriteRenderer;
}  // namespace engine

namespace game {

/// What a sunk ship leaves on the water ("Skeleton"): a picture under every hull. Wrecks come
/// from the object pool, so a sinking ship builds nothing in the middle of a fight; a wreck
/// stays until the battle manager pushes it out for a newer one, which puts it back.
class ShipWreck : public Poolable {
public:
    /// The pool the wrecks wait in; a ship battle's first ship makes it.
    static constexpr const char* PoolName = "ShipWreck";
    /// Copies made ahead: the one on the water and the next.
    static constexpr int PreparedCopies = 2;
    /// Room kept in the picture's path, so showing another ship's wreck copies it in place.
    static constexpr size_t PathRoom = 96;

    /// Adds the wreck pool to the scene's object pool when it has none; nothing without a pool.
    static void PreparePool();
    /// A new detached wreck object, disabled until it is handed out.
    static std::unique_ptr<engine::GameObject> MakeDetached();
    /// A wreck placed at (position, rotation): from the pool, or made now when there is none.
    static engine::GameObject* Take(engine::Vector2 position, float rotation);

    /// A wreck has no lifetime: it stays until it is pushed out.
    void OnSpawn() override {}
    /// Back to the pool it came from; a wreck made without one leaves for good.
    void ReturnToPool() override;
    const char* TypeName() const override { return "ShipWreck"; }
    static void Describe(engine::TypeDescriptor<ShipWreck>& d);
};

}  // namespace game
