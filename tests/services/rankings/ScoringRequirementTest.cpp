/*
 * Checks how scoring requirements turn game events into points. A requirement or a set of them is
 * bound to a RecordingRanking, events are raised on the shared bus or through an EventPropagator,
 * and the recorded list shows which of them scored and with what value. That value comes from the
 * points map in the model, with the requirement's own default as the fallback. Binding and
 * disposal must pair up, since a bound requirement goes on reacting to events until it is
 * disposed.
 */
#include "core/events/UniversalEventsMagistral.h"
#include "core/events/payloads/EconomyEvents.h"
#include "core/events/payloads/MatchEvents.h"
#include "core/events/registry/DataAssetsManager.h"
#include "core/events/values/EventPropagator.h"
#include "economy/arenas/ArenaUnlockManager.h"
#include "economy/chests/Chest.h"
#include "economy/playerinfo/PlayerInfoManager.h"
#include "economy/playerinfo/PlayerStandingManager.h"
#include "engine/prefs/PreferenceStore.h"
#include "gameplay/content/ArenaConfig.h"
#include "gameplay/content/CrystalType.h"
#include "gameplay/content/Gem.h"
#include "gameplay/content/GemType.h"
#include "services/rankings/ArenaGamePlayedRequirement.h"
#include "services/rankings/ChestOpenedRequirement.h"
#include "services/rankings/GemCollectedRequirement.h"
#include "services/rankings/GlobalArenaScoringRequirement.h"
#include "services/rankings/ScoringRequirements.h"
#include "services/rankings/ScoringRequirementsModule.h"
#include "tests/core/support/ManagersScene.h"
#include "tests/services/rankings/support/RecordingRanking.h"
#include "tests/services/support/ServicesRuntime.h"
#include "tests/support/ModuleModelManager.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using Bus = UEM::UniversalEventsMagistral;
using Common::Managers::ScoringRequirementsModule;
using RankingsTesting::RecordingRanking;

// A model of the points map alone.
using PointsModelManager = Testing::ModuleModelManager<ScoringRequirementsModule>;

// Three arenas (unlocked at 0, 100 and 300 trophies), the player-info service with 120 trophies
// (so arena 1 is the newest unlocked one) and a model holding the points map.
class ScoringRequirementTest : public ::testing::Test {
protected:
    ScoringRequirementTest() {
        // Stored before the managers load, so that the standing starts out with 120 trophies. The
        // trophy rule test computes its expected changes from this number.
        Engine::PlayerPrefs::SetInt(PlayerStandingManager::TrophiesKey, 120);
        CoreTesting::LoadManagers([&](Engine::GameObject* container) {
            model = CoreTesting::AddManager<PointsModelManager>(container);
            CoreTesting::AddManager<DataAssetsManager>(container)->AssetCategories = {
                {ArenaConfig::CategoryName, {{"Meadow", Arena("Meadow")}, {"Desert", Arena("Desert")},
                                             {"Glacier", Arena("Glacier")}}}};
            CoreTesting::AddManager<PlayerStandingManager>(container);
            players = CoreTesting::AddManager<PlayerInfoManager>(container);
            // Pairs of arena index and trophies needed: 120 reaches the 100 of arena 1 but not the
            // 300 of arena 2.
            CoreTesting::AddManager<ArenaUnlockManager>(container)->arenasToUnlock = {{0, 0}, {1, 100}, {2, 300}};
        });
    }
    static std::shared_ptr<ArenaConfig> Arena(const std::string& name) {
        auto arena = std::make_shared<ArenaConfig>(name);
        arena->_Name = name;
        return arena;
    }
    // Puts the map into the module's settings as text and then calls the download hook that reads
    // it. A later call replaces the whole map and does not merge with the earlier one.
    void Points(const std::string& dictionary) {
        auto* points = model->FindModule<ScoringRequirementsModule>();
        points->settings()->SetString(ScoringRequirementsModule::dictionaryKey(), dictionary);
        points->OnModelDownloaded();
    }
    // Mind the order: the arena comes before the tie here, while the event's fields list the tie
    // first.
    static void GameEnded(bool won, int32_t arena, bool tie) {
        Bus::Instance().RaiseEvent<Events::GameEndedEvent>(
            std::make_shared<Events::GameEndedEvent>(
                Events::GameEndedFields{.won = won, .tie = tie, .arenaPlayedIndex = arena}),
            nullptr, Bus::EventLifeTime::OneTime);
    }

    // Declared before the runtime, which takes its path, and therefore also destroyed after it.
    Testing::TempFolder data;
    ServicesTesting::ServicesRuntime runtime{data.path()};
    PointsModelManager* model = nullptr;
    PlayerInfoManager* players = nullptr;
    RecordingRanking ranking;
};

TEST_F(ScoringRequirementTest, ThePointsMapGivesTheScoreValueAndAZeroOrAnAbsentKeyTheDefault) {
    auto requirement = std::make_shared<Rankings::ScoringRequirement>("played");
    requirement->scoringKey = "arena.played";
    requirement->defaultScoreValue = 3;
    EXPECT_EQ(requirement->ScoreValue(), 3);
    Points(R"({"arena.played": 7})");
    EXPECT_EQ(requirement->ScoreValue(), 7);
    Points(R"({"arena.played": 0})");
    // A zero in the map counts as not set, so the map cannot be used to make a requirement worth
    // nothing: the default of 3 applies again.
    EXPECT_EQ(requirement->ScoreValue(), 3);
    Points(R"({"chest.opened": 9})");
    EXPECT_EQ(requirement->ScoreValue(), 3);
}

TEST_F(ScoringRequirementTest, InitialisingTwiceScoresOnceAndADisposedRequirementNoLonger) {
    auto signal = std::make_shared<EventPropagator>("MatchStarted");
    auto onSignal = std::make_shared<Rankings::ScoringRequirement>("started");
    onSignal->listenedEvent = signal;
    onSignal->defaultScoreValue = 2;
    auto chest = std::make_shared<Chests::Chest>("GoldChest");
    auto onChest = std::make_shared<Rankings::ChestOpenedRequirement>("gold");
    onChest->chestsToOpen = {chest};
    onChest->defaultScoreValue = 5;
    Rankings::ScoringRequirements set;
    set.requirements = {onSignal, onChest};

    auto openChest = [](std::shared_ptr<Chests::Chest> opened) {
        Bus::Instance().RaiseEvent<Events::ChestOpenedEvent>(std::make_shared<Events::ChestOpenedEvent>(opened),
                                                             nullptr, Bus::EventLifeTime::OneTime);
    };
    // Disposing a set that was never initialised must do no harm, and it must be possible to
    // initialise it again after a disposal.
    set.Dispose();
    set.Init(&ranking);
    set.Dispose();
    set.Init(&ranking);
    // The second Init in a row must not register the requirements twice. Otherwise one signal
    // would record 2 two times.
    set.Init(&ranking);
    signal->RaiseEvent();
    openChest(chest);
    // This chest is not among chestsToOpen, so it adds nothing, and the record holds 2 for the
    // signal and 5 for the gold chest.
    openChest(std::make_shared<Chests::Chest>("WoodenChest"));
    EXPECT_EQ(ranking.added, (std::vector<int32_t>{2, 5}));

    set.Dispose();
    signal->RaiseEvent();
    openChest(chest);
    // Neither the signal nor the chest scores after the disposal, so the two earlier entries
    // remain the whole record.
    EXPECT_EQ(ranking.added.size(), 2u);
}

TEST_F(ScoringRequirementTest, AnArenaRequirementScoresEveryResultOnItsArenaOnly) {
    Rankings::ArenaGamePlayedRequirement requirement("desert");
    requirement.arenaIndex = 1;
    requirement.defaultScoreValue = 4;
    requirement.Initialize(&ranking);
    GameEnded(true, 1, false);
    // The result does not matter, just the arena: the win and the tie on arena 1 give 4 each, and
    // the win on arena 0 gives nothing.
    GameEnded(false, 1, true);
    GameEnded(true, 0, false);
    EXPECT_EQ(ranking.added, (std::vector<int32_t>{4, 4}));
    // Arena index 1 leads to the second arena of the fixture's category, hence this name.
    EXPECT_EQ(requirement.GetAdditionalInfo(), "Desert");
    EXPECT_EQ(requirement.GetToastString(), "PLAY ON THIS ARENA TO EARN POINTS!");
    // Ends the listening while the requirement, a local object, still exists.
    requirement.Dispose();
}

// Only a gem of both the crystal type and the gem type scores.
TEST_F(ScoringRequirementTest, AGemRequirementScoresItsGemOfItsCrystalOnly) {
    auto red = std::make_shared<Crystals::CrystalType>("Red");
    auto blue = std::make_shared<Crystals::CrystalType>("Blue");
    auto jewel = std::make_shared<Crystals::GemType>("Jewel");
    auto chip = std::make_shared<Crystals::GemType>("Chip");
    Rankings::GemCollectedRequirement requirement("redJewel");
    requirement.crystalType = red;
    requirement.gemType = jewel;
    requirement.defaultScoreValue = 6;
    requirement.Initialize(&ranking);
    auto collect = [](std::shared_ptr<Crystals::CrystalType> crystal, std::shared_ptr<Crystals::GemType> type) {
        auto gem = std::make_shared<Gem>();
        gem->CrystalType = std::move(crystal);
        gem->GemType = std::move(type);
        Bus::Instance().RaiseEvent<Events::GemCollectedEvent>(std::make_shared<Events::GemCollectedEvent>(gem),
                                                              nullptr, Bus::EventLifeTime::OneTime);
    };
    // Of the four gems the second has the wrong crystal and the third the wrong type, so 6 is
    // recorded twice.
    collect(red, jewel);
    collect(blue, jewel);
    collect(red, chip);
    collect(red, jewel);
    EXPECT_EQ(ranking.added, (std::vector<int32_t>{6, 6}));
    EXPECT_EQ(requirement.GetToastString(), "COLLECT THIS GEM TO EARN POINTS!");
    requirement.Dispose();
    // The matching gem no longer scores once the requirement is disposed.
    collect(red, jewel);
    EXPECT_EQ(ranking.added.size(), 2u);
}

// Every finished match posts a change, 0 for a tie or an older arena.
TEST_F(ScoringRequirementTest, TheTrophyRuleScoresWinsAndLossesOnTheNewestUnlockedArenaOnly) {
    Rankings::GlobalArenaScoringRequirement requirement("trophies");
    requirement.Initialize(&ranking);
    // The 520 is the opponent's trophy count, which the expected changes below use as well.
    players->SetOpponent(PlayerInfo(1, 0, 0, 520, 1));
    GameEnded(true, 1, false);
    GameEnded(false, 1, false);
    // The tie is raised with won set to true on purpose: the tie takes precedence, and the change
    // is 0.
    GameEnded(true, 1, true);
    GameEnded(true, 0, false);
    // Both changes are computed from 120 trophies, because the recorded scores do not move the
    // player's own count between matches.
    EXPECT_EQ(ranking.added,
              (std::vector<int32_t>{Rankings::GlobalArenaScoringRequirement::TrophyChange(true, 120, 520),
                                    Rankings::GlobalArenaScoringRequirement::TrophyChange(false, 120, 520), 0, 0}));
    // A fixed number beside the computed ones, so that an altered rule is noticed here too. A win
    // against an opponent 400 trophies ahead gives 61.
    EXPECT_EQ(ranking.added[0], 61);
    EXPECT_EQ(requirement.GetAdditionalInfo(), "Desert");
    requirement.Dispose();
}

TEST_F(ScoringRequirementTest, TheStoredCounterIsResetAndSaved) {
    Rankings::ScoringRequirement requirement("played");
    requirement.scoringKey = "arena.played";
    // The counter's preference key is "scoring.requirement." followed by the scoring key.
    Engine::PlayerPrefs::SetInt("scoring.requirement.arena.played", 4);
    EXPECT_EQ(requirement.Score(), 4);
    requirement.ResetScoreCount();
    // The fallback of -1 tells a stored zero from a missing key, so this proves that the reset was
    // written and the key not just removed.
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("scoring.requirement.arena.played", -1), 0);
}

} // namespace
