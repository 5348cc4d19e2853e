/*
 * Builds icons through the icon creator and checks the resulting objects on a 1280 by 1024 screen.
 * The fixture sets up the controllers and gives the controller a container picture, then Create
 * makes an icon and lets one frame pass. Tests reach the icon's parts by name, send touches and
 * advance frames to see movement, delayed taps and picture loading. Settings the icon takes from
 * the controller are put in place before Create. The last test stands alone and checks how a click
 * address is rewritten.
 */
#include "ads/crosspromo/CrosspromoController.h"
#include "ads/crosspromo/RunningCrosspromoInstance.h"
#include "ads/crosspromo/icons/CrosspromoIconCreator.h"
#include "ads/crosspromo/icons/CrosspromoIconDragger.h"
#include "engine/input/InputSystem.h"
#include "engine/object/GameObject.h"
#include "engine/resources/Asset.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextEffects.h"
#include "tests/ads/crosspromo/support/CrosspromoTesting.h"
#include "utilities/extensions/TransformExtensions.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// One icon on the screen: sized and fitted, dressed by the container layout, dragged and sprung
// back, tapped; and built not at all, or removed, when what it needs is missing.
namespace CrosspromoIconTests {

using namespace Common::Managers;
using CrosspromoTesting::FakePromotion;

// Encodes a PNG and decodes it again, so the sprite has a real texture of the given size.
std::shared_ptr<Engine::Sprite> Picture(int width, int height) {
    const std::string png = CrosspromoTesting::Png(width, height);
    return std::make_shared<Engine::Sprite>(
        "picture", Engine::Texture2D::Decode("picture", std::vector<uint8_t>(png.begin(), png.end())));
}

// Searches the whole tree below the icon and gives null when no part has that name.
Engine::GameObject* Part(Engine::GameObject* icon, const char* name) {
    Engine::Transform* found = Common::Utils::TransformExtensions::FindChildRecursively(icon->transform(), name);
    return found ? &found->GetGameObject() : nullptr;
}

class CrosspromoIconTest : public ::testing::Test {
protected:
    CrosspromoIconTest() {
        run.SetUpControllers();
        // An icon is not built without a container picture, so the fixture provides one; the test
        // for the missing picture takes it away again.
        CrosspromoController::get()->containerSprite = Picture(512, 512);
    }
    // The caller must keep the returned creator, as the icon is reached through its spawnedIconGO.
    // The frame that is run lets sizes and positions settle before they are read. A non-empty
    // gifUrl asks for an animated icon.
    std::unique_ptr<CrosspromoIconCreator> Create(Engine::Vector2 at, const std::string& gifUrl = "") {
        auto creator = std::make_unique<CrosspromoIconCreator>(
            run.canvas, at, "SEE OTHER GAMES", Picture(8, 8)->texture(), [this] { ++taps; }, false, [] {}, 0, gifUrl);
        run.Frames(1);
        return creator;
    }
    // Reads the lower anchor as the icon's place on the screen, as a share of its width and
    // height. It needs an icon that was really built.
    static Engine::Vector2 Anchor(const CrosspromoIconCreator& icon) {
        return Engine::GetRectTransform(icon.spawnedIconGO.Get())->anchorMin();
    }

    CrosspromoTesting::CrosspromoRuntime run;
    int taps = 0;
};

TEST_F(CrosspromoIconTest, AnIconTakesItsShareOfTheScreenAndIsMovedInUntilItFits) {
    auto middle = Create({0.5f, 0.5f});
    Engine::RectTransform* rect = Engine::GetRectTransform(middle->spawnedIconGO.Get());
    // 17 % of the larger side, 1280 pixels.
    EXPECT_NEAR(rect->WorldBounds().width, 217.6f, 0.01f);
    EXPECT_NEAR(rect->WorldBounds().height, 217.6f, 0.01f);
    EXPECT_EQ(Anchor(*middle), Engine::Vector2(0.5f, 0.5f));
    // Its right edge past the screen's: moved left in steps of 0.01.
    auto edge = Create({0.98f, 0.5f});
    // Half the icon is 108.8 pixels. At 0.92 the right edge is 1177.6 + 108.8 = 1286.4, still past
    // 1280; at 0.91 it is 1273.6, so seven steps from 0.98 are needed.
    EXPECT_NEAR(Anchor(*edge).x, 0.91f, 1e-4f);
    EXPECT_LT(Engine::GetRectTransform(edge->spawnedIconGO.Get())->WorldBounds().xMax(), 1280);
    // It stays drawn above what the canvas gets later.
    Engine::CreateUIObject("Later", run.canvas->gameObject());
    // The new object is added as the last child and would cover the icon; within this frame the
    // icon moves itself back to the end.
    run.Frames(1);
    EXPECT_EQ(run.canvas->transform().GetChild(run.canvas->transform().childCount() - 1),
              &edge->spawnedIconGO.Get()->transform());
}

TEST_F(CrosspromoIconTest, TheContainerLayoutDressesTheBubbleAndTheHeader) {
    CrosspromoController* single = CrosspromoController::get();
    // These values differ from one another so that each can be recognised in the part it ends up
    // in.
    single->containerSetup.useCurve = false;
    single->containerSetup.textyPos = 40;
    single->containerSetup.animatorZrotation = 90;
    single->containerSetup.letterSpacing = 7;
    auto icon = Create({0.5f, 0.5f});
    Engine::GameObject* root = icon->spawnedIconGO.Get();
    EXPECT_EQ(Part(root, "Bubble")->transform().localScale(), Engine::Vector3(0.5f, 0.5f, 1));
    EXPECT_EQ(Part(root, "Bubble")->GetComponent<Engine::Image>()->sprite, single->containerSprite);
    // The controller has no background picture here, so the part is there but its image is
    // switched off.
    EXPECT_FALSE(Part(root, "Background")->GetComponent<Engine::Image>()->IsEnabled());
    Engine::GameObject* header = Part(root, "Header");
    // The header given to Create is one line; the icon breaks it in two before the last word.
    EXPECT_EQ(header->GetComponent<Engine::Text>()->text, "SEE OTHER\nGAMES");
    EXPECT_FALSE(header->GetComponent<Engine::CurvedText>()->IsEnabled());
    EXPECT_FLOAT_EQ(header->GetComponent<Engine::LetterSpacing>()->spacing, 7);
    EXPECT_FLOAT_EQ(Engine::GetRectTransform(header)->anchoredPosition().y, 40);
    EXPECT_NEAR(Part(root, "Animator")->transform().localEulerAngles().z, 90, 1e-3f);
}

TEST_F(CrosspromoIconTest, ADragFollowsTheFingerAndSpringsBackASecondAfterTheRelease) {
    auto icon = Create({0.5f, 0.5f});
    Engine::InputSystem& input = Engine::InputSystem::Get();
    const int finger = input.BeginTouch({660, 520});
    run.Frames(1);
    // The target is 896 / 1280 = 0.7 across and 768 / 1024 = 0.75 up. The finger went down 20
    // pixels right of the centre, about 0.016 of the width; keeping that distance would miss 0.7
    // by more than the tolerance, so the icon's centre goes to the finger itself.
    input.MoveTouch(finger, {896, 768});
    run.Frames(60);
    EXPECT_NEAR(Anchor(*icon).x, 0.7f, 0.01f);
    EXPECT_NEAR(Anchor(*icon).y, 0.75f, 0.01f);
    input.EndTouch(finger, {896, 768});
    // Fifty frames fall short of the second the icon waits, so it is still where it was dropped;
    // sixty more take it past the wait and back to its start.
    run.Frames(50);
    EXPECT_NEAR(Anchor(*icon).x, 0.7f, 0.01f);
    run.Frames(60);
    EXPECT_NEAR(Anchor(*icon).x, 0.5f, 0.01f);
    EXPECT_NEAR(Anchor(*icon).y, 0.5f, 0.01f);
    // A drag is no tap.
    run.Frames(60);
    // The extra frames before this cover the half-second delay of a tap, so a tap wrongly counted
    // would have shown up by now.
    EXPECT_EQ(taps, 0);
}

TEST_F(CrosspromoIconTest, ATapCallsTheActionHalfASecondLater) {
    auto icon = Create({0.5f, 0.5f});
    run.Press({640, 512}, 0.1);
    // The action is due after about 30 frames: 27 are too few, and 5 more make 32.
    run.Frames(27);
    EXPECT_EQ(taps, 0);
    run.Frames(5);
    EXPECT_EQ(taps, 1);
    // Held longer than a quarter of a second, a press is a drag.
    run.Press({640, 512}, 0.4);
    run.Frames(60);
    // The count stays at 1 from the first press, even after a full second of waiting.
    EXPECT_EQ(taps, 1);
}

TEST_F(CrosspromoIconTest, WithoutAContainerPictureNoIconIsBuilt) {
    CrosspromoController::get()->containerSprite.reset();
    Testing::LogCapture log;
    // The creator is still returned, but it holds no icon, so a caller has to check spawnedIconGO
    // before using it.
    auto icon = Create({0.5f, 0.5f});
    EXPECT_EQ(icon->spawnedIconGO.Get(), nullptr);
    EXPECT_TRUE(run.Icons().empty());
    EXPECT_EQ(log.Texts(Engine::LogLevel::Warning),
              std::vector<std::string>{"Crosspromo: no container picture yet, the icon is not shown"});
}

TEST_F(CrosspromoIconTest, AnAnimatedPictureThatCannotBeShownRemovesItsIconWithOneWarning) {
    Testing::LogCapture log;
    auto icon = Create({0.5f, 0.5f}, FakePromotion::PictureUrl("bad.gif"));
    // The icon is built first and removed only after the download proves not to be a GIF, so the
    // test waits for the list to become empty.
    ASSERT_TRUE(run.Until([&] { return run.Icons().empty(); }));
    const auto warnings = log.Texts(Engine::LogLevel::Warning);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0].rfind("ERROR DECODING CROSSPROMO GIF! http://pictures.test/bad.gif: not a GIF", 0), 0u)
        << warnings[0];
    // A good one shows its frames once they are decoded, keeping a copy in the data folder.
    auto good = Create({0.5f, 0.5f}, FakePromotion::PictureUrl("anim.gif"));
    // While the frames are still being fetched and decoded the icon exists with its animator part
    // inactive, so nothing half loaded is seen.
    EXPECT_FALSE(Part(good->spawnedIconGO.Get(), "Animator")->activeSelf());
    ASSERT_TRUE(run.Until([&] { return Part(good->spawnedIconGO.Get(), "GifIcon")->activeSelf(); }));
    EXPECT_TRUE(Part(good->spawnedIconGO.Get(), "Animator")->activeSelf());
    // The copy takes its name from the last part of the address.
    EXPECT_TRUE(std::filesystem::exists(run.data.path() / "Crosspromo" / "Gifs" / "anim.gif"));
}

TEST(RunningCrosspromoInstanceTest, TheClickPageIsOpenedAsAnHttpsAddress) {
    const std::vector<std::pair<std::string, std::string>> pages = {
        {"games.example.org/a", "https://games.example.org/a"},
        {"http://games.example.org/a", "https://games.example.org/a"},
        {"https://games.example.org/a", "https://games.example.org/a"},
        {"https://games.example.org/?next=http://x", "https://games.example.org/?next=http://x"},
        {"javascript:void", "https://javascript:void"},
    };
    for (const auto& [page, opened] : pages) {
        EXPECT_EQ(RunningCrosspromoInstance::SecureAddress(page), opened) << page;
    }
}

} // namespace CrosspromoIconTests
