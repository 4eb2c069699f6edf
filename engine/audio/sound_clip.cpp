/*
 * Finds sounds by resource path and reads their format and length from the WAV header, without
 * loading samples. Load resolves the path, passes the file to ReadWavInfo and keeps the answer in
 * a process-wide map until ClearCache. The codec goes through Load as well, so sounds named in
 * authored data share that map.
 */
#include "engine/audio/sound_clip.h"

#include <cstdint>
#include <fstream>
#include <map>

#include "engine/audio/sound_clip_codec.h"
#include "engine/render/media_files.h"

namespace engine {
namespace {
std::map<std::string, SoundClip>& cache() {
    static std::map<std::string, SoundClip> c;
    return c;
}
// Shifting byte by byte gives the same result whatever the host's byte order: 44 AC 00 00 in hex
// reads as 44100.
uint32_t Le32(const unsigned char* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24; }
uint16_t Le16(const unsigned char* p) { return uint16_t(p[0] | p[1] << 8); }
}  // namespace

// When this answers false, channels and frequency may already have been overwritten.
bool ReadWavInfo(const std::string& file, float& seconds, int& frequency, int& channels) {
    std::ifstream in(file, std::ios::binary);
    unsigned char riff[12];
    if (!in.read(reinterpret_cast<char*>(riff), 12)) return false;
    if (std::string(reinterpret_cast<char*>(riff), 4) != "RIFF" || std::string(reinterpret_cast<char*>(riff) + 8, 4) != "WAVE")
        return false;
    uint32_t byteRate = 0;
    bool haveFormat = false;
    // Walk the chunks: "fmt " gives the rate, "data" the length.
    for (int guard = 0; guard < 64; ++guard) {
        unsigned char head[8];
        if (!in.read(reinterpret_cast<char*>(head), 8)) return false;
        std::string id(reinterpret_cast<char*>(head), 4);
        uint32_t size = Le32(head + 4);
        if (id == "fmt ") {
            unsigned char fmt[16];
            if (size < 16 || !in.read(reinterpret_cast<char*>(fmt), 16)) return false;
            channels = Le16(fmt + 2);
            frequency = int(Le32(fmt + 4));
            byteRate = Le32(fmt + 8);
            haveFormat = byteRate > 0 && channels > 0;
            // Skips what is left of a longer format chunk, plus the pad byte that follows an odd
            // size: 18 skips 2 more bytes, and 17 also skips 2.
            in.seekg(std::streamoff(size - 16 + (size & 1)), std::ios::cur);
        } else if (id == "data") {
            if (!haveFormat) return false;
            // The length needs the byte rate, so the format chunk must come first. At 176400 bytes
            // per second, 441000 bytes last 2.5 seconds.
            seconds = float(double(size) / double(byteRate));
            return true;
        } else {
            in.seekg(std::streamoff(size + (size & 1)), std::ios::cur);
        }
    }
    return false;
}

SoundClip SoundClip::Load(const std::string& path) {
    if (path.empty()) return {};
    auto it = cache().find(path);
    if (it != cache().end()) return it->second;
    SoundClip c;
    c.path = path;
    c.found = ReadWavInfo(MediaFiles::Resolve(path, ".wav"), c.length, c.frequency, c.channels);
    // Failed lookups are stored too, so a missing file is not tried again until the cache is
    // cleared.
    cache()[path] = c;
    return c;
}

void SoundClip::ClearCache() { cache().clear(); }

void Codec<SoundClip>::Read(const Json& v, SoundClip& out, ReadContext& ctx) {
    if (v.is_null()) {
        out = {};
        return;
    }
    if (v.is_string()) out = SoundClip::Load(v.get<std::string>());
    else if (v.is_object() && v.contains("asset") && v["asset"].is_string()) out = SoundClip::Load(v["asset"].get<std::string>());
    else ctx.Fail("expected {\"asset\": \"Sounds/...\"}");
}

Json Codec<SoundClip>::Write(const SoundClip& v) {
    // An empty clip becomes null, which Read turns back into an empty clip.
    if (v.IsEmpty()) return nullptr;
    return Json{{"asset", v.path}};
}

}  // namespace engine
