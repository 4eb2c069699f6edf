#pragma once

namespace game {

/// Something on the map that projectiles and explosions can break (glass, walls, barrels).
/// Implemented by obstacle components alongside engine::Component.
class IDestroyable {
public:
    virtual ~IDestroyable() = default;
    /// shooterID is the unit to credit with any kill the destruction causes (0: nobody).
    virtual void ObstacleDestroy(int shooterID) = 0;
};

}  // namespace game
