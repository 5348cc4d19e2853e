/*
 * Works out a WAV file's playing time without reading its samples: it walks the RIFF chunks up to
 * the data chunk and divides that chunk's size by the byte rate from the fmt chunk before it.
 */
#include "engine/resources/WavHeader.h"

#include <cstdint>
#include <cstring>
#include <fstream>

namespace Engine {
namespace {
// Least significant byte first: 44 AC 00 00 in hex gives 44100.
uint32_t U32(const unsigned char* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24);
}
} // namespace

float WavLengthSeconds(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    unsigned char header[12];
    if (!in.read(reinterpret_cast<char*>(header), 12) || std::memcmp(header, "RIFF", 4) != 0 ||
        std::memcmp(header + 8, "WAVE", 4) != 0) {
        return 0;
    }
    uint32_t byteRate = 0;
    unsigned char chunk[8];
    while (in.read(reinterpret_cast<char*>(chunk), 8)) {
        uint32_t size = U32(chunk + 4);
        if (std::memcmp(chunk, "fmt ", 4) == 0 && size >= 16) {
            unsigned char fmt[16];
            in.read(reinterpret_cast<char*>(fmt), 16);
            byteRate = U32(fmt + 8);
            // Chunks are padded to an even length, so sizes 17 and 18 both skip 2 more bytes.
            in.seekg(size - 16 + (size & 1), std::ios::cur);
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            return byteRate ? static_cast<float>(size) / static_cast<float>(byteRate) : 0.0f;
        } else {
            in.seekg(size + (size & 1), std::ios::cur);
        }
    }
    return 0;
}

} // namespace Engine
