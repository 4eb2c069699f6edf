#pragma once

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/reflect/reflect_fwd.h"
#include "engine/scene/component.h"

namespace engine {
class GameObject;
}

namespace game {

/// The colour-blind marker of a unit: a shape that names its team without colour (a triangle for
/// blue, a square for red, none for outsiders), shown upright beside the unit and, for a player's
/// unit, at the end of the player's health bar. Units get one when they join a team while the
/// player's preferences ask for markers.
class TeamShapeMarker : public engine::Component {
public:
    int TeamNumber = 0;
    /// Where the shape sits from the unit's centre, in world units, whatever way the unit faces.
    engine::Vector2 offset{0.6f, 0.6f};
    /// Drawn size in world units.
    float size = 0.5f;

    /// The sprite of a team's shape, or "" for a team without one.
    static const char* ShapeOf(int teamNumber);
    /// Whether the player's preferences ask for markers (off without a saved record).
    static bool Wanted();
    /// Gives a unit its marker when markers are wanted and its team has a shape.
    static TeamShapeMarker* AttachIfWanted(engine::GameObject* unit, int teamNumber);

    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;
    const char* TypeName() const override { return "TeamShapeMarker"; }
    static void Describe(engine::TypeDescriptor<TeamShapeMarker>& d);

    /// The marker drawn in the world and the one on the player's health bar (none until found).
    engine::Ref<engine::GameObject> worldMark;
    engine::Ref<engine::GameObject> barMark;

private:
    void FindHealthBar();
};

}  // namespace game
