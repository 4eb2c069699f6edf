/*
 * Exposes the target reference to reflection under the name "target" and registers the component
 * type for lookup.
 */
#include "engine/pathfinding/ai_destination_setter.h"

#include "engine/reflect/component_registry.h"
#include "engine/reflect/reflect.h"

namespace engine {

void AIDestinationSetter::Describe(TypeDescriptor<AIDestinationSetter>& d) {
    d.Field("target", &AIDestinationSetter::target);
}
REGISTER_COMPONENT(AIDestinationSetter);

}  // namespace engine
