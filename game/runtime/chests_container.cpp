/*
 * Describes an asset type with one slot per chest kind; authored data refers to the slots by these
 * field names, so renaming one breaks existing assets.
 */
#include "game/runtime/chests_container.h"

#include "engine/reflect/reflect.h"
#include "engine/resources/asset_registry.h"
#include "game/persistence/chest.h"

namespace game {

void ChestsContainer::Describe(engine::TypeDescriptor<ChestsContainer>& d) {
    d.Field("WoodenChest", &ChestsContainer::WoodenChest);
    d.Field("LazuriteChest", &ChestsContainer::LazuriteChest);
    d.Field("SapphireChest", &ChestsContainer::SapphireChest);
}
REGISTER_ASSET(ChestsContainer);

}  // namespace game
