/*
 * Checks a mixed set of static helpers: colour parsing, time stamps, key making, random picks,
 * object lookup and removal, and PNG loading. Tests that touch the engine create a TestRuntime
 * first, which also supplies the clock and the frame step they control. Log captures are opened
 * just before the calls whose warnings are checked.
 */
#include "utilities/misc/Misc.h"

#include "engine/object/GameObject.h"
#include "tests/support/TestRuntime.h"

#include <chrono>
#include <fstream>
#include <gtest/gtest.h>
#include <stb_image_write.h>
#include <stdexcept>

namespace {

using Common::Utils::Misc;

// Compares channels in the 0 to 1 range with a tolerance of a few float steps, since values such
// as 128 / 255 are rounded.
void ExpectColor(const Engine::Color& c, float r, float g, float b, float a) {
    EXPECT_FLOAT_EQ(c.r, r);
    EXPECT_FLOAT_EQ(c.g, g);
    EXPECT_FLOAT_EQ(c.b, b);
    EXPECT_FLOAT_EQ(c.a, a);
}

TEST(MiscTest, HexToColor) {
    ExpectColor(Misc::HexToColor("#FF0000"), 1, 0, 0, 1);
    // Eight digits carry alpha in the last pair: 80 is 128, so alpha is 128 / 255. With six digits
    // alpha is 1.
    ExpectColor(Misc::HexToColor("00FF0080"), 0, 1, 0, 128 / 255.0f);
    // Fewer than six digits are not read as pairs: three and five digits both give magenta.
    ExpectColor(Misc::HexToColor("#FFF"), 1, 0, 1, 1);
    ExpectColor(Misc::HexToColor("#FFFFF"), 1, 0, 1, 1);
    ExpectColor(Misc::HexToColor("ff80ff7"), 1, 128 / 255.0f, 1, 1); // seven digits: the extra one is ignored
    ExpectColor(Misc::HexToColor(" F0 00F"), 15 / 255.0f, 0, 0, 1);  // pairs " F", "0 ", "00"
    EXPECT_THROW(Misc::HexToColor("GG0000"), std::invalid_argument);
}

TEST(MiscTest, TimeStampsKeyFormsAndPicks) {
    Testing::TestRuntime test;
    // 1900 ms is 1.9 s. The whole-second stamp drops the fraction and gives 1, where rounding
    // would give 2.
    test.clock().SetUtc(std::chrono::system_clock::time_point(std::chrono::milliseconds(1900)));
    EXPECT_EQ(Misc::GetTimeStamp(), 1);
    EXPECT_NEAR(Misc::GetTimeStampDouble(), 1.9, 1e-9);
    std::tm local = Misc::UnixTimeStampToDateTime(0);
    // tm_year counts from 1900. The result is local time, so west of UTC the epoch still falls in
    // 1969.
    EXPECT_TRUE(local.tm_year == 70 || local.tm_year == 69);

    // Letters become lower case, and a run of blanks, here two spaces, becomes a single dot.
    EXPECT_EQ(Misc::CustomNameToKey("Big  Red\tGem"), "big.red.gem");

    Testing::LogCapture log;
    // With nothing to pick, the result is the default value of the element type, plus a warning.
    EXPECT_EQ(Misc::Random(std::vector<int>{}), 0);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "Array is null or empty"));
    EXPECT_EQ(Misc::Random(std::vector<int>{4}), 4);
}

struct Marker : Engine::Component {};

TEST(MiscTest, ObjectsOfTypeAndRemoval) {
    Testing::TestRuntime test;
    Engine::GameObject* root = Engine::GameObject::Create("root");
    root->AddComponent<Marker>();
    Engine::GameObject* hidden = Engine::GameObject::Create("hidden", root);
    hidden->AddComponent<Marker>();
    hidden->SetActive(false);
    Engine::GameObject::Create("child", root)->AddComponent<Marker>();
    // Three objects carry a Marker, but the inactive one is skipped; the root itself counts, so
    // root and child remain.
    EXPECT_EQ(Misc::GetObjectsOfType<Marker>(std::vector<Engine::GameObject*>{root}).size(), 2u);

    // The Ref turns false once its object is gone, which the raw pointer could not show.
    Engine::Ref<Engine::GameObject> ref(root);
    Misc::ContextIndependendDestroy(root);
    EXPECT_TRUE(ref); // removed at the end of the frame
    test.Frame();
    EXPECT_FALSE(ref);
}

TEST(MiscTest, LoadPNG) {
    Testing::TestRuntime test;
    Testing::TempFolder folder;
    const std::vector<uint8_t> pixels = {255, 0, 0, 255, 0, 255, 0, 128, 0,   0,   255, 255,
                                         9,   8, 7, 6,   0, 0,   0, 0,   255, 255, 255, 255};
    const std::string picture = (folder.path() / "picture.png").string();
    ASSERT_NE(stbi_write_png(picture.c_str(), 3, 2, 4, pixels.data(), 3 * 4), 0);
    auto texture = Misc::LoadPNG(picture);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->width(), 3);
    EXPECT_EQ(texture->height(), 2);
    EXPECT_EQ(texture->pixels(), pixels);

    const std::string text = (folder.path() / "not-a-picture.png").string();
    std::ofstream(text) << "plain text";
    texture = Misc::LoadPNG(text);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->width(), 2);
    EXPECT_EQ(texture->height(), 2);
    // An existing file that cannot be decoded gives a blank 2 x 2 texture, 2 * 2 * 4 = 16 zero
    // bytes, while a missing file below gives nullptr.
    EXPECT_EQ(texture->pixels(), std::vector<uint8_t>(16, 0));

    Testing::LogCapture log;
    const std::string missing = (folder.path() / "missing.png").string();
    EXPECT_EQ(Misc::LoadPNG(missing), nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "File don't exist : " + missing));
}

} // namespace
