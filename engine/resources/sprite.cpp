#include "engine/resources/sprite.h"

#include <cstdint>
#include <cstring>
#include <fstream>

#include "engine/files/files.h"

namespace engine {
namespace {
uint32_t BigEndian32(const unsigned char* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}
}  // namespace

bool Sprite::ReadHeader(const std::string& path, std::string& error) {
    // A PNG starts with its 8-byte signature and then the IHDR chunk: length, "IHDR", width, height.
    static const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    unsigned char head[24];
    // A FIFO or device in the file's place would block the read; it is refused unopened.
    if (std::string why; !Files::IsRegularFile(path, &why)) {
        error = "cannot be read (" + why + ")";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot be read";
        return false;
    }
    if (!in.read(reinterpret_cast<char*>(head), sizeof head) || std::memcmp(head, signature, 8) != 0 ||
        std::memcmp(head + 12, "IHDR", 4) != 0) {
        error = "not a PNG image";
        return false;
    }
    uint32_t w = BigEndian32(head + 16), h = BigEndian32(head + 20);
    // The format allows up to 2^31-1; anything near that is a damaged file, not a game sprite.
    if (w == 0 || h == 0 || w > 65536 || h > 65536) {
        error = "PNG image has a bad size";
        return false;
    }
    file = path;
    width = int(w);
    height = int(h);
    return true;
}

}  // namespace engine
