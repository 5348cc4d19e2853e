#include "engine/resources/GifDecoder.h"

#include "tests/engine/support/GifWriter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The decoder shows frames as a viewer does: each composed onto the whole canvas with its
// placement, transparency and disposal; and it refuses what it cannot show or hold.
namespace GifDecoderTests {

using Engine::GifDecoder;
using Engine::GifFrames;
using EngineTesting::GifFrameSpec;
using EngineTesting::WriteGif;

// One letter per pixel of a frame: . transparent, r red, g green, b blue, k black.
std::string Picture(const GifFrames& gif, size_t frame) {
    std::string text;
    const std::vector<uint8_t>& rgba = gif.frames[frame].rgba;
    for (int y = 0; y < gif.height; ++y) {
        for (int x = 0; x < gif.width; ++x) {
            const uint8_t* p = &rgba[(static_cast<size_t>(y) * gif.width + x) * 4];
            text += p[3] == 0 ? '.' : p[0] == 255 ? 'r' : p[1] == 255 ? 'g' : p[2] == 255 ? 'b' : 'k';
        }
        text += '/';
    }
    return text;
}

TEST(GifDecoderTest, FramesAreComposedWithTheirPlacementTransparencyAndDisposal) {
    const std::vector<uint8_t> bytes = WriteGif(
        4, 3,
        {
            // All red, kept.
            {0, 0, 4, 3, std::vector<uint8_t>(12, 1), EngineTesting::DisposeNone, -1, 5},
            // Green over the middle with a hole, then cleared to the background.
            {1, 1, 2, 2, {2, 0, 2, 2}, EngineTesting::DisposeBackground, 0, 0},
            // Blue in the corner, then what was there before comes back.
            {0, 0, 1, 1, {3}, EngineTesting::DisposePrevious, -1, 20},
            // Black in the other corner over what the last frame left.
            {3, 0, 1, 1, {0}, EngineTesting::DisposeNone, -1, 1},
        });
    GifFrames gif;
    std::string error;
    ASSERT_TRUE(GifDecoder::Decode(bytes, gif, error)) << error;
    ASSERT_EQ(gif.frames.size(), 4u);
    EXPECT_EQ(Picture(gif, 0), "rrrr/rrrr/rrrr/");
    EXPECT_EQ(Picture(gif, 1), "rrrr/rgrr/rggr/");
    EXPECT_EQ(Picture(gif, 2), "brrr/r..r/r..r/");
    EXPECT_EQ(Picture(gif, 3), "rrrk/r..r/r..r/");
    // Delays of 0 and 0.01 s stand for 0.1 s.
    EXPECT_DOUBLE_EQ(gif.frames[0].seconds, 0.05);
    EXPECT_DOUBLE_EQ(gif.frames[1].seconds, 0.1);
    EXPECT_DOUBLE_EQ(gif.frames[2].seconds, 0.2);
    EXPECT_DOUBLE_EQ(gif.frames[3].seconds, 0.1);
}

TEST(GifDecoderTest, InterlacedRowsComeBackInTheirPlaces) {
    const std::vector<uint8_t> rows = {1, 2, 3, 0, 1, 2, 3, 0, 1};
    GifFrames gif;
    std::string error;
    ASSERT_TRUE(GifDecoder::Decode(WriteGif(1, 9, {{0, 0, 1, 9, rows, 0, -1, 0, true}}), gif, error)) << error;
    EXPECT_EQ(Picture(gif, 0), "r/g/b/k/r/g/b/k/r/");
}

TEST(GifDecoderTest, WhatCannotBeShownIsRefusedWithItsReason) {
    std::vector<uint8_t> cut = WriteGif(2, 1, {{0, 0, 2, 1, {1, 2}}, {0, 0, 2, 1, {3, 3}}});
    // A file cut off inside its second frame.
    std::vector<uint8_t> damaged(cut.begin(), cut.end() - 6);
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        std::string reason;
    };
    const std::vector<Case> cases = {
        {"not a GIF", {'P', 'N', 'G', 0, 1, 2}, "not a GIF"},
        {"nothing", {}, "not a GIF"},
        {"a canvas too large to hold", WriteGif(5000, 2, {{0, 0, 1, 1, {1}}}), "a GIF of 5000 x 2 pixels"},
        {"a frame cut off", damaged, "a damaged GIF"},
        {"no frame", WriteGif(2, 2, {}), "a GIF without frames"},
        {"too many frames", WriteGif(1, 1, std::vector<GifFrameSpec>(GifDecoder::maxFrames + 1, {0, 0, 1, 1, {1}})),
         "a GIF with too many frames to hold"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GifFrames gif;
        std::string error;
        EXPECT_FALSE(GifDecoder::Decode(c.bytes, gif, error));
        EXPECT_EQ(error.rfind(c.reason, 0), 0u) << error;
        EXPECT_TRUE(gif.frames.empty());
    }
    // Cut off right after its last frame, it still shows what it holds.
    GifFrames gif;
    std::string error;
    std::vector<uint8_t> noTrailer(cut.begin(), cut.end() - 1);
    ASSERT_TRUE(GifDecoder::Decode(noTrailer, gif, error)) << error;
    EXPECT_EQ(gif.frames.size(), 2u);
}

} // namespace GifDecoderTests
