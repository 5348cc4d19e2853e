#include "tests/gameplay/weapons/CrystalArena.h"

#include <cmath>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace ScoringTests {

using CrystalTesting::Arena;
using Engine::Vector3;

// One crystal after another is put in front of the player, who swings at it until it breaks and
// its gems have been collected. Answers what happened, one line per crystal and per gem.
std::vector<std::string> PlayCrystals(Arena& arena, int crystals) {
    std::vector<std::string> record;
    for (int n = 0; n < crystals; ++n) {
        Crystals::Crystal* crystal = arena.SpawnCrystal();
        if (!crystal) {
            record.push_back("no crystal");
            break;
        }
        const std::string type = crystal->Config()->CrystalType()->GetName();
        const float hp = crystal->HP()->Value();
        const size_t hitsBefore = arena.hits.size();
        const size_t gemsBefore = arena.collected.size();
        int frames = 0;
        while (arena.deaths.size() <= static_cast<size_t>(n) && frames++ < 1000) {
            arena.Swing(0.02f);
        }
        std::ostringstream line;
        line << type << " " << hp << " hp, " << arena.hits.size() - hitsBefore << " hits";
        record.push_back(line.str());
        for (frames = 0; arena.collected.size() < gemsBefore + 2 && frames < 1000; ++frames) {
            arena.Steps(1);
        }
        for (size_t i = gemsBefore; i < arena.collected.size(); ++i) {
            const Gem& gem = *arena.collected[i]->Gem;
            std::ostringstream gemLine;
            gemLine << "  " << gem.CrystalType->GetName() << " " << gem.GemType->GetName() << " "
                    << gem.ScoreValue;
            record.push_back(gemLine.str());
        }
        arena.Steps(50); // the debris settles
    }
    return record;
}

TEST(Scoring, SwingsBreakCrystalsAndTheirGemsFlyToThePlayerAndScore) {
    Arena arena;
    std::vector<std::string> record = PlayCrystals(arena, 4);
    ASSERT_EQ(arena.deaths.size(), 4u) << "every crystal broke";
    ASSERT_EQ(arena.collected.size(), 8u) << "two gems each, all caught";
    float total = 0;
    for (const auto& collected : arena.collected) {
        total += collected->Gem->ScoreValue;
    }
    EXPECT_FLOAT_EQ(arena.score->Value(), total);
    // Every crystal took the hit points the arena gives its type, one 10-point hit per swing.
    for (const auto& line : record) {
        if (line.rfind("Red", 0) == 0) {
            EXPECT_EQ(line, "Red 30 hp, 3 hits");
        } else if (line.rfind("Green", 0) == 0) {
            EXPECT_EQ(line, "Green 50 hp, 5 hits");
        }
    }
    // The scene history holds the collection the summary will group.
    EXPECT_EQ(UEM::UniversalEventsMagistral::Instance().GetStoredEventsAlloc<Events::GemCollectedEvent>(),
              arena.collected);
    EXPECT_TRUE(arena.Gems().empty());
}

TEST(Scoring, AMatchOfCrystalsIsAFunctionOfTheSeed) {
    std::vector<std::string> first, second;
    float firstScore = 0, secondScore = 0;
    {
        Arena arena;
        first = PlayCrystals(arena, 6);
        firstScore = arena.score->Value();
    }
    {
        Arena arena;
        second = PlayCrystals(arena, 6);
        secondScore = arena.score->Value();
    }
    EXPECT_EQ(first, second);
    EXPECT_EQ(firstScore, secondScore);
    // Both colours and both gem kinds came up, so the draws were not all alike.
    std::string all;
    for (const auto& line : first) {
        all += line + "\n";
    }
    EXPECT_NE(all.find("Red"), std::string::npos) << all;
    EXPECT_NE(all.find("Green"), std::string::npos) << all;
    EXPECT_NE(all.find("Chip"), std::string::npos) << all;
}

} // namespace ScoringTests
