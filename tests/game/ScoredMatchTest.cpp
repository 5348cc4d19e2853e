#include "core/events/payloads/MatchEvents.h"
#include "core/events/payloads/MultiplayerEvents.h"
#include "core/events/values/FloatValue.h"
#include "core/events/values/Vector2Value.h"
#include "engine/object/GameObject.h"
#include "engine/transform/Transform.h"
#include "gameplay/content/CrystalType.h"
#include "gameplay/content/Gem.h"
#include "gameplay/crystals/Crystal.h"
#include "gameplay/crystals/CrystalConfig.h"
#include "gameplay/match/SummaryData.h"
#include "gameplay/match/SummaryState.h"
#include "economy/chests/Chest.h"
#include "economy/chests/ChestManager.h"
#include "economy/chests/ClaimRerollableChestState.h"
#include "economy/currencies/CurrencyBalances.h"
#include "economy/rewards/ClaimRewardsState.h"
#include "engine/input/InputSystem.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "ui/menu/MenuState.h"
#include "ui/widgets/ImageWithTextDisplay.h"
#include "tests/game/CrystalWalker.h"
#include "tests/game/MatchTesting.h"
#include "utilities/extensions/NumberFormat.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using Bus = UEM::UniversalEventsMagistral;
using Engine::Vector3;
using Rows = std::vector<SummaryData>;

constexpr double FrameSeconds = 0.02;
// A seed on which the crystal walker beats the bot.
constexpr uint64_t WonSeed = 3;

// A run started with --match 0 from the boot scene and played by the crystal walker. After the end
// signal the summary screen is stepped until it decided.
class ScriptedMatch {
public:
    struct Result {
        float playerScore = 0;
        float opponentScore = 0;
        Rows playerRows;
        Rows opponentRows;
        bool won = false;
        bool tie = false;
        bool operator==(const Result&) const = default;
    };

    explicit ScriptedMatch(uint64_t seed = Testing::TestRuntime::DefaultSeed) : test(Config(seed)) {
        Game::RegisterGameContent({.matchArena = 0});
        Engine::SceneManager::LoadScene(Engine::SceneManager::NameOfBuildIndex(0));
        Listen(deaths);
        Listen(collected);
        Listen(ended);
        Listen(sentRows);
        while (!machine && Engine::Time::timeAsDouble() < 10) {
            test.Frame(FrameSeconds);
            machine = Engine::FindObjectOfType<Common::Managers::StateMachineManager>();
        }
        if (machine) {
            assets = Game::MatchAssets::Find(*MatchTesting::Manager::Get<DataAssetsManager>());
            assets.startGame->OnEvent.Add(Signal::FromLambda([this](const UEM::EventObjectPtr&) {
                startedAt = Engine::Time::timeAsDouble();
                for (auto* crystal : Engine::FindObjectsOfType<Crystals::Crystal>()) {
                    spawned.push_back({crystal->Config()->CrystalType().get(), crystal->HP()->Value()});
                }
            }));
            assets.gameEnded->OnEvent.Add(Signal::FromLambda([this](const UEM::EventObjectPtr&) { endedAt = Engine::Time::timeAsDouble(); }));
        }
    }

    // Plays until the summary decided (or 150 s of game time).
    void Play() {
        while (machine && Engine::Time::timeAsDouble() < 150 && (ended.empty() || !Summary())) {
            if (startedAt >= 0 && endedAt < 0) {
                walker.Steer(assets);
            }
            float before = assets.opponentScore->Value();
            test.Frame(FrameSeconds);
            if (assets.opponentScore->Value() != before) {
                opponentScoreChanges.push_back(Engine::Time::timeAsDouble() - startedAt);
            }
        }
    }

    // Plays until the summary screen opened (before it decided).
    void PlayUntilSummary() {
        while (machine && Engine::Time::timeAsDouble() < 150 && !machine->IsCurrentStateA<SummaryState>()) {
            if (startedAt >= 0 && endedAt < 0) {
                walker.Steer(assets);
            }
            test.Frame(FrameSeconds);
        }
    }

    SummaryState* Summary() const { return machine->GetStateInstance<SummaryState>(); }

    Result Final() const {
        Result result{assets.playerScore->Value(), assets.opponentScore->Value(), {}, {}, false, false};
        if (!sentRows.empty() && sentRows.back()->Data) {
            result.playerRows = *sentRows.back()->Data;
        }
        if (SummaryState* summary = Summary(); summary && summary->SummaryDatas) {
            result.opponentRows = *summary->SummaryDatas;
        }
        if (!ended.empty()) {
            result.won = ended.back()->won;
            result.tie = ended.back()->tie;
        }
        return result;
    }

    // FNV-1a over both scores, both players' rows in their 12-byte wire form and the result.
    static uint64_t Hash(const Result& result) {
        uint64_t hash = 14695981039346656037ull;
        auto bytes = [&hash](const void* data, size_t size) {
            for (size_t i = 0; i < size; ++i) {
                hash = (hash ^ static_cast<const uint8_t*>(data)[i]) * 1099511628211ull;
            }
        };
        for (float score : {result.playerScore, result.opponentScore}) {
            bytes(SummaryData::Serialize({0, 0, score}).data() + 8, 4);
        }
        for (const Rows* rows : {&result.playerRows, &result.opponentRows}) {
            const uint32_t count = static_cast<uint32_t>(rows->size());
            bytes(&count, sizeof count);
            for (const SummaryData& row : *rows) {
                bytes(SummaryData::Serialize(row).data(), SummaryData::WireSize);
            }
        }
        const uint8_t outcome = static_cast<uint8_t>(result.won) | static_cast<uint8_t>(result.tie) << 1;
        bytes(&outcome, 1);
        return hash;
    }

    struct Spawned {
        const Crystals::CrystalType* type;
        float hp;
    };

    Testing::TestRuntime test;
    Common::Managers::StateMachineManager* machine = nullptr;
    Game::MatchAssets assets;
    double startedAt = -1;
    double endedAt = -1;
    std::vector<Spawned> spawned;
    std::vector<double> opponentScoreChanges;
    MatchTesting::CrystalWalker walker;
    std::vector<std::shared_ptr<const Events::CrystalDieEvent>> deaths;
    std::vector<std::shared_ptr<const Events::GemCollectedEvent>> collected;
    std::vector<std::shared_ptr<const Events::GameEndedEvent>> ended;
    std::vector<std::shared_ptr<const Events::SendCollectionAsk>> sentRows;

private:
    using Signal = Engine::Callback<void(const UEM::EventObjectPtr&)>;

    static Engine::RuntimeConfig Config(uint64_t seed) {
        Engine::RuntimeConfig config;
        config.persistentPreferences = false;
        config.seed = seed;
        return config;
    }

    template <class T> void Listen(std::vector<std::shared_ptr<const T>>& into) {
        Bus::Instance().RegisterForEvent<T>(
            UEM::EventCallback::FromLambda([&into](const UEM::EventContext& context) { into.push_back(context.Translate<T>()); }),
            Bus::EventLifeTime::All, Bus::ListenerLifeTime::Game);
    }
};

// The whole match against the bot: the arena's crystals spawn with their types drawn from its
// chances and their hit points from its data, the scripted swings break some, their gems fly to
// the player and raise the score and the gem-collected events, the bot scores on its interval,
// and at 120 s the summary groups the gems into rows, waits for the bot's rows, decides and raises
// the game-ended event once, with one info line of both scores and the result.
TEST(ScoredMatchTest, AWholeMatchAgainstTheBotIsPlayedScoredAndDecided) {
    Testing::LogCapture log;
    ScriptedMatch match;
    ASSERT_TRUE(match.machine);
    match.Play();
    ASSERT_GE(match.startedAt, 0) << "the countdown ended";
    EXPECT_NEAR(match.endedAt - match.startedAt, 120, 0.05);

    const ArenaConfig& arena = *match.assets.gameConfig->SelectedArena();
    std::set<const Crystals::CrystalType*> drawable;
    for (const auto& chance : arena.CrystalTypeChances()) {
        drawable.insert(chance.CrystalType().get());
    }
    ASSERT_EQ(match.spawned.size(), 12u) << "one crystal on every spawn point of the arena";
    for (const auto& crystal : match.spawned) {
        EXPECT_TRUE(drawable.contains(crystal.type)) << crystal.type->GetName();
        EXPECT_FLOAT_EQ(crystal.hp, arena.GetCrystalHP(crystal.type)) << crystal.type->GetName();
    }

    EXPECT_GT(match.walker.swings, 0);
    EXPECT_GE(match.deaths.size(), 3u) << "the swings broke crystals";
    ASSERT_FALSE(match.collected.empty()) << "their gems reached the player";
    float collectedScore = 0;
    for (const auto& gem : match.collected) {
        collectedScore += gem->Gem->ScoreValue;
    }
    const ScriptedMatch::Result result = match.Final();
    EXPECT_FLOAT_EQ(result.playerScore, collectedScore);

    // The bot scores once per collect interval from the start, and nothing after the end.
    ASSERT_GE(match.opponentScoreChanges.size(), 2u);
    const double interval = match.opponentScoreChanges[0];
    for (size_t i = 0; i < match.opponentScoreChanges.size(); ++i) {
        EXPECT_NEAR(match.opponentScoreChanges[i], interval * static_cast<double>(i + 1), 0.05) << i;
    }
    EXPECT_EQ(static_cast<int>(match.opponentScoreChanges.size()), static_cast<int>(120 / interval));

    // The summary: this player's rows group the collected gems, the bot's rows add up to its score.
    int amount = 0;
    float rowsScore = 0;
    for (const auto& row : result.playerRows) {
        amount += row.Amount;
        rowsScore += row.Score;
    }
    EXPECT_EQ(amount, static_cast<int>(match.collected.size()));
    EXPECT_NEAR(rowsScore, result.playerScore, 0.01f);
    ASSERT_FALSE(result.opponentRows.empty()) << "the bot's rows came";
    float opponentRows = 0;
    for (const auto& row : result.opponentRows) {
        opponentRows += row.Score;
    }
    EXPECT_NEAR(opponentRows, result.opponentScore, 0.01f);
    ASSERT_EQ(match.ended.size(), 1u) << "the game-ended event is raised once";
    EXPECT_EQ(result.won, result.playerScore > result.opponentScore);
    EXPECT_EQ(result.tie, result.playerScore == result.opponentScore);

    std::vector<std::string> decided;
    for (const auto& line : log.Texts(Engine::LogLevel::Info)) {
        if (line.rfind("Match decided", 0) == 0) {
            decided.push_back(line);
        }
    }
    const char* outcome = result.won ? "won" : result.tie ? "tie" : "lost";
    EXPECT_EQ(decided, std::vector<std::string>{"Match decided: " + Common::Utils::InvariantText(result.playerScore) + " to " +
                                                Common::Utils::InvariantText(result.opponentScore) + ", " + outcome});
}

// One seed and one scripted input give one match: the final scores, both players' rows and the
// result are the same on every run, pinned here as one hash. A change to the rules, the content or
// the random draws changes it; the failure prints the new value to pin once the change is meant.
TEST(ScoredMatchTest, OneSeedAndOneScriptGiveOneMatch) {
    ScriptedMatch::Result first;
    {
        ScriptedMatch match;
        match.Play();
        first = match.Final();
    }
    ScriptedMatch::Result second;
    {
        ScriptedMatch match;
        match.Play();
        second = match.Final();
    }
    EXPECT_EQ(first, second);
    char hash[17];
    std::snprintf(hash, sizeof hash, "%016llx", static_cast<unsigned long long>(ScriptedMatch::Hash(first)));
    EXPECT_EQ(std::string(hash), "8a1d11e0762dfac2")
        << "scores " << first.playerScore << " to " << first.opponentScore << ", " << first.playerRows.size() << " and "
        << first.opponentRows.size() << " rows";
}

// A won match on the first arena pays "rewards.win.0" when it is decided; on the way to the menu
// the rewards screen lists it and the after-win chest, claimed, takes the first normal slot, both
// in the store at once. Menu tapped while the summary still waits for the opponent's rows decides
// the match then, so the same is paid.
TEST(ScoredMatchTest, AWonMatchPaysItsRewardsAndItsClaimedChestTakesASlot) {
    struct Case {
        const char* name;
        bool tapBeforeTheDecision;
    };
    for (const Case& c : {Case{"menu after the decision", false}, Case{"menu while the opponent is awaited", true}}) {
        SCOPED_TRACE(c.name);
        ScriptedMatch match(WonSeed);
        ASSERT_TRUE(match.machine);
        if (c.tapBeforeTheDecision) {
            match.PlayUntilSummary();
            match.test.Run(0.5, FrameSeconds);
            ASSERT_TRUE(match.ended.empty());
            EXPECT_EQ(Engine::PlayerPrefs::GetInt("sc.value"), 0);
        } else {
            match.Play();
            match.test.Run(2.5, FrameSeconds);
            EXPECT_EQ(Engine::PlayerPrefs::GetInt("sc.value"), 30) << "paid at the decision, before any tap";
        }

        auto tap = [&match](const Engine::Ref<Engine::Button>& target) {
            ASSERT_TRUE(target.Get());
            Engine::Rect button = Engine::GetRectTransform(target.Get()->gameObject())->WorldBounds();
            Engine::InputSystem& input = Engine::InputSystem::Get();
            int finger = input.BeginTouch(button.center());
            match.test.Frame(0.1);
            input.EndTouch(finger, button.center());
            match.test.Frames(5, 0.1);
        };
        tap(match.Summary()->connector()->ToMenuButton);
        ASSERT_EQ(match.ended.size(), 1u) << "decided once";
        EXPECT_TRUE(match.ended[0]->won) << "the walker wins this seed's match";
        EXPECT_EQ(Gameplay::CurrencyBalances::Current().soft, 30);
        EXPECT_EQ(Engine::PlayerPrefs::GetInt("sc.value"), 30);
        auto* machine = match.machine;
        ASSERT_TRUE(machine->IsCurrentStateA<States::ClaimRewardsState>());
        auto* rewards = machine->GetStateInstance<States::ClaimRewardsState>();
        std::vector<std::string> rows;
        for (auto* row :
             rewards->connector()->rewardsParent.Get()->GetComponentsInChildren<Common::GameUI::ImageWithTextDisplay>(true)) {
            rows.push_back(row->text.Get()->text);
        }
        EXPECT_EQ(rows, std::vector<std::string>{"30 Coins"});
        match.test.Run(3, FrameSeconds);
        tap(rewards->connector()->returnButton);

        ASSERT_TRUE(machine->IsCurrentStateA<States::ClaimRerollableChestState>());
        auto* chest = machine->GetStateInstance<States::ClaimRerollableChestState>();
        ASSERT_TRUE(chest->currentChest);
        const std::string name = chest->currentChest->AssetName();
        match.test.Run(3, FrameSeconds);
        tap(chest->connector()->claimButton);
        EXPECT_TRUE(machine->IsCurrentStateA<MainMenu::MenuState>());
        const auto& slots = MatchTesting::Manager::Get<Chests::ChestManager>()->NormalChestSlots();
        ASSERT_FALSE(slots.empty());
        ASSERT_TRUE(slots[0] && slots[0]->chest());
        EXPECT_EQ(slots[0]->chest()->AssetName(), name);
        EXPECT_NE(Engine::PlayerPrefs::GetString(Chests::ChestManager::slotsKey).find(std::to_string(slots[0]->chestHash)),
                  std::string::npos);
    }
}

} // namespace
