#include "engine/resources/audio_clip.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>

#include "engine/files/files.h"

namespace engine {
namespace {
uint32_t LittleEndian32(const unsigned char* p) {
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}
uint16_t LittleEndian16(const unsigned char* p) { return uint16_t(p[0] | (p[1] << 8)); }
}  // namespace

bool AudioClip::ReadHeader(const std::string& path, std::string& error) {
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
    in.seekg(0, std::ios::end);
    const std::streamoff fileSize = in.tellg();
    in.seekg(0, std::ios::beg);
    unsigned char riff[12];
    if (!in.read(reinterpret_cast<char*>(riff), 12) || std::memcmp(riff, "RIFF", 4) != 0 ||
        std::memcmp(riff + 8, "WAVE", 4) != 0) {
        error = "not a WAVE sound";
        return false;
    }
    uint32_t byteRate = 0;
    bool haveFormat = false;
    // Walk the chunks up to "data"; others (LIST, fact...) are skipped. Chunks are padded to even sizes.
    for (int guard = 0; guard < 64; ++guard) {
        unsigned char chunk[8];
        if (!in.read(reinterpret_cast<char*>(chunk), 8)) break;
        uint32_t size = LittleEndian32(chunk + 4);
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            unsigned char fmt[16];
            if (size < 16 || !in.read(reinterpret_cast<char*>(fmt), 16)) break;
            channels = LittleEndian16(fmt + 2);
            frequency = int(LittleEndian32(fmt + 4));
            byteRate = LittleEndian32(fmt + 8);
            haveFormat = true;
            in.seekg(std::streamoff(size - 16 + (size & 1)), std::ios::cur);
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            if (!haveFormat || byteRate == 0 || channels == 0) break;
            // Streamed recordings leave the size at its largest value; the file's end is the truth.
            std::streamoff left = fileSize - in.tellg();
            double bytes = std::min<double>(double(size), double(left > 0 ? left : 0));
            file = path;
            length = float(bytes / double(byteRate));
            return true;
        } else {
            in.seekg(std::streamoff(size) + (size & 1), std::ios::cur);
        }
    }
    error = "WAVE sound without a readable format and data";
    return false;
}

}  // namespace engine
