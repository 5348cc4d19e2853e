/*
 * Plays the recipe manager through whole runs of the game: drawing from each pool, refreshing on
 * an eight hour grid, coming back after a restart and paying out a claim. Start makes a runtime
 * and a new scene over one data folder that outlives both, so a test can end a run and begin
 * another with the same stored preferences and a later clock. What the manager holds in memory is
 * compared with what a separate reader finds in the store file, because a claim has to reach the
 * disk as a whole.
 */
#include "economy/collection/CollectionRecipesManager.h"

#include "core/connection/TimeUtils.h"
#include "core/events/UniversalEventsMagistral.h"
#include "core/events/payloads/EconomyEvents.h"
#include "economy/rewards/ClaimRewardsState.h"
#include "economy/rewards/RewardType.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/prefs/RunPreferences.h"
#include "tests/economy/support/CollectionScene.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestRuntime.h"
#include "utilities/json/JsonReader.h"

#include <chrono>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace CollectionRecipesTests {

using Common::Utils::Json;
using Engine::PlayerPrefs;
using Recipes = CollectionRecipesManager;
using Bus = UEM::UniversalEventsMagistral;

constexpr double Hour = 3600;

// Two pools: one sure recipe asking 3 red chips and 2 green cuts for 40 coins, and a pool of two
// that always gives one of them.
const Json Pools = Json::parse(R"([
    {"recipes": [{"name": "Coins", "chance": 1, "reward": "Soft", "amount": 40,
                  "requirements": [{"crystal": "Red", "gem": "Chip", "count": 3}, {"crystal": "Green", "gem": "Cut", "count": 2}]}]},
    {"recipes": [{"name": "Stones", "chance": 0.5, "reward": "Hard", "amount": 2,
                  "requirements": [{"crystal": "Green", "gem": "Chip", "count": 1}]},
                 {"name": "Chest", "chance": 0.5, "reward": "Chest.Wooden", "amount": 1,
                  "requirements": [{"crystal": "Red", "gem": "Cut", "count": 1}]}]}
])");

// Keeps the order of the active recipes, which the first test expects to follow the order of the
// pools.
std::vector<std::string> Names(const Recipes& recipes) {
    std::vector<std::string> names;
    for (const auto& recipe : recipes.ActiveRecipes()) {
        names.push_back(recipe->Name);
    }
    return names;
}

class CollectionRecipesTest : public ::testing::Test {
protected:
    // A run on the shared data folder, its clock `hoursLater` after the first run's start.
    std::unique_ptr<Testing::TestRuntime> Start(double hoursLater = 0, const Json& pools = Pools) {
        // The runtime goes to the caller, who decides when the run ends. Its preferences live in
        // the shared folder, which is how a later run finds what this one stored.
        auto run = std::make_unique<Testing::TestRuntime>(
            Testing::TestRuntime::Options{.persistentPreferences = true, .dataFolder = data.path()});
        // Set before the scene is built, because the manager settles at its start whether a
        // refresh was missed. Start(36) puts the clock 129600 seconds after the first start.
        run->clock().SetUtc(Engine::ManualClock::DefaultStart() +
                            std::chrono::seconds(static_cast<int64_t>(hoursLater * Hour)));
        // Replaces the scene of an earlier run, so a reference taken from recipes() before a
        // restart is no longer valid afterwards and has to be fetched again.
        scene = std::make_unique<EconomyTesting::CollectionScene>();
        scene->Build(pools);
        run->Frame();
        return run;
    }
    Recipes& recipes() const { return *scene->recipes; }
    // The start of the clock in whole seconds since the epoch, the unit in which refreshDate is
    // kept and stored.
    static double Start0() {
        return static_cast<double>(
            std::chrono::duration_cast<std::chrono::seconds>(Engine::ManualClock::DefaultStart().time_since_epoch()).count());
    }
    // What another connection reads from the store file: what is committed.
    std::string Committed(const std::string& key) const {
        // Opened anew on each call, so a read made after a claim cannot give back something
        // remembered from a read before it.
        Engine::PreferenceStore store(data.path() / Engine::preferenceStoreFileName);
        return store.GetString(key);
    }
    int CommittedInt(const std::string& key) const {
        Engine::PreferenceStore store(data.path() / Engine::preferenceStoreFileName);
        return store.GetInt(key);
    }

    // Declared before the scene, and so outlives it as well as the runs held in the test bodies.
    Testing::TempFolder data;
    std::unique_ptr<EconomyTesting::CollectionScene> scene;
};

TEST_F(CollectionRecipesTest, AFirstStartDrawsARecipeOfEachPoolAndStoresThemWithARefreshEightHoursAhead) {
    auto run = Start();
    const auto names = Names(recipes());
    // Two names are certain: Coins has chance 1, and the chances of the second pool add up to 0.5
    // + 0.5 = 1, so neither pool can come up empty.
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(names[0], "Coins");
    EXPECT_TRUE(names[1] == "Stones" || names[1] == "Chest") << names[1];
    EXPECT_DOUBLE_EQ(recipes().refreshDate, Start0() + 8 * Hour);
    EXPECT_TRUE(recipes().showExclamanationMark);
    // The date is stored as text in whole seconds, here the start plus 28800.
    EXPECT_EQ(Committed(Recipes::refreshDateKey), std::to_string(static_cast<int64_t>(Start0() + 8 * Hour)));
    EXPECT_EQ(Common::Utils::ParseJson(Committed(Recipes::activeRecipesKey))["recipesNames"], Json(names));
    // Start has already run a frame, which may have moved the clock a little since the date was
    // set, hence the tolerance of a second.
    EXPECT_NEAR(recipes().GetTimeToRecipesRefresh(), 8 * Hour, 1);
}

// A refresh due while the game runs comes on time, on the grid of the first; one missed while the
// game was off comes at the next start, once, and the grid goes on from where it was.
TEST_F(CollectionRecipesTest, RecipesRefreshOnTheServerClockWhileRunningAndAcrossARestart) {
    {
        // Held in a block so that this run is over before the next one opens the same data folder.
        auto run = Start();
        const double first = recipes().refreshDate;
        int changes = 0;
        Bus::Instance().RegisterForEvent<Events::RecipesChangedEvent>(
            UEM::EventCallback::FromLambda([&](const UEM::EventContext&) { ++changes; }), Bus::EventLifeTime::All,
            Bus::ListenerLifeTime::Game);
        // Lowered by hand, so that finding it raised below proves the refresh did it and not the
        // first draw.
        recipes().showExclamanationMark = false;
        // Stops at 28740 seconds, a minute short of the refresh at 28800; the 120 seconds that
        // follow carry the run past it.
        run->Run(8 * Hour - 60, 30);
        EXPECT_EQ(changes, 0);
        run->Run(120, 1);
        EXPECT_EQ(changes, 1) << "at the boundary";
        // Counted from the date that fell due and not from the moment the refresh was noticed, so
        // late refreshes do not push the grid along.
        EXPECT_DOUBLE_EQ(recipes().refreshDate, first + 8 * Hour);
        EXPECT_TRUE(recipes().showExclamanationMark);
    }
    // Off from hour 8 to hour 36: the refresh due at hour 16 comes at the start, once, and the
    // next falls on the grid at hour 40.
    auto run = Start(36);
    // The stored date is hour 16. Steps of eight hours give 24 and 32, both already past at hour
    // 36, and then 40, the first one still ahead.
    EXPECT_DOUBLE_EQ(recipes().refreshDate, Start0() + 40 * Hour);
    EXPECT_EQ(Committed(Recipes::refreshDateKey), std::to_string(static_cast<int64_t>(Start0() + 40 * Hour)));
    const auto names = Names(recipes());
    // Restarted before the next refresh: the same recipes come back.
    run.reset();
    // Hour 37 is still before hour 40, so nothing is due and the names have to come from the
    // store.
    auto again = Start(37);
    EXPECT_EQ(Names(recipes()), names);
    EXPECT_DOUBLE_EQ(recipes().refreshDate, Start0() + 40 * Hour);
}

TEST_F(CollectionRecipesTest, AStoredNameNoPoolHoldsOrAnUnreadableStoreDrawsAnew) {
    struct Case {
        std::string names;
        std::string date;
        // The key whose text must be copied aside, or null where the text could be read and only a
        // name in it was unknown.
        const char* keptAside;
    };
    // Five hours ahead, so no refresh is due at the start and a new draw can only come from the
    // unusable names. With a period of eight hours the next date is then 5 + 8 = 13 hours after
    // the start.
    const std::string later = std::to_string(static_cast<int64_t>(Start0() + 5 * Hour));
    const Case cases[] = {
        {R"({"recipesNames": ["Coins", "Gone"]})", later, nullptr},
        {R"({"recipesNames": [}})", later, Recipes::activeRecipesKey},
        {R"({"recipesNames": ["Coins"]})", "soon", Recipes::refreshDateKey},
    };
    for (const Case& c : cases) {
        // A plain runtime instead of Start, because the preferences have to be written after the
        // runtime exists and before the scene reads them.
        Testing::TestRuntime run;
        Testing::LogCapture log;
        PlayerPrefs::SetString(Recipes::activeRecipesKey, c.names);
        PlayerPrefs::SetString(Recipes::refreshDateKey, c.date);
        EconomyTesting::CollectionScene fresh;
        fresh.Build(Pools);
        // Both pools are drawn, so a list with one good name, or with fewer names than pools, does
        // not leave a gap.
        EXPECT_EQ(fresh.recipes->ActiveRecipes().size(), 2u) << c.names;
        // Drawn before the stored time: the next falls a period after it, on its grid; without a
        // stored time, a period from now.
        EXPECT_DOUBLE_EQ(fresh.recipes->refreshDate, Start0() + (c.keptAside == Recipes::refreshDateKey ? 8 : 13) * Hour);
        if (c.keptAside) {
            // The keys are compared as pointers, which works because the cases hold the constants
            // themselves and not copies of their text.
            EXPECT_EQ(PlayerPrefs::GetString(std::string(c.keptAside) + ".unreadable"),
                      c.keptAside == Recipes::refreshDateKey ? c.date : c.names);
            EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, std::string("The stored ") + c.keptAside +
                                                                    " cannot be read"));
        }
    }
}

TEST_F(CollectionRecipesTest, APoolWhoseChancesFallShortGivesNothingAsOftenAsTheyFallShort) {
    const Json half = Json::parse(R"([{"recipes": [
        {"name": "A", "chance": 0.2, "reward": "Soft", "amount": 1, "requirements": []},
        {"name": "B", "chance": 0.3, "reward": "Soft", "amount": 1, "requirements": []}]}])");
    auto run = Start(0, half);
    int none = 0;
    for (int i = 0; i < 400; ++i) {
        // Draws at once without waiting for the date, so 400 draws need no time to pass.
        recipes().ForceRefreshRecipes();
        none += recipes().ActiveRecipes().empty() ? 1 : 0;
    }
    // The chances add up to 0.2 + 0.3 = 0.5, so about 200 of 400 draws give nothing. The standard
    // deviation is the root of 400 * 0.5 * 0.5, which is 10, so the limits lie four deviations
    // away on either side and a chance failure is very rare.
    EXPECT_GT(none, 160);
    EXPECT_LT(none, 240);
}

// A reward kind that notes what the store file holds when it is granted.
class NotingReward : public Rewards::RewardType {
public:
    NotingReward(std::function<void()> note) : Rewards::RewardType("Noting"), note_(std::move(note)) {}
    std::shared_ptr<Engine::Sprite> GetSprite() const override { return nullptr; }
    // The note runs before the base class does its part, so it sees the store as it is when the
    // grant begins.
    void Claim(float amount) override {
        note_();
        RewardType::Claim(amount);
    }

private:
    std::function<void()> note_;
};

TEST_F(CollectionRecipesTest, AClaimSpendsTheGemsAndGrantsTheRewardInOneSaveAndOnlyOnce) {
    auto run = Start();
    // Kept by the test, because a claimed recipe leaves the active list and the second claim below
    // needs the same one again.
    auto coins = recipes().ActiveRecipes().at(0);
    // The recipe asks for 3 red chips and 2 green cuts, so a claim leaves 5 - 3 = 2 and 2 - 2 = 0.
    scene->Collect("Red", "Chip", 5);
    scene->Collect("Green", "Cut", 2);
    scene->gameEnd->RaiseEvent();
    run->Frame();
    // Taken after the match end and a frame, so the gems are already on disk and a difference seen
    // later can only come from the claim.
    const std::string gemsBefore = Committed(CollectionManager::PREF_KEY);
    const std::string recipesBefore = Committed(Recipes::activeRecipesKey);
    // At the grant nothing of the claim is on disk yet.
    bool checked = false;
    auto original = coins->reward->RewardType();
    // The kind put in place checks the disk and then has the replaced kind pay the 40 coins. The
    // claim therefore still changes the real balance, while its event carries the name Noting.
    coins->reward->Init(std::make_shared<NotingReward>([&] {
                            EXPECT_EQ(Committed(CollectionManager::PREF_KEY), gemsBefore);
                            EXPECT_EQ(Committed(Recipes::activeRecipesKey), recipesBefore);
                            checked = true;
                            original->Claim(40);
                        }),
                        40);
    std::vector<std::string> tasks;
    Bus::Instance().RegisterForEvent<Events::CollectorTaskDoneEvent>(
        UEM::EventCallback::FromLambda([&](const UEM::EventContext& context) {
            const auto done = context.Translate<Events::CollectorTaskDoneEvent>();
            tasks.push_back(done->RewardType + " " + std::to_string(done->RewardCount));
        }),
        Bus::EventLifeTime::All, Bus::ListenerLifeTime::Game);

    EXPECT_TRUE(recipes().TryClaimReward(coins, false));
    // Shows that the grant really ran; otherwise the expectations inside the note could be skipped
    // without a failure.
    EXPECT_TRUE(checked);
    // Before the frame ends everything is on disk together: a stop now loses nothing.
    EXPECT_EQ(Common::Utils::ParseJson(Committed(CollectionManager::PREF_KEY))["CollectionList"][0]["Sum"], 2);
    // The coin balance is read from the file with no frame run since the claim, so the claim
    // itself must have saved it.
    EXPECT_EQ(CommittedInt("sc.value"), 40);
    EXPECT_EQ(Common::Utils::ParseJson(Committed(Recipes::activeRecipesKey))["recipesNames"].size(), 1u);
    EXPECT_EQ(scene->Count("Red", "Chip"), 2);
    EXPECT_EQ(scene->Count("Green", "Cut"), 0);
    EXPECT_EQ(tasks, std::vector<std::string>{"Noting 40"});
    EXPECT_EQ(Names(recipes()).size(), 1u) << "left out until the next refresh";
    // The claim only asks for the state that shows the reward; the state machine gets to it during
    // a frame.
    run->Frame();
    EXPECT_TRUE(scene->economy.machine->IsCurrentStateA<States::ClaimRewardsState>()) << "the reward shown";

    // The same recipe again (a second tap, or gems for it twice) claims nothing.
    scene->Collect("Red", "Chip", 3);
    scene->Collect("Green", "Cut", 2);
    scene->gameEnd->RaiseEvent();
    // Starts after the gems are added, so the one warning counted below belongs to the second
    // claim.
    Testing::LogCapture log;
    // The gems would cover the recipe again, with 2 + 3 = 5 red chips and 2 green cuts, so the
    // refusal must come from the recipe being claimed already. Gems, coins and task events all
    // stay as they were.
    recipes().TryClaimReward(coins, false);
    EXPECT_EQ(scene->economy.coins->GetCurrencyAmount(), 40);
    EXPECT_EQ(scene->Count("Red", "Chip"), 5);
    EXPECT_EQ(tasks.size(), 1u);
    EXPECT_EQ(log.Texts(Engine::LogLevel::Warning).size(), 1u);
}

TEST_F(CollectionRecipesTest, ARecipeWhoseGemsAreMissingIsNotClaimed) {
    auto run = Start();
    auto coins = recipes().ActiveRecipes().at(0);
    // Exactly the 3 red chips asked for and no green cuts: the first requirement is met at its
    // limit and the second is not.
    scene->Collect("Red", "Chip", 3);
    scene->gameEnd->RaiseEvent();
    EXPECT_FALSE(recipes().CheckIfRequirementMet(coins->requirements.at(1)));
    EXPECT_TRUE(recipes().CheckIfRequirementMet(coins->requirements.at(0)));
    // The red chips must still be there afterwards, so all requirements have to be checked before
    // gems of any one are spent.
    EXPECT_FALSE(recipes().TryClaimReward(coins, false));
    EXPECT_EQ(scene->Count("Red", "Chip"), 3);
    EXPECT_EQ(Names(recipes()).size(), 2u);
}

} // namespace CollectionRecipesTests
