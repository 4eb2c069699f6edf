#include "game/runtime/dont_destroy_on_load.h"

#include <algorithm>

#include "engine/reflect/component_registry.h"
#include "engine/scene/engine.h"

namespace game {

std::vector<int> DontDestroyOnLoad::instances;
int DontDestroyOnLoad::lastID = 0;

void DontDestroyOnLoad::Describe(engine::TypeDescriptor<DontDestroyOnLoad>& d) {
    d.Field("_id", &DontDestroyOnLoad::_id);
    d.Field("persisted", &DontDestroyOnLoad::persisted);
}
REGISTER_COMPONENT(DontDestroyOnLoad);

void DontDestroyOnLoad::Awake() {
    engine::Engine* world = engine::Engine::Current();
    if (!world) return;
    if (std::find(instances.begin(), instances.end(), _id) != instances.end()) {
        world->Destroy(gameObject());
        return;
    }
    instances.push_back(_id);
    world->DontDestroyOnLoad(gameObject());
}

}  // namespace game
