/*
 * Checks colour packing and blending against fixed values.
 */
#include "engine/math/Color.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(ColorTest, ToAbgrPacksClampedRoundedChannels) {
    struct Case {
        Color color;
        uint32_t packed;
    };
    // Alpha lands in the top byte and red in the lowest: 0.2 * 255 = 51 gives the final 0x33, and
    // 0.5 * 255 = 127.5 rounds up to 0x80. The 2 and -1 saturate to 0xFF and 0x00.
    for (Case c : {Case{Color::red(), 0xFF0000FFu}, Case{Color::blue(), 0xFFFF0000u},
                   Case{Color::clear(), 0u}, Case{{0, 0, 1, 0.5f}, 0x80FF0000u},
                   Case{{0.2f, 0.4f, 0.6f, 0.8f}, 0xCC996633u}, Case{{2, -1, 0.5f, 1}, 0xFF8000FFu}}) {
        EXPECT_EQ(c.color.ToABGR(), c.packed) << std::hex << c.packed;
    }
}

TEST(ColorTest, LerpClampsT) {
    Color a(0, 0, 0, 0);
    Color b(1, 0.5f, 0.25f, 1);
    EXPECT_EQ(Color::Lerp(a, b, 0.5f), Color(0.5f, 0.25f, 0.125f, 0.5f));
    EXPECT_EQ(Color::Lerp(a, b, 3.0f), b);
    EXPECT_EQ(Color::Lerp(a, b, -3.0f), a);
}

} // namespace
} // namespace Engine
