/*
 * Has the data layer install the game's cipher when the component awakes; it describes no authored
 * fields.
 */
#include "game/persistence/system_config.h"

#include "engine/reflect/component_registry.h"
#include "game/persistence/data_layer.h"

namespace game {

void SystemConfig::Describe(engine::TypeDescriptor<SystemConfig>&) {}
REGISTER_COMPONENT(SystemConfig);

void SystemConfig::Awake() { DataLayer::InstallGameCipher(); }

}  // namespace game
