/*
 * Drives a RankIndex with seeded pseudo-random score changes and compares it with a reference map
 * that is sorted afresh at intervals. Find must give the rank and score that the sort gives, and
 * Range must give the same players in the same order. The last checks cover an unknown player and
 * ranges at or past the end.
 */
#include "tools/gameserver/RankIndex.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <string>
#include <tuple>
#include <vector>

namespace {

using Tools::GameServer::RankIndex;

// The index against a plain sort of the same scores, over many random changes of few players (so
// that equal scores and moves up and down are common).
TEST(RankIndexTest, RanksAndRangesMatchASortOfTheSameScores) {
    RankIndex index;
    std::map<std::string, std::pair<int32_t, int64_t>> reference; // score, sequence
    std::mt19937 random(7);
    for (int64_t sequence = 1; sequence <= 3000; ++sequence) {
        std::string player = "p" + std::to_string(random() % 60);
        auto score = static_cast<int32_t>(random() % 20);
        index.Set(player, score, sequence);
        reference[player] = {score, sequence};

        if (sequence % 100 == 0) {
            std::vector<std::tuple<int64_t, int64_t, std::string>> sorted;
            for (const auto& [id, entry] : reference) {
                // The score is negated so that an ascending sort puts the highest first; equal
                // scores then go by the lower sequence, the one set earlier.
                sorted.emplace_back(-entry.first, entry.second, id);
            }
            std::sort(sorted.begin(), sorted.end());
            ASSERT_EQ(index.size(), sorted.size());
            for (size_t rank = 0; rank < sorted.size(); ++rank) {
                const std::string& id = std::get<2>(sorted[rank]);
                auto placement = index.Find(id);
                ASSERT_TRUE(placement);
                EXPECT_EQ(placement->rank, rank);
                EXPECT_EQ(placement->score, reference[id].first);
            }
            auto rows = index.Range(10, 20);
            ASSERT_EQ(rows.size(), 10u);
            for (size_t i = 0; i < rows.size(); ++i) {
                EXPECT_EQ(rows[i].playerId, std::get<2>(sorted[10 + i]));
            }
        }
    }
    EXPECT_FALSE(index.Find("nobody"));
    // The ids run from p0 to p59, so rank 60 is past the end, and a range from 55 is cut to five
    // rows.
    EXPECT_TRUE(index.Range(60, 70).empty());
    EXPECT_EQ(index.Range(55, 1000).size(), 5u);
}

} // namespace
