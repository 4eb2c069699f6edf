#pragma once

#include "engine/core/object.h"

namespace game {

class PlayerInputCore;
class ShipBody;
class UniversalPlayerView;

/// Subscribes a ship player's view to the ship's health, damage and power-up events (they live
/// on the body and end with it).
void FeedViewFromShip(PlayerInputCore* driver, ShipBody* body, engine::Ref<UniversalPlayerView> view);

}  // namespace game
