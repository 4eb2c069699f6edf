#pragma once

// Conversions between the engine's types and Box2D's; included only by the physics sources.

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include "engine/core/math.h"

namespace engine {

class Collider2D;

inline b2Vec2 ToB2(Vector2 v) { return {v.x, v.y}; }
inline Vector2 FromB2(const b2Vec2& v) { return {v.x, v.y}; }

/// The collider a fixture was made for (every fixture of the engine carries one).
inline Collider2D* ColliderOf(const b2Fixture* fixture) {
    return reinterpret_cast<Collider2D*>(const_cast<b2Fixture*>(fixture)->GetUserData().pointer);
}

/// True when two shapes overlap or touch. Box2D's own test counts the polygon skin as solid;
/// queries here want the authored outlines.
bool ShapesOverlap(const b2Shape& a, const b2Transform& xa, const b2Shape& b, const b2Transform& xb);

}  // namespace engine
