// libFuzzer target for the GIF decoder, which reads the animated pictures of cross-promotion
// campaigns downloaded from outside: no input may crash it, and a picture it accepts has frames
// of its canvas's size, each within the bounds it promises.
#include "engine/resources/GifDecoder.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<uint8_t> bytes(data, data + size);
    Engine::GifFrames frames;
    std::string error;
    if (!Engine::GifDecoder::Decode(bytes, frames, error)) {
        if (!frames.frames.empty() || error.empty()) {
            __builtin_trap();
        }
        return 0;
    }
    const size_t frameBytes = static_cast<size_t>(frames.width) * static_cast<size_t>(frames.height) * 4;
    if (frames.frames.empty() || frames.width > Engine::GifDecoder::maxSide || frames.height > Engine::GifDecoder::maxSide ||
        frames.frames.size() > Engine::GifDecoder::maxFrames) {
        __builtin_trap();
    }
    for (const auto& frame : frames.frames) {
        if (frame.rgba.size() != frameBytes || !(frame.seconds > 0)) {
            __builtin_trap();
        }
    }
    return 0;
}
