/*
 * Keeps two structures in step: keys_ leads from a player to its key, and order_ from a key or
 * rank to the player. Set must change both, or Find and Range would disagree.
 */
#include "tools/gameserver/RankIndex.h"

#include <algorithm>

namespace Tools::GameServer {

void RankIndex::Set(const std::string& playerId, int32_t score, int64_t sequence) {
    // Widened before negating, because the lowest int32_t has no positive counterpart in 32 bits.
    Key key{-static_cast<int64_t>(score), sequence};
    auto [it, added] = keys_.try_emplace(playerId, key);
    if (!added) {
        // Without removing the old key the player would hold two ranks.
        order_.erase(it->second);
        it->second = key;
    }
    order_.insert({key, playerId});
}

std::optional<RankIndex::Placement> RankIndex::Find(const std::string& playerId) const {
    auto it = keys_.find(playerId);
    if (it == keys_.end()) {
        return std::nullopt;
    }
    // order_of_key counts the smaller keys, which is the 0-based rank.
    return Placement{static_cast<int32_t>(-it->second.first), order_.order_of_key(it->second)};
}

std::vector<RankIndex::Entry> RankIndex::Range(size_t from, size_t to) const {
    std::vector<Entry> rows;
    // With 5 players, ranks 3 to 10 give two rows.
    to = std::min(to, order_.size());
    if (from >= to) {
        return rows;
    }
    rows.reserve(to - from);
    auto it = order_.find_by_order(from);
    for (size_t rank = from; rank < to; ++rank, ++it) {
        rows.push_back({it->second, static_cast<int32_t>(-it->first.first)});
    }
    return rows;
}

} // namespace Tools::GameServer
