/*
 * Keeps each ranking twice: in a table, which also holds the players' data, and in memory as an
 * ordered set that finds a position without counting rows. An entry's key is its negated score and
 * a sequence number, so higher scores come first and equal scores stand in the order they were
 * saved. Save changes both copies under the exclusive lock; readers take positions from memory and
 * the remaining columns from the table under the shared lock.
 */
#include "tools/gameserver/Leaderboard.h"

#include "tools/gameserver/Database.h"
#include "tools/gameserver/Store.h"

#include <algorithm>
#include <mutex>

namespace Tools::GameServer {

Leaderboard::Leaderboard(Store& store) : store_(store) {
    Statement all = store_.Local().Prepare("SELECT gamename, ranking_id, score, seq FROM leaderboard");
    while (all.Step()) {
        const int64_t sequence = all.Int(3);
        // A score of 50 saved with sequence 7 becomes the key {-50, 7}, ahead of {-50, 9} and
        // {-40, 3}.
        boards_[{all.Text(0), all.Text(1)}].insert({-all.Int(2), sequence});
        // Numbering goes on above the highest stored sequence, so keys stay distinct after a
        // restart.
        nextSequence_ = std::max(nextSequence_, sequence + 1);
    }
}

std::optional<Leaderboard::Key> Leaderboard::KeyOf(const PlayerKey& player, const std::string& rankingId) const {
    Statement own = store_.Local().Prepare(
        "SELECT score, seq FROM leaderboard WHERE gamename = ? AND ranking_id = ? AND player_id = ?");
    own.Bind(1, player.gamename).Bind(2, rankingId).Bind(3, player.playerId);
    if (!own.Step()) {
        return std::nullopt;
    }
    return Key{-own.Int(0), own.Int(1)};
}

void Leaderboard::Save(const PlayerKey& player, const std::string& rankingId, int32_t score,
                       const std::string& playerData) {
    // Held across the table write and the change in memory, so that no reader finds a key in one
    // that the other lacks.
    std::unique_lock lock(lock_);
    const int64_t sequence = nextSequence_;
    std::optional<Key> before;
    {
        WriteTransaction transaction(store_);
        // Read before the upsert overwrites the row; afterwards the old key would be lost and its
        // entry would stay in the set as a second position for the player.
        before = KeyOf(player, rankingId);
        // The new score replaces the old one even when it is lower. The sequence is renewed too,
        // so a player who saves an equal score again moves behind others with that score.
        transaction.database()
            .Prepare("INSERT INTO leaderboard(gamename, ranking_id, player_id, score, data, seq) VALUES(?, ?, ?, ?, ?, "
                     "?) ON CONFLICT(gamename, ranking_id, player_id) DO UPDATE SET score = excluded.score, "
                     "data = excluded.data, seq = excluded.seq")
            .Bind(1, player.gamename)
            .Bind(2, rankingId)
            .Bind(3, player.playerId)
            .Bind(4, score)
            .Bind(5, playerData)
            .Bind(6, sequence)
            .Run();
        transaction.Commit();
    }
    // Reached only after the commit: if the write throws, the set and the counter keep their
    // former state.
    ++nextSequence_;
    Order& order = boards_[{player.gamename, rankingId}];
    if (before) {
        order.erase(*before);
    }
    // Widened before negation, because the lowest int32_t has no positive counterpart in 32 bits.
    order.insert({-static_cast<int64_t>(score), sequence});
}

size_t Leaderboard::boardCount() const {
    std::shared_lock lock(lock_);
    return boards_.size();
}

// The caller must hold lock_ for as long as it uses the pointer. Unlike operator[], the lookup
// does not create a board for an unknown ranking.
const Leaderboard::Order* Leaderboard::Find(const PlayerKey& me, const std::string& rankingId) const {
    auto found = boards_.find({me.gamename, rankingId});
    return found == boards_.end() ? nullptr : &found->second;
}

std::vector<Leaderboard::Row> Leaderboard::Rows(const Order& order, const PlayerKey& me, const std::string& rankingId,
                                                size_t from, size_t to) const {
    std::vector<Row> rows;
    // Positions count from 0 and `to` is exclusive. After this trim, a start beyond the last entry
    // yields no rows.
    to = std::min(to, order.size());
    if (from >= to) {
        return rows;
    }
    Database& database = store_.Local();
    auto key = order.find_by_order(from);
    for (size_t position = from; position < to; ++position, ++key) {
        // The planner would rather walk the table's own key, which holds every column, than look
        // a row up by its order.
        Statement row = database.Prepare("SELECT player_id, data FROM leaderboard INDEXED BY leaderboard_order "
                                         "WHERE gamename = ? AND ranking_id = ? AND score = ? AND seq = ?");
        row.Bind(1, me.gamename).Bind(2, rankingId).Bind(3, -key->first).Bind(4, key->second);
        if (row.Step()) {
            rows.push_back({static_cast<int32_t>(position), static_cast<int32_t>(-key->first),
                            row.Text(0) == me.playerId, row.Text(1)});
        }
    }
    return rows;
}

std::vector<Leaderboard::Row> Leaderboard::Top(const PlayerKey& me, const std::string& rankingId, size_t from,
                                               size_t to) const {
    std::shared_lock lock(lock_);
    const Order* order = Find(me, rankingId);
    return order ? Rows(*order, me, rankingId, from, to) : std::vector<Row>{};
}

std::vector<Leaderboard::Row> Leaderboard::Neighbours(const PlayerKey& me, const std::string& rankingId) const {
    std::shared_lock lock(lock_);
    const Order* order = Find(me, rankingId);
    if (!order) {
        return {};
    }
    // Read under the shared lock, which keeps Save out, so the stored key is the one in the set.
    auto key = KeyOf(me, rankingId);
    if (!key) {
        return {};
    }
    const size_t position = order->order_of_key(*key);
    // Positions are unsigned, so the step back is capped at the position itself. With a
    // neighbourhood of 5, position 2 starts at 0 and ends before 8, while position 9 covers 4 to
    // 14.
    const size_t from = position - std::min(position, neighbourhood);
    return Rows(*order, me, rankingId, from, position + neighbourhood + 1);
}

} // namespace Tools::GameServer
