#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace EngineTesting {

// A GIF written with giflib for the decoder's tests: a logical screen with a four-colour table
// (0 black, 1 red, 2 green, 3 blue) and the frames given, each with its own graphics control block.
// A frame's disposal: left as it is, cleared to the background, or the canvas before it brought back.
constexpr int DisposeNone = 0, DisposeBackground = 2, DisposePrevious = 3;

struct GifFrameSpec {
    int left = 0, top = 0, width = 1, height = 1;
    std::vector<uint8_t> indices; // rows from the top
    int disposal = DisposeNone;
    int transparent = -1; // none
    int delayHundredths = 0;
    bool interlaced = false;
};
std::vector<uint8_t> WriteGif(int width, int height, const std::vector<GifFrameSpec>& frames);

} // namespace EngineTesting
