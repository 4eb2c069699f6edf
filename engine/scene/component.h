#pragma once

#include <cstdint>
#include <string>

#include "engine/core/object.h"
#include "engine/scene/routine.h"

namespace engine {

class GameObject;
class Transform;

/// The contact calls, in the order of the absent-hook flags below.
enum class ContactHook : uint8_t {
    CollisionEnter,
    CollisionStay,
    CollisionExit,
    TriggerEnter,
    TriggerStay,
    TriggerExit
};
class Collider2D;
struct Collision2D;

/// Base of all behaviour attached to a scene object. The hooks do nothing by default; the engine
/// calls them on the main thread in a fixed order (see Engine). The default Update, LateUpdate
/// and FixedUpdate tell the engine that the component has no such hook, and it stops calling
/// it: an override never calls them.
class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    GameObject* gameObject() const { return owner; }
    Transform& transform() const;

    bool IsEnabled() const { return enabled; }
    /// Enabling runs OnEnable, disabling OnDisable and ends the component's routines.
    void SetEnabled(bool value);
    /// Enabled and on an object active in the hierarchy.
    bool IsActiveAndEnabled() const { return enabled && !destroying && awoken && ownerActive; }

    /// Starts a routine owned by this component; it runs at once up to its first wait.
    /// Returns an id for StopCoroutine, or 0 when the routine ended at once or the component is
    /// not active.
    uint64_t StartCoroutine(Routine routine);
    void StopCoroutine(uint64_t id);
    void StopAllCoroutines();

    /// The registered type name of this component ("" for unregistered types).
    virtual const char* TypeName() const { return ""; }

    /// Called once when the component comes alive on an active object (inside the copy that made it).
    virtual void Awake() {}
    /// Called when the component becomes enabled and active, right after Awake the first time.
    virtual void OnEnable() {}
    /// Called when the component becomes disabled or inactive, and before OnDestroy.
    virtual void OnDisable() {}
    /// Called once, before the component's first physics step or frame call; never inside a copy.
    virtual void Start() {}
    /// Called every frame while active and enabled.
    virtual void Update() { absentHooks |= kNoUpdate; }
    /// Called every frame after all Update calls and the routines.
    virtual void LateUpdate() { absentHooks |= kNoLateUpdate; }
    /// Called every physics step, before the physics world steps.
    virtual void FixedUpdate() { absentHooks |= kNoFixedUpdate; }
    /// Solid contacts and trigger areas of this object's colliders, delivered after the physics
    /// step. The defaults, too, tell the engine the component has no such hook, so the physics
    /// layer need not prepare calls nobody takes.
    virtual void OnCollisionEnter2D(const Collision2D& collision);
    virtual void OnCollisionStay2D(const Collision2D& collision);
    virtual void OnCollisionExit2D(const Collision2D& collision);
    virtual void OnTriggerEnter2D(Collider2D* other);
    virtual void OnTriggerStay2D(Collider2D* other);
    virtual void OnTriggerExit2D(Collider2D* other);
    /// Called at the end of the frame in which the component or its object was destroyed.
    virtual void OnDestroy() {}
    /// Called when the application gains or loses focus.
    virtual void OnApplicationFocus(bool hasFocus) {}

private:
    friend class GameObject;
    friend class Engine;
    GameObject* owner = nullptr;
    bool enabled = true;
    bool awoken = false;
    bool started = false;
    bool enabledCalled = false;  // OnEnable ran and OnDisable has not since
    bool destroying = false;
    bool ownerActive = false;  // the owner's activeInHierarchy, copied here by the owner
    // The per-frame and contact hooks this component's type leaves at the default, found at
    // their first call.
    static constexpr uint16_t kNoUpdate = 1, kNoLateUpdate = 2, kNoFixedUpdate = 4;
    static constexpr uint16_t kNoCollisionEnter = 8, kNoCollisionStay = 16, kNoCollisionExit = 32;
    static constexpr uint16_t kNoTriggerEnter = 64, kNoTriggerStay = 128, kNoTriggerExit = 256;
    uint16_t absentHooks = 0;
    // Scheduler entries owned by this component and not yet swept, so that disabling a
    // component without routines (most of a pooled object) skips the scheduler's list.
    uint32_t routineEntries = 0;
    /// Notes a contact hook left at the default, and tells the object its summary is stale.
    void LearnAbsent(uint16_t hook);
};

}  // namespace engine
