#include "engine/render/sprite_handle.h"

#include <map>

#include "engine/render/sprite_codec.h"
#include "engine/resources/resources.h"
#include "engine/resources/sprite.h"

namespace engine {
namespace {
struct Cache {
    std::string root;
    std::map<std::string, SpriteHandle> handles;
};
Cache& cache() {
    static Cache c;
    return c;
}
}  // namespace

SpriteHandle SpriteHandle::From(const Sprite& sprite) {
    SpriteHandle s;
    s.path = sprite.GetPath();
    s.width = sprite.width;
    s.height = sprite.height;
    s.pixelsPerUnit = sprite.pixelsPerUnit > 0 ? sprite.pixelsPerUnit : 100.0f;
    s.found = sprite.width > 0 && sprite.height > 0;
    return s;
}

const SpriteHandle& SpriteHandle::Load(const std::string& path) {
    static const SpriteHandle none;
    if (path.empty()) return none;
    Cache& c = cache();
    if (c.root != Resources::Root()) {
        c.handles.clear();
        c.root = Resources::Root();
    }
    auto it = c.handles.find(path);
    if (it != c.handles.end()) return it->second;
    std::string error;
    SpriteHandle s;
    if (auto sprite = std::dynamic_pointer_cast<Sprite>(
            Resources::TryLoadAsset(path, Resources::Query<Sprite>(), error)))
        s = From(*sprite);
    s.path = path;
    return c.handles[path] = s;
}

void SpriteHandle::ClearCache() { cache().handles.clear(); }

void Codec<SpriteHandle>::Read(const Json& v, SpriteHandle& out, ReadContext& ctx) {
    if (v.is_null()) {
        out = {};
        return;
    }
    std::string path;
    if (v.is_string())
        path = v.get<std::string>();
    else if (v.is_object() && v.contains("asset") && v["asset"].is_string())
        path = v["asset"].get<std::string>();
    else
        return ctx.Fail("expected {\"asset\": \"Sprites/...\"}");
    out = SpriteHandle::Load(path);
    // Authored data may place the pivot or change the density of one picture.
    if (v.is_object()) {
        if (v.contains("pivot")) Codec<Vector2>::Read(v["pivot"], out.pivot, ctx);
        if (v.contains("pixelsPerUnit")) Codec<float>::Read(v["pixelsPerUnit"], out.pixelsPerUnit, ctx);
    }
    // A missing picture is not a reading error: it draws as a magenta box and is logged once
    // when first drawn, so one lost file never keeps a unit out of the battle.
}

Json Codec<SpriteHandle>::Write(const SpriteHandle& v) {
    if (v.IsEmpty()) return nullptr;
    return Json{{"asset", v.path}};
}

}  // namespace engine
