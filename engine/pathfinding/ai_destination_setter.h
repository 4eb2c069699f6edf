#pragma once

#include "engine/core/object.h"
#include "engine/reflect/reflect_fwd.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"

namespace engine {

/// A unit's destination holder: the object its route should lead to. Drivers set it; it moves
/// nothing by itself.
class AIDestinationSetter : public Component {
public:
    Ref<GameObject> target;

    static void Describe(TypeDescriptor<AIDestinationSetter>& d);
    const char* TypeName() const override { return "AIDestinationSetter"; }
};

}  // namespace engine
