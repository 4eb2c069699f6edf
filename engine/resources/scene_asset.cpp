/*
 * Keeps a scene's root objects as an owned JSON array that exists from construction on, so a copy
 * duplicates the whole array. Read checks only the top-level shape; the objects themselves are
 * checked when the scene is built.
 */
#include "engine/resources/scene_asset.h"

#include "engine/reflect/reflect.h"

namespace engine {

SceneAsset::SceneAsset() : objects(std::make_unique<Json>(Json::array())) {}
SceneAsset::~SceneAsset() = default;
SceneAsset::SceneAsset(const SceneAsset& other)
    : Asset(other), objects(std::make_unique<Json>(*other.objects)) {}
SceneAsset& SceneAsset::operator=(const SceneAsset& other) {
    if (this != &other) {
        Asset::operator=(other);
        *objects = *other.objects;
    }
    return *this;
}

const Json& SceneAsset::Objects() const { return *objects; }

void SceneAsset::Read(const Json& file, ReadContext& ctx) {
    for (auto it = file.begin(); it != file.end(); ++it) {
        if (it.key().starts_with("$")) continue;
        ctx.field = it.key();
        // A wrong key or a non-array records an error and leaves the stored array as it was.
        if (it.key() != "objects") {
            ctx.Fail("no such field");
        } else if (!it.value().is_array()) {
            ctx.Fail("expected an array of objects");
        } else {
            *objects = it.value();
        }
    }
    ctx.field.clear();
}

}  // namespace engine
