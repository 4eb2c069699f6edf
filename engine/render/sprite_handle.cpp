#include "engine/render/sprite_handle.h"

#include <fstream>
#include <map>

#include "engine/render/media_files.h"
#include "engine/render/sprite_codec.h"

namespace engine {
namespace {
std::map<std::string, SpriteHandle>& cache() {
    static std::map<std::string, SpriteHandle> c;
    return c;
}
}  // namespace

bool ReadPngSize(const std::string& file, int& width, int& height) {
    std::ifstream in(file, std::ios::binary);
    unsigned char header[24];
    if (!in.read(reinterpret_cast<char*>(header), sizeof header)) return false;
    static const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    for (int i = 0; i < 8; ++i)
        if (header[i] != signature[i]) return false;
    if (header[12] != 'I' || header[13] != 'H' || header[14] != 'D' || header[15] != 'R') return false;
    auto be32 = [&](int at) {
        return (uint32_t(header[at]) << 24) | (uint32_t(header[at + 1]) << 16) | (uint32_t(header[at + 2]) << 8) |
               uint32_t(header[at + 3]);
    };
    uint32_t w = be32(16), h = be32(20);
    if (w == 0 || h == 0 || w > 1u << 15 || h > 1u << 15) return false;
    width = int(w);
    height = int(h);
    return true;
}

SpriteHandle SpriteHandle::Load(const std::string& path) {
    if (path.empty()) return {};
    auto it = cache().find(path);
    if (it != cache().end()) return it->second;
    SpriteHandle s;
    s.path = path;
    s.found = ReadPngSize(MediaFiles::Resolve(path, ".png"), s.width, s.height);
    cache()[path] = s;
    return s;
}

void SpriteHandle::ClearCache() { cache().clear(); }

void Codec<SpriteHandle>::Read(const Json& v, SpriteHandle& out, ReadContext& ctx) {
    if (v.is_null()) {
        out = {};
        return;
    }
    std::string path;
    if (v.is_string()) path = v.get<std::string>();
    else if (v.is_object() && v.contains("asset") && v["asset"].is_string()) path = v["asset"].get<std::string>();
    else return ctx.Fail("expected {\"asset\": \"Sprites/...\"}");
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
