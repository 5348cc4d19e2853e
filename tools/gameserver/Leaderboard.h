#pragma once

#include "tools/gameserver/RequestFields.h"

#include <ext/pb_ds/assoc_container.hpp>
#include <ext/pb_ds/tree_policy.hpp>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <shared_mutex>
#include <string>
#include <utility>
#include <vector>

namespace Tools::GameServer {

class Store;

// The general leaderboards of the "Ranking" controller: one score and one text of player data
// per player and leaderboard id, the last saved one kept. Higher scores rank first; of equal
// scores the one saved first.
//
// The order of each leaderboard is held in memory as a tree that counts its subtrees, of (score,
// save number) only, loaded at start: a position, and the rows at a position, are found in
// O(log n), and each row is then read from the data file by its index. Reads run side by side;
// a save waits for them.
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

    explicit Leaderboard(Store& store);

    void Save(const PlayerKey& player, const std::string& rankingId, int32_t score, const std::string& playerData);
    // The rows at positions from `from` up to but not including `to`.
    std::vector<Row> Top(const PlayerKey& me, const std::string& rankingId, size_t from, size_t to) const;
    // The player's row with up to `neighbourhood` rows on either side; empty when the player has none.
    std::vector<Row> Neighbours(const PlayerKey& me, const std::string& rankingId) const;
    // The orders held in memory: one per game and leaderboard with a score.
    size_t boardCount() const;

private:
    using Key = std::pair<int64_t, int64_t>; // (-score, save number)
    using Order = __gnu_pbds::tree<Key, __gnu_pbds::null_type, std::less<Key>, __gnu_pbds::rb_tree_tag,
                                   __gnu_pbds::tree_order_statistics_node_update>;
    using Board = std::pair<std::string, std::string>; // game, leaderboard id

    const Order* Find(const PlayerKey& me, const std::string& rankingId) const;
    std::optional<Key> KeyOf(const PlayerKey& player, const std::string& rankingId) const;
    std::vector<Row> Rows(const Order& order, const PlayerKey& me, const std::string& rankingId, size_t from,
                          size_t to) const;

    Store& store_;
    mutable std::shared_mutex lock_;
    std::map<Board, Order> boards_;
    int64_t nextSequence_ = 1;
};

} // namespace Tools::GameServer
