#include "engine/core/math.h"

namespace engine {

float Vector2::SignedAngle(Vector2 a, Vector2 b) {
    // Cross and dot product together keep the sign and need no unit vectors: (1, 0) to (0, 1)
    // gives atan2(1, 0), which is 90 degrees.
    float angle = std::atan2(a.x * b.y - a.y * b.x, Dot(a, b));
    return angle * Mathf::Rad2Deg;
}

Vector2 Vector2::Rotated(float degrees) const {
    float r = degrees * Mathf::Deg2Rad;
    // Unturned frames are the common case (scene roots, most children); cos(+-0) is 1 and
    // sin(+-0) is the zero itself, so the shortcut gives the very same numbers.
    if (degrees == 0.0f) return {x * 1.0f - y * r, x * r + y * 1.0f};
    float c = std::cos(r), s = std::sin(r);
    return {x * c - y * s, x * s + y * c};
}

namespace Mathf {

float DeltaAngle(float current, float target) {
    // fmod leaves a value between -360 and 360, so one turn is enough to correct it: 350 to 10
    // gives -340, then 20.
    float d = std::fmod(target - current, 360.0f);
    if (d < -180.0f) d += 360.0f;
    if (d >= 180.0f) d -= 360.0f;
    return d;
}

float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

float MoveTowardsAngle(float current, float target, float maxDelta) {
    float d = DeltaAngle(current, target);
    // The result is not wrapped: from 350 towards 10 with a step of 30 it is 370.
    if (std::fabs(d) <= maxDelta) return current + d;
    return current + (d > 0 ? maxDelta : -maxDelta);
}

}  // namespace Mathf
}  // namespace engine
