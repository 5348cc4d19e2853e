#pragma once

#include "tools/gameserver/RequestFields.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Tools::GameServer {

class Database;

// The general leaderboards of the "Ranking" controller: one score and one text of player data
// per player and leaderboard id, the last saved one kept. Higher scores rank first; of equal
// scores the one saved first.
class Leaderboard {
public:
    struct Row {
        int32_t position = 0; // 0-based
        int32_t score = 0;
        bool isItMe = false;
        std::string playerDataJson;
    };
    // How many rows above and below the player its neighbourhood holds.
    static constexpr size_t neighbourhood = 2;

    explicit Leaderboard(Database& database);

    void Save(const PlayerKey& player, const std::string& rankingId, int32_t score, const std::string& playerData);
    // The rows at positions from `from` up to but not including `to`.
    std::vector<Row> Top(const PlayerKey& me, const std::string& rankingId, size_t from, size_t to);
    // The player's row with up to `neighbourhood` rows on either side; empty when the player has none.
    std::vector<Row> Neighbours(const PlayerKey& me, const std::string& rankingId);

private:
    std::vector<Row> Rows(const PlayerKey& me, const std::string& rankingId, size_t from, size_t count);

    Database& database_;
    int64_t nextSequence_ = 1;
};

} // namespace Tools::GameServer
