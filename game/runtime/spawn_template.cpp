/*
 * Instantiates a template under the given parent, answering nullptr for an empty pointer before it
 * would be dereferenced.
 */
#include "game/runtime/spawn_template.h"

#include "engine/resources/instantiate.h"
#include "engine/resources/template.h"

namespace game {

engine::GameObject* SpawnTemplate(const std::shared_ptr<engine::Template>& templ,
                                  engine::GameObject* parent) {
    if (!templ) return nullptr;
    return engine::Instantiate(*templ, parent);
}

}  // namespace game
