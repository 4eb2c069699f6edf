#pragma once

#include "engine/scene/component.h"

namespace game {

/// Base of the components that react to the game's scene-change and focus events.
class AbstractListener : public engine::Component {};

}  // namespace game
