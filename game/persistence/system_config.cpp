#include "game/persistence/system_config.h"

#include "engine/reflect/component_registry.h"
#include "game/persistence/caesar.h"
#include "game/persistence/save_manager.h"

namespace game {

void SystemConfig::Describe(engine::TypeDescriptor<SystemConfig>&) {}
REGISTER_COMPONENT(SystemConfig);

void SystemConfig::Awake() { SaveManager::CipherType = std::make_shared<Caesar>(); }

}  // namespace game
