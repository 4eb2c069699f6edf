/*
 * Shrinks the playable area by half the camera's view on each side, which leaves the range its
 * centre may take.
 */
#include "game/battle/camera_bounds_2d.h"

#include "engine/reflect/component_registry.h"
#include "engine/scene/game_object.h"

namespace game {

void CameraBounds2D::Describe(engine::TypeDescriptor<CameraBounds2D>& d) {
    d.Field("scaleBound", &CameraBounds2D::scaleBound);
    d.Field("offset", &CameraBounds2D::offset);
}
REGISTER_COMPONENT(CameraBounds2D);

void CameraBounds2D::CalculateBounds(float aspect, float h) {
    engine::Vector2 p = transform().GetPosition();
    float cx = p.x + offset.x;
    float cy = p.y + offset.y;
    // aspect * h is half the view width: with cx 0, scaleBound.x 40, aspect 2 and h 5 the range is
    // -10 to 10. An area narrower than the view gives a min above the max.
    maxXlimit = {cx - scaleBound.x * 0.5f + aspect * h, cx + scaleBound.x * 0.5f - aspect * h};
    maxYlimit = {cy - scaleBound.y * 0.5f + h, cy + scaleBound.y * 0.5f - h};
}

}  // namespace game
