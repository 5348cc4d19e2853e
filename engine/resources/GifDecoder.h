#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

// The frames of an animated GIF, each composed onto the picture's whole canvas as a viewer shows
// it (the frames' own placement, transparency and disposal applied): RGBA8 rows from the top.
struct GifFrames {
    int width = 0;
    int height = 0;
    struct Frame {
        std::vector<uint8_t> rgba;
        // How long the frame stays; a GIF's delays of 0 and 0.01 s stand for 0.1 s, as viewers
        // show them.
        double seconds = 0.1;
    };
    std::vector<Frame> frames;
};

// Decodes GIF bytes with giflib. Pictures too large to hold are refused before they are
// decoded: a canvas above 4096 pixels on a side, more than 1000 frames, or frames that would take
// more than 256 MiB as RGBA. Any thread may call it.
class GifDecoder {
public:
    static constexpr int maxSide = 4096;
    static constexpr size_t maxFrames = 1000;
    static constexpr size_t maxDecodedBytes = 256u * 1024 * 1024;

    // True with the frames; false with `error` saying why the bytes are not a GIF it can show.
    static bool Decode(const std::vector<uint8_t>& bytes, GifFrames& frames, std::string& error);
};

} // namespace Engine
