#pragma once

#include <limits>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class Collider2D;
class Rigidbody2D;

/// The result of a ray cast; false when nothing was hit.
struct RaycastHit2D {
    Collider2D* collider = nullptr;
    /// Where the ray met the collider's surface (the origin for a collider it starts in).
    Vector2 point;
    /// Surface normal at the point (against the ray for a collider it starts in).
    Vector2 normal;
    /// World units from the origin to the point.
    float distance = 0.0f;
    /// distance / the ray's length.
    float fraction = 0.0f;

    Rigidbody2D* rigidbody() const;
    explicit operator bool() const { return collider != nullptr; }
};

/// Which colliders a query reports.
struct ContactFilter2D {
    /// Report trigger colliders too (they are skipped by default).
    bool useTriggers = false;
};

/// Queries of the 2D physics world and its global options. The queries see the colliders as of
/// the last physics step (or the last SyncTransforms): objects moved by code since are found
/// at their old places unless autoSyncTransforms is on.
class Physics2D {
public:
    /// When true, a ray starting inside a collider reports that collider at distance 0; when
    /// false, a ray ignores every collider its origin lies in. Each new world starts with true.
    static bool queriesStartInColliders;
    /// When true, every query first pushes transforms moved by code into the world.
    static bool autoSyncTransforms;

    /// The first collider along the ray within distance; the direction need not be normalised.
    static RaycastHit2D Raycast(Vector2 origin, Vector2 direction,
                                float distance = std::numeric_limits<float>::infinity(),
                                ContactFilter2D filter = {});
    /// Every collider along the ray, nearest first, each once.
    static std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction,
                                                float distance = std::numeric_limits<float>::infinity(),
                                                ContactFilter2D filter = {});
    /// The first collider on the segment from start to end.
    static RaycastHit2D Linecast(Vector2 start, Vector2 end, ContactFilter2D filter = {});

    /// Colliders overlapping (or touching) a circle, each once.
    static std::vector<Collider2D*> OverlapCircleAll(Vector2 point, float radius,
                                                     ContactFilter2D filter = {});
    /// The same into a kept list (cleared first), so a caller that asks often allocates nothing.
    static void OverlapCircleAll(Vector2 point, float radius, std::vector<Collider2D*>& found,
                                 ContactFilter2D filter = {});
    static Collider2D* OverlapCircle(Vector2 point, float radius, ContactFilter2D filter = {});
    /// Colliders overlapping (or touching) a box of the given size turned by angle degrees.
    static std::vector<Collider2D*> OverlapBoxAll(Vector2 center, Vector2 size, float angle,
                                                  ContactFilter2D filter = {});
    /// The same into a kept list (cleared first).
    static void OverlapBoxAll(Vector2 center, Vector2 size, float angle, std::vector<Collider2D*>& found,
                              ContactFilter2D filter = {});
    static Collider2D* OverlapBox(Vector2 center, Vector2 size, float angle, ContactFilter2D filter = {});
    /// Colliders containing a point.
    static std::vector<Collider2D*> OverlapPointAll(Vector2 point, ContactFilter2D filter = {});
    static Collider2D* OverlapPoint(Vector2 point, ContactFilter2D filter = {});

    /// Makes two colliders pass through each other (or collide again). It lasts while both exist,
    /// through disabling and enabling; a touch in progress ends at the next step.
    static void IgnoreCollision(Collider2D* a, Collider2D* b, bool ignore = true);
    static bool GetIgnoreCollision(const Collider2D* a, const Collider2D* b);

    /// Pushes transforms moved by code into the world now, so queries see them.
    static void SyncTransforms();

    /// Restores the global options' start values (done by every new world).
    static void ResetOptions();
};

}  // namespace engine
