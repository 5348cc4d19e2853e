#pragma once

#include <ext/pb_ds/assoc_container.hpp>
#include <ext/pb_ds/tree_policy.hpp>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Tools::GameServer {

// The players of one ranking in rank order, in memory: higher scores first, and of equal scores
// the one reached first. A balanced tree that counts its subtrees answers a player's rank and the
// rows of a rank range in O(log n), so no request scans the table.
class RankIndex {
public:
    struct Entry {
        std::string playerId;
        int32_t score = 0;
    };
    struct Placement {
        int32_t score = 0;
        size_t rank = 0; // 0-based
    };

    // Puts the player at `score`, reached at `sequence` (a number that grows with every change of
    // any score, so that earlier results rank first among equals).
    void Set(const std::string& playerId, int32_t score, int64_t sequence);
    std::optional<Placement> Find(const std::string& playerId) const;
    // Rows of the ranks from `from` up to but not including `to`.
    std::vector<Entry> Range(size_t from, size_t to) const;
    size_t size() const { return order_.size(); }

private:
    using Key = std::pair<int64_t, int64_t>; // (-score, sequence)
    using Tree = __gnu_pbds::tree<Key, std::string, std::less<Key>, __gnu_pbds::rb_tree_tag,
                                  __gnu_pbds::tree_order_statistics_node_update>;
    Tree order_;
    std::unordered_map<std::string, Key> keys_;
};

} // namespace Tools::GameServer
