#pragma once

#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/reflect/reflect_fwd.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace engine {
class GameObject;
class Template;
}  // namespace engine

namespace game {

/// The power-up carrier: flies forward, turning towards its drop place, drops a power-up of a
/// random type there, then flies straight on and leaves `lifetime` seconds later. A carrier that
/// has left waits, hidden, to fly again, so a battle builds one per carrier in the air at once.
class PowerUpDropper : public engine::Component {
public:
    /// World units per second.
    float speed = 5.0f;
    /// Squared distance to the drop place, refreshed every frame until the drop.
    float dist = 0.0f;
    /// Seconds of game time it flies on after the drop before it is removed.
    float lifetime = 20.0f;
    /// The drop has happened.
    bool destroyStarted = false;
    /// Where to drop; the game mode sets it before the carrier's first frame.
    engine::Vector2 dropPlace;

    /// Below this squared distance (world units squared) from the drop place the carrier drops.
    static constexpr float DropDistance = 0.1f;

    void SetDropPlace(engine::Vector2 position) { dropPlace = position; }
    /// The power-up dropped, or none when the asset container has no power-up template.
    engine::GameObject* Drop();

    /// A carrier of the template: one that has left, made as new again (placed as made, its
    /// flight state cleared, active, and taking its turn in the frame where a new one would), or
    /// else a new copy; none without a template or a world.
    static engine::GameObject* Take(const std::shared_ptr<engine::Template>& templ);
    /// Makes hidden carriers of the template ahead of need, up to count waiting, so the first
    /// carriers of a battle are not built in the middle of it.
    static void Prepare(const std::shared_ptr<engine::Template>& templ, size_t count);
    /// Carriers that have left and wait to fly again.
    static size_t WaitingCount();
    /// Most carriers kept waiting; one more leaves for good.
    static constexpr size_t MaxWaiting = 4;

    void Update() override;
    const char* TypeName() const override { return "PowerUpDropper"; }
    static void Describe(engine::TypeDescriptor<PowerUpDropper>& d);

private:
    engine::Routine RemoveAfterLifetime();
    /// Hidden to fly again, or removed when enough wait already.
    void Leave();
    void ResetFlight();
    /// Notes the carrier's state as made from templ.
    void Remember(const engine::Template* templ);
    static std::vector<engine::Ref<engine::GameObject>>& Waiting();

    // The carrier as made, so a reused one starts as a new one does.
    const engine::Template* madeFrom = nullptr;
    engine::Vector2 madePosition;
    float madeRotation = 0.0f;
    engine::Vector2 madeScale{1.0f, 1.0f};
    engine::Vector2 madeDropPlace;
};

}  // namespace game
