#include "services/rankings/RankingsCatalogue.h"

#include "services/rankings/ArenaGamePlayedRequirement.h"
#include "services/rankings/GlobalArenaScoringRequirement.h"
#include "tests/support/TestRuntime.h"
#include "utilities/json/JsonReader.h"

#include <gtest/gtest.h>

namespace {

using Rankings::RankingsCatalogue;

// The game's own file: both controllers of the game server, a set for scoring type 0 of each
// ranking (the global one holding the trophy rule) and the pictures of the server's five league
// tiers, read without a warning.
TEST(RankingsCatalogueTest, TheShippedRankingsReadWithoutAWarning) {
    Testing::TestRuntime test;
    Testing::LogCapture log;
    RankingsCatalogue catalogue = RankingsCatalogue::Load();
    EXPECT_TRUE(log.lines().empty()) << log.lines().front().text;

    EXPECT_EQ(catalogue.dailyRanking.controller, "DailyRanking");
    EXPECT_FALSE(catalogue.dailyRanking.isGlobal);
    EXPECT_EQ(catalogue.globalRanking.controller, "GlobalRanking");
    EXPECT_TRUE(catalogue.globalRanking.isGlobal);
    ASSERT_FALSE(catalogue.dailyScoringRequirements.empty());
    EXPECT_FALSE(catalogue.dailyScoringRequirements[0].Requirements().empty());
    ASSERT_FALSE(catalogue.globalScoringRequirements.empty());
    ASSERT_EQ(catalogue.globalScoringRequirements[0].Requirements().size(), 1u);
    EXPECT_TRUE(std::dynamic_pointer_cast<Rankings::GlobalArenaScoringRequirement>(
        catalogue.globalScoringRequirements[0].Requirements()[0]));
    ASSERT_EQ(catalogue.leagues.size(), 5u);
    for (const auto& league : catalogue.leagues) {
        EXPECT_TRUE(league.leagueSprite) << league.tierNumber;
    }
}

TEST(RankingsCatalogueTest, ARefusedRequirementIsNamedAndItsSetKeepsItsPlace) {
    Testing::TestRuntime test;
    Testing::LogCapture log;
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
    ASSERT_EQ(catalogue.dailyScoringRequirements.size(), 2u);
    EXPECT_TRUE(catalogue.dailyScoringRequirements[0].Requirements().empty());
    ASSERT_EQ(catalogue.dailyScoringRequirements[1].Requirements().size(), 1u);
    auto desert = std::dynamic_pointer_cast<Rankings::ArenaGamePlayedRequirement>(
        catalogue.dailyScoringRequirements[1].Requirements()[0]);
    ASSERT_TRUE(desert);
    EXPECT_EQ(desert->arenaIndex, 1);
    EXPECT_EQ(catalogue.leagues.size(), 1u);
    const auto errors = log.Texts(Engine::LogLevel::Error);
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_NE(errors[0].find("\"Sometimes\""), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find("entry 2"), std::string::npos) << errors[1];
    EXPECT_NE(errors[2].find("listed already"), std::string::npos) << errors[2];
}

} // namespace
