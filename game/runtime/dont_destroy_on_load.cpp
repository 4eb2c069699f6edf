/*
 * Lets the first object with a given id survive scene loads and destroys later arrivals with the
 * same id. Two static lists, ids and object references, are matched by index, so both must grow
 * and shrink together.
 */
#include "game/runtime/dont_destroy_on_load.h"

#include <algorithm>

#include "engine/reflect/component_registry.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"

namespace game {

std::vector<int> DontDestroyOnLoad::instances;
int DontDestroyOnLoad::lastID = 0;
std::vector<engine::Ref<engine::GameObject>> DontDestroyOnLoad::keptObjects;

void DontDestroyOnLoad::Describe(engine::TypeDescriptor<DontDestroyOnLoad>& d) {
    d.Field("_id", &DontDestroyOnLoad::_id);
    d.Field("persisted", &DontDestroyOnLoad::persisted);
}
REGISTER_COMPONENT(DontDestroyOnLoad);

void DontDestroyOnLoad::ForgetGone() {
    // Entries made outside Awake (tests fill the list by hand) have no kept object and stay.
    keptObjects.resize(instances.size());
    // Going backwards keeps the indices still to visit valid after an erase.
    for (size_t i = instances.size(); i-- > 0;)
        if (!keptObjects[i].Id().IsNone() && !keptObjects[i]) {
            instances.erase(instances.begin() + long(i));
            keptObjects.erase(keptObjects.begin() + long(i));
        }
}

void DontDestroyOnLoad::Awake() {
    engine::Engine* world = engine::Engine::Current();
    if (!world) return;
    // Stale ids must go before the search, or an id left by a vanished object would get its
    // replacement destroyed.
    ForgetGone();
    if (std::find(instances.begin(), instances.end(), _id) != instances.end()) {
        world->Destroy(gameObject());
        return;
    }
    instances.push_back(_id);
    keptObjects.emplace_back(gameObject());
    world->DontDestroyOnLoad(gameObject());
}

}  // namespace game
