/*
 * Exercises four small helpers: a text hash, a clipboard, a picture loader and the default action
 * of a search behaviour. The tests share no state. The clipboard test starts a runtime of its own,
 * and the picture test writes a real PNG to a temporary folder and reads it back.
 */
#include "engine/object/GameObject.h"
#include "tests/support/TestRuntime.h"
#include "utilities/behaviours/CustomSearchBehaviourAbstract.h"
#include "utilities/misc/Clipboard.h"
#include "utilities/misc/Hash.h"
#include "utilities/misc/ImageFileLoader.h"

#include <cstdint>
#include <fstream>
#include <gtest/gtest.h>
#include <stb_image_write.h>
#include <string>
#include <vector>

namespace {

using namespace Common::Utils;

// The last literal is split after \xB3 because a hex escape swallows every hex digit behind it,
// and "b" is one.
TEST(HashTest, CalculateMD5HashOfAsciiAndOfTextOutsideAscii) {
    const struct {
        const char* input;
        const char* digest;
    } cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"The quick brown fox jumps over the lazy dog", "9e107d9d372bb6826bd81d3542a419d6"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Hash::CalculateMD5Hash(c.input), c.digest) << c.input;
    }
    // Each character outside ASCII (two, three or four bytes of UTF-8) counts as one "?".
    EXPECT_EQ(Hash::CalculateMD5Hash("a\xC3\xB3"
                                     "b\xE2\x82\xAC\xF0\x9F\x98\x80"),
              Hash::CalculateMD5Hash("a?b??"));
}

TEST(ClipboardTest, KeepsTheLastTextWrittenAndStartsEmpty) {
    Testing::TestRuntime test;
    EXPECT_FALSE(Clipboard::clipBoard().has_value());
    Clipboard::SetClipBoard("copied");
    Clipboard::SetClipBoard("copied again");
    EXPECT_EQ(Clipboard::clipBoard(), "copied again");
    // An empty text still counts as written: the result holds "" rather than going back to no
    // value.
    Clipboard::SetClipBoard("");
    EXPECT_EQ(Clipboard::clipBoard(), "");
}

TEST(ImageFileLoaderTest, LoadsPicturesAndGivesNothingForMissingOrBrokenFiles) {
    Testing::TempFolder folder;
    // Six RGBA pixels, three wide and two high. Some have low or zero alpha, so a loader that
    // dropped or premultiplied alpha would not return the same bytes.
    const std::vector<uint8_t> pixels = {255, 0, 0, 255, 0, 255, 0, 128, 0, 0, 255, 255,
                                         9,   8, 7, 6,   0, 0,   0, 0,   1, 2, 3,   4};
    const std::string picture = (folder.path() / "picture.png").string();
    // The last argument is the row length in bytes, 3 pixels * 4 channels = 12; a result of 0
    // means the write failed.
    ASSERT_NE(stbi_write_png(picture.c_str(), 3, 2, 4, pixels.data(), 3 * 4), 0);

    auto texture = ImageFileLoader::LoadTexture(picture);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->width(), 3);
    EXPECT_EQ(texture->height(), 2);
    EXPECT_EQ(texture->pixels(), pixels);
    auto sprite = ImageFileLoader::LoadNewSprite(picture);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->size().x, 3);
    EXPECT_EQ(sprite->size().y, 2);
    EXPECT_EQ(sprite->pivot.x, 0);
    EXPECT_EQ(sprite->pivot.y, 0);

    const std::string text = (folder.path() / "not-a-picture.png").string();
    // The unnamed stream closes at the end of this statement, so the text is on disk before the
    // loader opens it.
    std::ofstream(text) << "plain text";
    // The third path is the folder itself, which exists but holds no picture data.
    for (const std::string& path : {text, (folder.path() / "missing.png").string(), folder.path().string()}) {
        EXPECT_EQ(ImageFileLoader::LoadTexture(path), nullptr) << path;
        EXPECT_EQ(ImageFileLoader::LoadNewSprite(path), nullptr) << path;
    }
}

// Implements just the search function, so GetLastAction below runs the inherited default.
class NameSearch : public Common::Behaviours::CustomSearchBehaviourAbstractPure {
public:
    Common::Behaviours::CustomSearchFunction GetFunction() override {
        return Common::Behaviours::CustomSearchFunction::FromLambda(
            [](Engine::GameObject*, const std::string&) {});
    }
};

TEST(CustomSearchTest, DefaultLastActionIsOneSharedActionThatDoesNothing) {
    NameSearch first;
    NameSearch second;
    auto action = first.GetLastAction();
    ASSERT_TRUE(action);
    action();
    EXPECT_TRUE(action == second.GetLastAction());
    EXPECT_TRUE(first.GetLastAction() == second.GetLastAction());
}

} // namespace
