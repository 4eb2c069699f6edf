#include "game/runtime/chests_container.h"

#include "engine/reflect/reflect.h"
#include "engine/resources/asset_registry.h"

namespace game {

// The chest record type comes with the chest rules; its three fields are read once it exists.
void ChestsContainer::Describe(engine::TypeDescriptor<ChestsContainer>&) {}
REGISTER_ASSET(ChestsContainer);

}  // namespace game
