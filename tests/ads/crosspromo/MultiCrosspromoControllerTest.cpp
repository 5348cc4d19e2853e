/*
 * Drives MultiCrosspromoController against the fake promotion server and checks both the requests
 * it sends and the icons it puts on the canvas. A test sets the campaigns, calls Show with one or
 * more pivots and steps frames until the icons appear. From there a tap, a passed duration or a
 * failing server leads to the next batch. Requests are recorded even when the server fails, so
 * counting "viewBatch" calls shows the pacing.
 */
#include "ads/crosspromo/MultiCrosspromoController.h"
#include "ads/crosspromo/RunningCrosspromoInstance.h"
#include "ads/crosspromo/icons/CrosspromoIconCreator.h"
#include "ads/crosspromo/icons/UIUtils.h"
#include "engine/object/GameObject.h"
#include "engine/resources/Asset.h"
#include "engine/ui/AnimatedGifPlayer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "tests/ads/crosspromo/support/CrosspromoTesting.h"
#include "utilities/extensions/TransformExtensions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

// Several icons from one batch of campaigns: each shown on a free place and reported with its
// banner, a tap reported and its page opened, a campaign replaced after its duration, and failed
// batches paced instead of asked again every frame.
namespace MultiCrosspromoControllerTests {

using namespace Common::Managers;
using CrosspromoTesting::FakePromotion;

// Null when the icon has no such descendant. The search must reach inactive objects too, since a
// test looks up the "Icon" part while it is switched off.
Engine::GameObject* Part(Engine::GameObject* icon, const char* name) {
    Engine::Transform* found = Common::Utils::TransformExtensions::FindChildRecursively(icon->transform(), name);
    return found ? &found->GetGameObject() : nullptr;
}

class MultiCrosspromoControllerTest : public ::testing::Test {
protected:
    MultiCrosspromoControllerTest() { run.SetUpControllers(); }

    // The callbacks count into the fixture, so `shown` and `clicked` add up over every icon of a
    // test.
    void Show(const std::vector<Engine::RectTransform*>& pivots, int amount) {
        multi->TryToShowIcons(
            pivots, false, {"puzzle"}, amount, "SEE OTHER GAMES", [this] { ++shown; }, [this] { ++clicked; }, -1);
    }
    // A set drops repeats: it tells which banners were reported, not how often. Tests that need
    // the number of reports count Requests(method) instead.
    std::set<int64_t> Banners(const std::string& method) const {
        std::set<int64_t> banners;
        for (const auto& call : run.promotion->Requests(method)) {
            banners.insert(call["params"]["bannerId"].get<int64_t>());
        }
        return banners;
    }
    static bool GifReady(Engine::GameObject* icon) {
        auto* player = icon->GetComponent<Engine::AnimatedGifPlayer>();
        return player && player->state() == Engine::AnimatedGifPlayer::State::Ready;
    }

    CrosspromoTesting::CrosspromoRuntime run;
    // Members are initialised in the order of declaration, so the controller is fetched after
    // `run` has built the runtime.
    MultiCrosspromoController* multi = MultiCrosspromoController::get();
    int shown = 0;
    int clicked = 0;
};

TEST_F(MultiCrosspromoControllerTest, ThreePivotsAndAnAmountOfFiveRunThreeIconsOfOneBatch) {
    run.promotion->campaigns = {{"a", 1001, "a.png"}, {"b", 1002, "anim.gif"}, {"c", 1003, "c.png"}, {"d", 1004}};
    const std::vector<Engine::Vector2> places = {{0.2f, 0.3f}, {0.5f, 0.5f}, {0.8f, 0.7f}};
    std::vector<Engine::RectTransform*> pivots;
    for (const auto& place : places) {
        pivots.push_back(run.Pivot(place));
    }
    Show(pivots, 5);
    // The GIF is decoded on another thread and may become ready after its icon is on the canvas,
    // so three icons alone are not enough to wait for.
    ASSERT_TRUE(run.Until([&] {
        auto icons = run.Icons();
        return icons.size() == 3 && std::any_of(icons.begin(), icons.end(), GifReady);
    }));
    const auto batches = run.promotion->Requests("viewBatch");
    ASSERT_EQ(batches.size(), 1u);
    // The batch asks for the smaller of the amount and the number of pivots: 5 wanted and 3 places
    // give n = 3. The server then returns the first three campaigns, so banner 1004 is not shown.
    EXPECT_EQ(batches[0]["params"]["n"], 3);
    EXPECT_EQ(batches[0]["params"]["neededTags"], nlohmann::json::array({"puzzle"}));
    EXPECT_EQ(Banners("show"), (std::set<int64_t>{1001, 1002, 1003}));
    EXPECT_EQ(shown, 3);
    for (size_t i = 0; i < multi->runningInstances.size(); ++i) {
        Engine::GameObject* icon = multi->runningInstances[i]->iconCreator->spawnedIconGO.Get();
        ASSERT_NE(icon, nullptr);
        const Engine::Vector2 at = UIUtils::GetPercentPosOnScreen(*Engine::GetRectTransform(icon));
        // The tolerance of 0.011 is about 14 pixels of the width of 1280 and 11 of the height of
        // 1024. Instance i must stand on pivot i.
        EXPECT_NEAR(at.x, places[i].x, 0.011f);
        EXPECT_NEAR(at.y, places[i].y, 0.011f);
        if (GifReady(icon)) {
            EXPECT_FALSE(Part(icon, "Icon")->activeSelf());
            EXPECT_NE(Part(icon, "GifIcon")->GetComponent<Engine::RawImage>()->texture, nullptr);
        } else {
            EXPECT_NE(Part(icon, "Icon")->GetComponent<Engine::Image>()->sprite, nullptr);
        }
    }
}

TEST_F(MultiCrosspromoControllerTest, ATapReportsItsBannerOpensThePageSecurelyAndReplacesTheCampaign) {
    run.promotion->campaigns = {{"a", 1001, "a.png", "http://games.example.org/a"}};
    Show({run.Pivot({0.5f, 0.5f})}, 1);
    ASSERT_TRUE(run.Until([&] { return run.Icons().size() == 1; }));
    Engine::GameObject* first = run.Icons()[0];
    run.Press({640, 512}, 0.1);
    // With the frame that Press steps after the release, 25 frames or about 0.42 s pass without a
    // page. The next wait allows 10 more, so the page must open by about 0.58 s after the release.
    run.Frames(24);
    EXPECT_TRUE(run.opened.empty());
    ASSERT_TRUE(run.Until([&] { return !run.opened.empty(); }, 10));
    EXPECT_EQ(run.opened, std::vector<std::string>{"https://games.example.org/a"});
    EXPECT_EQ(clicked, 1);
    EXPECT_EQ(Banners("click"), std::set<int64_t>{1001});
    // The size is tested before the first icon is read, because the canvas may be empty between
    // two icons. `first` is only compared, not used. The campaign's default duration is 30 s and
    // this wait ends after 10 s, so it is the tap that brings the replacement.
    ASSERT_TRUE(run.Until([&] { return run.promotion->Requests("viewBatch").size() == 2 && run.Icons().size() == 1 &&
                                       run.Icons()[0] != first; }));
    // The server has one campaign and hands it out again, so the same banner is reported twice.
    EXPECT_EQ(run.promotion->Requests("show").size(), 2u);
}

TEST_F(MultiCrosspromoControllerTest, ACampaignIsReplacedOnceItsDurationHasPassed) {
    run.promotion->campaigns = {{"a", 1001, "a.png", "https://games.example.org/a", 2}};
    Show({run.Pivot({0.5f, 0.5f})}, 1);
    ASSERT_TRUE(run.Until([&] { return run.Icons().size() == 1; }));
    Engine::GameObject* first = run.Icons()[0];
    // 100 frames are about 1.67 s, still short of the 2 s duration. The wait below ends at 220
    // frames, about 3.67 s.
    run.Frames(100);
    EXPECT_EQ(run.promotion->Requests("viewBatch").size(), 1u);
    ASSERT_TRUE(run.Until([&] { return run.Icons().size() == 1 && run.Icons()[0] != first; }, 120));
    EXPECT_EQ(run.promotion->Requests("viewBatch").size(), 2u);
}

TEST_F(MultiCrosspromoControllerTest, FailedBatchesArePacedInsteadOfAskedEveryFrame) {
    run.promotion->campaigns = {{"a", 1001, "a.png", "https://games.example.org/a", 1}};
    Show({run.Pivot({0.5f, 0.5f})}, 1);
    ASSERT_TRUE(run.Until([&] { return run.Icons().size() == 1; }));
    // The campaign is due every frame from now on, and the server fails.
    run.promotion->failing = true;
    // 21 s in all: past the request at 16 s, but before another pause of the doubled length, 16 s,
    // could end at 32 s.
    run.Frames(20 * 60 + 60);
    // Asked at 1 s, then after pauses of 1, 2, 4 and 8 s: at 2, 4, 8 and 16 s.
    EXPECT_EQ(run.promotion->Requests("viewBatch").size(), 1u + 5u);
    // The expired icon is taken away even though no new campaign came to replace it.
    EXPECT_TRUE(run.Icons().empty());
    run.promotion->failing = false;
    // If the pauses go on doubling, the next request is due at 32 s, about 11 s into this wait.
    // The default limit of 600 frames would end too early.
    ASSERT_TRUE(run.Until([&] { return run.Icons().size() == 1; }, 20 * 60));
}

} // namespace MultiCrosspromoControllerTests
