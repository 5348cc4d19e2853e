/*
 * Drives the rankings tab through its buttons and reads back what its pooled rows, tiles and popup
 * show. Each test starts from the same seeded scores and a game that has already loaded both
 * rankings. A test opens the tab through the menu, waits for the throbber to go, then steps frames
 * until the timed reveals are done. Button clicks are invoked directly, so some effects are
 * checked before any frame has passed and others only after one.
 */
#include "economy/playerinfo/PlayerInfoManager.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/rankings/RankingPlayerInfoElement.h"
#include "services/rankings/RankingRewardInfoElement.h"
#include "services/rankings/RankingRewardsPopup.h"
#include "services/rankings/RankingsManager.h"
#include "services/rankings/ScoringRequirementElement.h"
#include "tests/game/MatchTesting.h"
#include "tests/support/FakeGameServer.h" // PumpUntil
#include "tests/support/LocalGameServer.h"
#include "ui/menu/ArenaSubstate.h"
#include "ui/menu/RankingsSubstate.h"
#include "ui/menu/TabElementButton.h"
#include "ui/widgets/ImageWithTextDisplay.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <memory>
#include <string>
#include <vector>

// The rankings tab of the game's main menu against the real game server on loopback, where three
// other players have scores and nicknames.
namespace {

using MainMenu::RankingsSubstate;
using MatchTesting::Manager;

class RankingsTabTest : public ::testing::Test {
protected:
    // Seeds the server before the game starts, so the rankings it loads already hold the three
    // players. Daily order is Alice 30, Bob 20, Carol 10; global order is Bob 300, Carol 200,
    // Alice 100, so a mix-up of the two rankings shows in the row order.
    void SetUp() override {
        // Three players ahead of this one in the daily ranking, in another order in the global one.
        Player("alice", "Alice", 30, 100);
        // The placeholder and the tags are deliberate input: the rows must show them as plain
        // characters, neither filled in nor taken as markup.
        Player("bob", "{0} <b>Bob</b>", 20, 300);
        Player("carol", "carol", 10, 200);
        // The .invalid domain is reserved and never resolves, so no room server is reached; the
        // rankings need only the game server set on the next line.
        Engine::RuntimeConfig config = MatchTesting::MainSceneMatch::RoomServerConfig("rooms.invalid:7420");
        config.serverUrl = server.BaseUrl();
        // An id that differs from the three seeded ones makes the local player a fourth one
        // without a score.
        config.device.deviceUniqueIdentifier = "me";
        game = std::make_unique<MatchTesting::MainSceneMatch>(std::move(config));
        auto* rankings = Manager::Get<Rankings::RankingsManager>();
        // Waits for both rankings, because the tests switch between them.
        ASSERT_TRUE(Pump([&] { return rankings->DailyRankingInfo() && rankings->GlobalRankingInfo(); }));
    }
    void Player(const std::string& id, const std::string& nickname, int daily, int global) {
        httplib::Client client("127.0.0.1", server.port());
        const httplib::Params player{{"platform", "android"}, {"gamename", "crystalarena"}, {"playerId", id}};
        // Takes the request's own fields by value and adds the identity fields, so the shared set
        // stays unchanged between the three posts.
        auto with = [&](httplib::Params more) {
            more.insert(player.begin(), player.end());
            return more;
        };
        ASSERT_EQ(client.Post("/DailyRanking/AddScore", with({{"score", std::to_string(daily)}}))->status,
                  200);
        ASSERT_EQ(client.Post("/GlobalRanking/AddScore", with({{"score", std::to_string(global)}}))->status,
                  200);
        ASSERT_EQ(client.Post("/Nickname/SetNickname", with({{"nick", nickname}}))->status, 200);
    }
    bool Pump(const std::function<bool()>& done) { return Testing::PumpUntil(game->test, done, 3000, 0.02); }
    MainMenu::MenuState* Menu() const { return game->machine->GetStateInstance<MainMenu::MenuState>(); }
    // The cast gives null when another tab is current. EXPECT is used because GoogleTest's ASSERT
    // macros cannot return from a function that yields a value.
    RankingsSubstate* Open() {
        Menu()->PushState<RankingsSubstate>(true);
        auto* tab = dynamic_cast<RankingsSubstate*>(Menu()->CurrentSubState());
        EXPECT_NE(tab, nullptr);
        return tab;
    }
    // Lists names in pool order, which the tests compare with the ranking order. Unset entries and
    // rows hidden by themselves or by a parent are skipped, so a row not yet revealed is not
    // counted.
    static std::vector<std::string> ShownNames(const MainMenu::RankingsSubstateConnector& view) {
        std::vector<std::string> names;
        for (const auto& bar : view.playerBarsPool) {
            if (bar && bar.Get()->gameObject()->activeInHierarchy()) {
                names.push_back(bar.Get()->playerName.Get()->text);
            }
        }
        return names;
    }
    // A hidden throbber means the loading is over, not that the rows are all visible; callers step
    // more frames before comparing the full list.
    bool Filled(RankingsSubstate* tab) {
        return Pump([&] { return !tab->connector()->throbberObjects[0].Get()->activeSelf(); });
    }

    // Members are destroyed in reverse order, so the game goes down while its server still exists.
    // Keep the server declared first.
    Testing::LocalGameServer server;
    std::unique_ptr<MatchTesting::MainSceneMatch> game;
};

TEST_F(RankingsTabTest, TheDailyRankingFirstItsRowsRevealedOneByOneWithNicknamesAndThePlayersOwnRowBelow) {
    RankingsSubstate* tab = Open();
    auto& view = *tab->connector();
    EXPECT_EQ(view.changeRankingButtonText.Get()->text, "DAILY");
    // Open steps no frame itself, so this sees the tab before the pumping in Filled.
    EXPECT_FALSE(view.seeRewardsButton.Get()->interactable()) << "loading";
    ASSERT_TRUE(Filled(tab));
    EXPECT_TRUE(view.seeRewardsButton.Get()->interactable());
    EXPECT_EQ(ShownNames(view), std::vector<std::string>{"ALICE"}) << "the first row at once";
    // The two steps straddle the 0.2 s interval: after 0.1 s there is still one row, after 0.21 s
    // the second has appeared.
    game->Frame(0.1);
    EXPECT_EQ(ShownNames(view).size(), 1u);
    game->Frame(0.11);
    EXPECT_EQ(ShownNames(view).size(), 2u) << "the next one 0.2 s of real time later";
    game->Frames(30);
    // Nicknames are shown in upper case as the text they are.
    EXPECT_EQ(ShownNames(view), (std::vector<std::string>{"ALICE", "{0} <B>BOB</B>", "CAROL"}));
    EXPECT_EQ(view.playerBarsPool[0].Get()->points.Get()->text, "30");
    EXPECT_EQ(view.playerBarsPool[0].Get()->rank.Get()->text, "1");
    EXPECT_TRUE(view.playerBarsPool[0].Get()->rankImage.Get()->IsEnabled()) << "the first place's medal";
    EXPECT_TRUE(view.playerBarsPool[0].Get()->trophyHolder.Get()->activeSelf());
    // Bob's daily row carries his global score as trophies: 300, beside the 20 daily points that
    // rank him second.
    EXPECT_EQ(view.playerBarsPool[1].Get()->trophies.Get()->text, "300");

    // This player has no daily points and is not among the rows: its own row shows below.
    ASSERT_TRUE(Pump([&] { return view.myInfoElementObject.Get()->activeSelf(); }));
    const auto* mine = view.myInfoElement.Get();
    EXPECT_EQ(mine->playerName.Get()->text, Manager::Get<PlayerInfoManager>()->PlayerNickname());
    // Three players have daily points and this one has none, so it comes fourth.
    EXPECT_EQ(mine->rank.Get()->text, "4");
    EXPECT_TRUE(mine->isMeObject.Get()->activeSelf());

    // The daily rules: points with their sign, each tile explaining itself for 2.5 s.
    auto* tile = view.scoringRequirementsPool[0].Get();
    ASSERT_TRUE(tile->gameObject()->activeSelf());
    EXPECT_EQ(tile->text.Get()->text, "+10");
    EXPECT_EQ(tile->additionalInfo.Get()->text, "Meadow");
    EXPECT_FALSE(tile->cup.Get()->activeSelf());
    tile->button.Get()->onClick.Invoke();
    game->Frame();
    EXPECT_EQ(game->Toast(), "PLAY ON THIS ARENA TO EARN POINTS!");
    // The two runs straddle the 2.5 s of the toast: it is still there after 2.3 s and gone after
    // 2.7 s.
    game->Run(2.3);
    EXPECT_FALSE(game->Toast().empty());
    game->Run(0.4);
    EXPECT_TRUE(game->Toast().empty());
    // Searching backwards from position 0 matches only at the start, so this checks the prefix and
    // leaves the changing remaining time open.
    EXPECT_EQ(view.timeLeftText.Get()->text.rfind("ENDS IN: ", 0), 0u) << view.timeLeftText.Get()->text;
}

TEST_F(RankingsTabTest, TheToggleShowsTheGlobalRankingWithTrophiesAndBackTheDailyOne) {
    RankingsSubstate* tab = Open();
    auto& view = *tab->connector();
    ASSERT_TRUE(Filled(tab));
    view.changeRankingButton.Get()->onClick.Invoke();
    // The label changes within the click, before the rows of the other ranking are awaited.
    EXPECT_EQ(view.changeRankingButtonText.Get()->text, "GLOBAL");
    ASSERT_TRUE(Filled(tab));
    game->Frames(30);
    EXPECT_EQ(ShownNames(view), (std::vector<std::string>{"{0} <B>BOB</B>", "CAROL", "ALICE"}));
    EXPECT_EQ(view.playerBarsPool[0].Get()->points.Get()->text, "300");
    // In the global ranking the points are the trophies, so the cup sits beside the points and the
    // separate trophy holder is hidden.
    EXPECT_TRUE(view.playerBarsPool[0].Get()->pointsCupIcon.Get()->activeSelf());
    EXPECT_FALSE(view.playerBarsPool[0].Get()->trophyHolder.Get()->activeSelf());
    EXPECT_TRUE(view.scoringRequirementsPool[0].Get()->cup.Get()->activeSelf());
    EXPECT_FALSE(view.scoringRequirementsPool[1].Get()->gameObject()->activeSelf()) << "one global rule";

    view.changeRankingButton.Get()->onClick.Invoke();
    EXPECT_EQ(view.changeRankingButtonText.Get()->text, "DAILY");
    ASSERT_TRUE(Filled(tab));
    game->Frames(30);
    EXPECT_EQ(ShownNames(view).front(), "ALICE");
}

// The daily tiers of the server: single places with their medals, then ranges; each row's rewards
// appear one after another.
TEST_F(RankingsTabTest, TheRewardTiersPopupListsTheShownRankingsTiersWithTheirRewards) {
    RankingsSubstate* tab = Open();
    auto& view = *tab->connector();
    ASSERT_TRUE(Filled(tab));
    view.seeRewardsButton.Get()->onClick.Invoke();
    auto* popup = view.rewardsPopup.Get();
    EXPECT_TRUE(popup->gameObject()->activeSelf());
    // Gives the rewards that appear one after another time to show before the slots are read.
    game->Run(2);
    ASSERT_EQ(popup->instantiatedRewards.size(), 5u);
    auto row = [&](size_t i) {
        return popup->instantiatedRewards[i].Get()->GetComponent<Rankings::RankingRewardInfoElement>();
    };
    EXPECT_EQ(row(0)->ranksRange.Get()->text, "1.");
    EXPECT_TRUE(row(0)->rankImage.Get()->IsEnabled());
    // Indexes count from zero: the first three rows are places 1 to 3, so index 3 holds the first
    // range.
    EXPECT_EQ(row(3)->ranksRange.Get()->text, "4-10");
    EXPECT_FALSE(row(3)->rankImage.Get()->IsEnabled()) << "no medal past the third place";
    // The first place's bundle: 50 gems, a golden chest and 1,000 coins, one slot each.
    EXPECT_EQ(row(0)->rewards[0].Get()->text.Get()->text, "50");
    EXPECT_TRUE(row(0)->rewards[1].Get()->gameObject()->activeSelf());
    EXPECT_EQ(row(0)->rewards[2].Get()->text.Get()->text, "1000");
    // The bundle fills three slots, so the fourth must stay hidden.
    EXPECT_FALSE(row(0)->rewards[3].Get()->gameObject()->activeSelf());

    popup->returnButtons[0].Get()->onClick.Invoke();
    EXPECT_FALSE(popup->gameObject()->activeSelf());
    EXPECT_TRUE(popup->instantiatedRewards.empty());
    // The list is empty as soon as the popup closes, but the row objects under the holder are
    // counted only after a frame has passed.
    game->Frame();
    EXPECT_EQ(popup->rewardHolders[0].Get()->childCount(), 0);
}

TEST_F(RankingsTabTest, TheMarkShowsOnTheTabsButtonUntilTheTabIsOpened) {
    // Takes the tab's instance without opening it, since opening is what clears the mark.
    RankingsSubstate* tab = game->machine->GetStateInstance<RankingsSubstate>();
    ASSERT_NE(tab, nullptr);
    tab->SetExclamationMarkVisible();
    game->Frame();
    size_t index = 0;
    // The menu's buttons and substates share their order, so the tab's position gives its button.
    // The loop relies on the tab being among the substates.
    while (Menu()->SubStates()[index].Get() != tab) {
        ++index;
    }
    auto* button = Menu()->connector()->Buttons.at(index).Get();
    EXPECT_TRUE(button->ExclamationMark.Get()->activeSelf());
    Open();
    game->Frame();
    EXPECT_FALSE(button->ExclamationMark.Get()->activeSelf());
}

} // namespace
