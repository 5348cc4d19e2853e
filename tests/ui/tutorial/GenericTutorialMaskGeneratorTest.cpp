#include "engine/resources/Asset.h"
#include "tests/support/TestRuntime.h"
#include "ui/tutorial/GenericTutorialMaskGenerator.h"

#include <gtest/gtest.h>

#include <vector>

// The mask's texture: a quarter of the screen with at least 384 pixels on its short side, dark
// around a clear target whose edge eases out over a tenth of its short side, or a circle over its
// larger side; a stretched pixel for the whole-screen shapes.
namespace GenericTutorialMaskGeneratorTests {

using Shape = GenericTutorial::Shape;

std::unique_ptr<Testing::TestRuntime> Screen(int width, int height) {
    Engine::RuntimeConfig config;
    config.persistentPreferences = false;
    config.device.screenWidth = width;
    config.device.screenHeight = height;
    return std::make_unique<Testing::TestRuntime>(config);
}

// The alpha of the mask pixel (x, y), counted from the bottom-left corner.
int Alpha(const Engine::Texture2D& texture, int x, int y) {
    return texture.pixels()[(static_cast<size_t>(texture.height() - 1 - y) * texture.width() + x) * 4 + 3];
}

TEST(GenericTutorialMaskGeneratorTest, TheMaskIsAQuarterOfTheScreenAtLeast384PixelsHigh) {
    struct Case {
        int width, height;
        float multiplier;
        int maskWidth, maskHeight;
    };
    for (const Case& c : {Case{1280, 720, 384.0f / 180, 682, 384}, Case{800, 480, 384.0f / 120, 640, 384},
                          Case{1920, 1080, 384.0f / 270, 682, 384}, Case{3200, 1800, 1, 800, 450}}) {
        auto test = Screen(c.width, c.height);
        const Engine::Vector2 size = GenericTutorialMaskGenerator::maskSize();
        EXPECT_FLOAT_EQ(GenericTutorialMaskGenerator::multiplier(), c.multiplier) << c.width;
        EXPECT_EQ(static_cast<int>(size.x), c.maskWidth) << c.width;
        EXPECT_EQ(static_cast<int>(size.y), c.maskHeight) << c.width;
    }
}

TEST(GenericTutorialMaskGeneratorTest, ARectangleIsClearBeyondASoftBorderATenthOfItsShortSideDeep) {
    // Multiplier 1: a target of 1600 x 400 screen pixels is 400 x 100 mask pixels.
    auto test = Screen(3200, 1800);
    const Engine::Color dark(0, 0, 0, 0.7f);
    const auto pieces = GenericTutorialMaskGenerator::CreateMask({400, 400, 1600, 400}, Shape::RECT, dark, nullptr);
    ASSERT_EQ(pieces.size(), 1u);
    const Engine::Texture2D& mask = *pieces[0].First->texture();
    ASSERT_EQ(mask.width(), 800);
    EXPECT_EQ(pieces[0].Second.size(), Engine::Vector2(800, 450));
    // The target spans x 100..500, y 100..200 in mask pixels.
    EXPECT_EQ(Alpha(mask, 50, 150), 179);  // outside
    EXPECT_EQ(Alpha(mask, 100, 150), 179); // on the edge
    EXPECT_GT(Alpha(mask, 103, 150), 0);   // in the border
    EXPECT_LT(Alpha(mask, 103, 150), 179);
    EXPECT_EQ(Alpha(mask, 110, 150), 0); // a tenth of 100 in
    EXPECT_EQ(Alpha(mask, 300, 150), 0);
    EXPECT_EQ(Alpha(mask, 300, 198), Alpha(mask, 102, 150));
}

TEST(GenericTutorialMaskGeneratorTest, ACircleTakesTheLargerSideAsItsDiameter) {
    auto test = Screen(3200, 1800);
    const auto pieces =
        GenericTutorialMaskGenerator::CreateMask({400, 400, 1600, 400}, Shape::CIRCLE, Engine::Color(0, 0, 0, 0.7f), nullptr);
    const Engine::Texture2D& mask = *pieces[0].First->texture();
    // Centre (300, 150), radius 200: clear across the whole width, dark beyond it.
    EXPECT_EQ(Alpha(mask, 300, 150), 0);
    EXPECT_LT(Alpha(mask, 490, 150), 179);
    EXPECT_EQ(Alpha(mask, 510, 150), 179);
    EXPECT_LT(Alpha(mask, 300, 340), 179);
}

TEST(GenericTutorialMaskGeneratorTest, WholeScreenShapesAreOnePixelStretched) {
    auto test = Screen(1280, 720);
    const Engine::Color dark(0, 0, 0, 0.7f);
    const auto darkPieces = GenericTutorialMaskGenerator::CreateMask({}, Shape::WHOLE_SCREEN_DARK, dark, nullptr);
    const auto brightPieces = GenericTutorialMaskGenerator::CreateMask({}, Shape::WHOLE_SCREEN_BRIGHT, dark, nullptr);
    ASSERT_EQ(darkPieces.size(), 1u);
    ASSERT_EQ(brightPieces.size(), 1u);
    EXPECT_EQ(darkPieces[0].First->texture()->width(), 1);
    EXPECT_EQ(darkPieces[0].First->texture()->pixels()[3], 179);
    EXPECT_EQ(brightPieces[0].First->texture()->pixels()[3], 0);
    // The same pixels again for the rest of the run.
    EXPECT_EQ(GenericTutorialMaskGenerator::CreateMask({}, Shape::WHOLE_SCREEN_DARK, dark, nullptr)[0].First,
              darkPieces[0].First);
}

} // namespace GenericTutorialMaskGeneratorTests
