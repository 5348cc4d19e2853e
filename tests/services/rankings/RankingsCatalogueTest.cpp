/*
 * Checks how the rankings catalogue is built from JSON, through Load for the game's file and
 * through Read for small documents written in the tests. Asset names are resolved by a lookup
 * function that ShippedAssets backs with a map, so a result can be compared by pointer with the
 * registered asset. The small documents mix good and bad entries: a bad one is left out with one
 * error line while the rest is still read. The log capture has to start before the reading, and
 * errors are expected in document order.
 */
#include "services/rankings/RankingsCatalogue.h"

#include "economy/chests/Chest.h"
#include "economy/rewards/ChestRewardType.h"
#include "economy/rewards/CurrencyRewardType.h"
#include "economy/rewards/RewardData.h"
#include "gameplay/content/CrystalType.h"
#include "gameplay/content/GemType.h"
#include "services/rankings/ArenaGamePlayedRequirement.h"
#include "services/rankings/ChestOpenedRequirement.h"
#include "services/rankings/GemCollectedRequirement.h"
#include "services/rankings/GlobalArenaScoringRequirement.h"
#include "tests/support/TestRuntime.h"
#include "utilities/json/JsonReader.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using Rankings::RankingsCatalogue;

// The assets the game registers under the names the shipped file uses.
class ShippedAssets {
public:
    ShippedAssets() {
        for (const char* chest : {"Wooden", "Silver", "Golden"}) {
            // Each chest is registered twice. "Golden" is the chest itself, as a ChestOpened
            // requirement lists it, and "Chest.Golden" is the reward type that points to the same
            // chest.
            auto asset = std::make_shared<Chests::Chest>(chest);
            assets[chest] = asset;
            auto kind = std::make_shared<Rewards::ChestRewardType>(std::string("Chest.") + chest);
            kind->chest = asset;
            assets[kind->AssetName()] = kind;
        }
        assets["Soft"] = std::make_shared<Rewards::CurrencyRewardType>("Soft");
        assets["Hard"] = std::make_shared<Rewards::CurrencyRewardType>("Hard");
        assets["Purple"] = std::make_shared<Crystals::CrystalType>("Purple");
        assets["Jewel"] = std::make_shared<Crystals::GemType>("Jewel");
    }
    // The returned function keeps a pointer to this object, so it must not outlive it. An unknown
    // name gives null, which the catalogue treats as a refusal of the entry.
    RankingsCatalogue::FindAsset Find() const {
        return [this](const std::string& name) -> std::shared_ptr<Engine::Asset> {
            auto found = assets.find(name);
            return found == assets.end() ? nullptr : found->second;
        };
    }
    // The tests also read this with operator[], which adds a null entry for an absent name, so
    // names there must match those registered in the constructor.
    std::map<std::string, std::shared_ptr<Engine::Asset>> assets;
};

// The game's own file: both controllers of the game server, a set for scoring type 0 of each
// ranking (the global one holding the trophy rule) and the pictures of the server's five league
// tiers, and a reward bundle for each tier reward the server's settings give, read without a
// warning.
TEST(RankingsCatalogueTest, TheShippedRankingsReadWithoutAWarning) {
    Testing::TestRuntime test;
    Testing::LogCapture log;
    ShippedAssets shipped;
    RankingsCatalogue catalogue = RankingsCatalogue::Load(shipped.Find());
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(log.lines().empty()) << log.lines().front().text;

    EXPECT_EQ(catalogue.dailyRanking.controller, "DailyRanking");
    EXPECT_FALSE(catalogue.dailyRanking.isGlobal);
    EXPECT_EQ(catalogue.globalRanking.controller, "GlobalRanking");
    EXPECT_TRUE(catalogue.globalRanking.isGlobal);
    // An assertion that ends the test, because the next line reads element 0. The other ASSERT
    // lines before an index serve the same purpose.
    ASSERT_FALSE(catalogue.dailyScoringRequirements.empty());
    EXPECT_FALSE(catalogue.dailyScoringRequirements[0].Requirements().empty());
    ASSERT_FALSE(catalogue.globalScoringRequirements.empty());
    ASSERT_EQ(catalogue.globalScoringRequirements[0].Requirements().size(), 1u);
    // The cast gives null for a requirement of another type, so this checks the kind of rule and
    // not just that there is one.
    EXPECT_TRUE(std::dynamic_pointer_cast<Rankings::GlobalArenaScoringRequirement>(
        catalogue.globalScoringRequirements[0].Requirements()[0]));
    ASSERT_EQ(catalogue.leagues.size(), 5u);
    for (const auto& league : catalogue.leagues) {
        EXPECT_TRUE(league.leagueSprite) << league.tierNumber;
    }
    ASSERT_EQ(catalogue.availableRewards.size(), 10u);
    // A bundle stays in the list even when all its rewards are refused, so the count alone would
    // not reveal an empty one.
    for (const auto& bundle : catalogue.availableRewards) {
        EXPECT_FALSE(bundle.rewards.empty());
    }
}

// Requirements and rewards that name assets take them from the registry; a name it does not
// know refuses the entry, and a bundle keeps its index when one of its rewards is refused.
TEST(RankingsCatalogueTest, NamedAssetsComeFromTheRegistryAndAnUnknownNameRefusesItsEntry) {
    Testing::TestRuntime test;
    Testing::LogCapture log;
    ShippedAssets shipped;
    RankingsCatalogue catalogue = RankingsCatalogue::Read(Common::Utils::ParseJson(R"({
        "dailyRanking": {"controller": "DailyRanking"},
        "globalRanking": {"controller": "GlobalRanking"},
        "dailyScoringRequirements": [[
            {"kind": "GemCollected", "name": "jewel", "scoringKey": "g", "crystalType": "Purple", "gemType": "Jewel"},
            {"kind": "GemCollected", "name": "odd", "scoringKey": "g2", "crystalType": "Plaid", "gemType": "Jewel"},
            {"kind": "ChestOpened", "name": "gold", "scoringKey": "c", "chests": ["Golden", "Silver"]},
            {"kind": "ChestOpened", "name": "none", "scoringKey": "c2"}
        ]],
        "globalScoringRequirements": [],
        "availableRewards": [
            [{"kind": "Coins", "amount": 5}],
            [{"kind": "Soft", "amount": 100}, {"kind": "Chest.Golden", "amount": 1}, {"kind": "Soft", "amount": -3}]
        ]
    })"), shipped.Find());
    ASSERT_EQ(catalogue.dailyScoringRequirements.size(), 1u);
    const auto& requirements = catalogue.dailyScoringRequirements[0].Requirements();
    // Of four entries, "odd" and "none" are refused. Requirements close up within their set, so
    // "gold", third in the document, is found at index 1.
    ASSERT_EQ(requirements.size(), 2u);
    auto jewel = std::dynamic_pointer_cast<Rankings::GemCollectedRequirement>(requirements[0]);
    ASSERT_TRUE(jewel);
    // Compares pointers: the requirement must hold the registered asset itself, not another one of
    // the same name.
    EXPECT_EQ(jewel->crystalType, shipped.assets["Purple"]);
    EXPECT_EQ(jewel->gemType, shipped.assets["Jewel"]);
    auto gold = std::dynamic_pointer_cast<Rankings::ChestOpenedRequirement>(requirements[1]);
    ASSERT_TRUE(gold);
    EXPECT_EQ(gold->chestsToOpen.size(), 2u);
    ASSERT_EQ(catalogue.availableRewards.size(), 2u);
    // Its only reward names the unknown "Coins". The empty bundle remains, so the second bundle is
    // still found at index 1.
    EXPECT_TRUE(catalogue.availableRewards[0].rewards.empty());
    // Soft 100 and the golden chest are kept, and the third reward is refused because -3 is not
    // above 0.
    ASSERT_EQ(catalogue.availableRewards[1].rewards.size(), 2u);
    EXPECT_EQ(catalogue.availableRewards[1].rewards[1]->RewardType(), shipped.assets["Chest.Golden"]);
    EXPECT_FLOAT_EQ(catalogue.availableRewards[1].rewards[0]->Amount(), 100);
    const auto errors = log.Texts(Engine::LogLevel::Error);
    // One line for each refused entry, requirements before rewards as in the document. A
    // ChestOpened entry without a "chests" list counts as naming no chest.
    ASSERT_EQ(errors.size(), 4u);
    EXPECT_NE(errors[0].find("\"Plaid\""), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find("names no chest"), std::string::npos) << errors[1];
    EXPECT_NE(errors[2].find("\"Coins\""), std::string::npos) << errors[2];
    EXPECT_NE(errors[3].find("not above 0"), std::string::npos) << errors[3];
}

TEST(RankingsCatalogueTest, ARefusedRequirementIsNamedAndItsSetKeepsItsPlace) {
    Testing::TestRuntime test;
    Testing::LogCapture log;
    // No requirement here refers to an asset, so Read is called without a lookup.
    RankingsCatalogue catalogue = RankingsCatalogue::Read(Common::Utils::ParseJson(R"({
        "dailyRanking": {"controller": "DailyRanking"},
        "globalRanking": {"controller": "GlobalRanking"},
        "dailyScoringRequirements": [
            [{"kind": "Sometimes", "name": "odd", "scoringKey": "x"}],
            [{"kind": "ArenaGamePlayed", "name": "desert", "scoringKey": "arena.played.1", "arenaIndex": 1},
             {"kind": "ArenaGamePlayed", "scoringKey": "nameless"}]
        ],
        "globalScoringRequirements": [],
        "leagues": [{"tierNumber": 0, "sprite": "Rankings/League0"}, {"tierNumber": 0, "sprite": "Rankings/League1"}]
    })"));
    // Unlike requirements within a set, the sets do not close up. The index of a set is its
    // scoring type, so dropping the empty first one would move "desert" from type 1 to type 0.
    ASSERT_EQ(catalogue.dailyScoringRequirements.size(), 2u);
    EXPECT_TRUE(catalogue.dailyScoringRequirements[0].Requirements().empty());
    ASSERT_EQ(catalogue.dailyScoringRequirements[1].Requirements().size(), 1u);
    auto desert = std::dynamic_pointer_cast<Rankings::ArenaGamePlayedRequirement>(
        catalogue.dailyScoringRequirements[1].Requirements()[0]);
    ASSERT_TRUE(desert);
    EXPECT_EQ(desert->arenaIndex, 1);
    // Both leagues give tier number 0. A tier may be listed only once, so the repeated entry is
    // refused even though its sprite differs.
    EXPECT_EQ(catalogue.leagues.size(), 1u);
    const auto errors = log.Texts(Engine::LogLevel::Error);
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_NE(errors[0].find("\"Sometimes\""), std::string::npos) << errors[0];
    // There is no name to quote, so the message gives the place within the set. Counted from one,
    // "desert" is entry 1 and the nameless requirement entry 2.
    EXPECT_NE(errors[1].find("entry 2"), std::string::npos) << errors[1];
    EXPECT_NE(errors[2].find("listed already"), std::string::npos) << errors[2];
}

} // namespace
