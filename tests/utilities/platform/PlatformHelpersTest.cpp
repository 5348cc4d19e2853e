/*
 * Runs the platform clipboard and picture loader through their basic cases. The clipboard goes
 * from no value through two writes to an empty text; the loader gets a freshly written PNG, then
 * paths that must yield nullptr.
 */
#include "tests/support/TestRuntime.h"
#include "utilities/platform/Clipboard.h"
#include "utilities/platform/ImageFileLoader.h"

#include <cstdint>
#include <fstream>
#include <gtest/gtest.h>
#include <stb_image_write.h>
#include <string>
#include <vector>

namespace {

using namespace Common::Utils;

TEST(ClipboardTest, KeepsTheLastTextWrittenAndStartsEmpty) {
    Testing::TestRuntime test;
    EXPECT_FALSE(Clipboard::clipBoard().has_value());
    Clipboard::SetClipBoard("copied");
    Clipboard::SetClipBoard("copied again");
    EXPECT_EQ(Clipboard::clipBoard(), "copied again");
    // Writing "" differs from never writing: the optional keeps a value.
    Clipboard::SetClipBoard("");
    EXPECT_EQ(Clipboard::clipBoard(), "");
}

TEST(ImageFileLoaderTest, LoadsPicturesAndGivesNothingForMissingOrBrokenFiles) {
    Testing::TempFolder folder;
    const std::vector<uint8_t> pixels = {255, 0, 0, 255, 0, 255, 0, 128, 0, 0, 255, 255,
                                         9,   8, 7, 6,   0, 0,   0, 0,   1, 2, 3,   4};
    const std::string picture = (folder.path() / "picture.png").string();
    // The stride is 12 bytes, 3 pixels of 4 channels, with no padding between rows.
    ASSERT_NE(stbi_write_png(picture.c_str(), 3, 2, 4, pixels.data(), 3 * 4), 0);

    auto texture = ImageFileLoader::LoadTexture(picture);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->width(), 3);
    EXPECT_EQ(texture->height(), 2);
    EXPECT_EQ(texture->pixels(), pixels);
    // Both optional arguments are given here, so the checks below show that they reach the sprite;
    // the failing calls further down rely on the defaults.
    auto sprite = ImageFileLoader::LoadNewSprite(picture, 32, Engine::SpriteMeshType::FullRect);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->pixelsPerUnit, 32);
    EXPECT_EQ(sprite->meshType, Engine::SpriteMeshType::FullRect);
    // The size stays in pixels: 3, not 3 / 32 units.
    EXPECT_EQ(sprite->size().x, 3);
    EXPECT_EQ(sprite->size().y, 2);
    EXPECT_EQ(sprite->pivot.x, 0);
    EXPECT_EQ(sprite->pivot.y, 0);

    const std::string text = (folder.path() / "not-a-picture.png").string();
    std::ofstream(text) << "plain text";
    // Covers undecodable content, a path that does not exist and a path that is a folder.
    for (const std::string& path : {text, (folder.path() / "missing.png").string(), folder.path().string()}) {
        EXPECT_EQ(ImageFileLoader::LoadTexture(path), nullptr) << path;
        EXPECT_EQ(ImageFileLoader::LoadNewSprite(path), nullptr) << path;
    }
}

} // namespace
