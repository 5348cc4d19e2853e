#include "tools/gameserver/Leaderboard.h"

#include "tools/gameserver/Database.h"

#include <algorithm>

namespace Tools::GameServer {

Leaderboard::Leaderboard(Database& database) : database_(database) {
    Statement last = database_.Prepare("SELECT MAX(seq) FROM leaderboard");
    if (last.Step()) {
        nextSequence_ = last.Int(0) + 1;
    }
}

void Leaderboard::Save(const PlayerKey& player, const std::string& rankingId, int32_t score,
                       const std::string& playerData) {
    database_
        .Prepare("INSERT INTO leaderboard(gamename, ranking_id, player_id, score, data, seq) VALUES(?, ?, ?, ?, ?, ?) "
                 "ON CONFLICT(gamename, ranking_id, player_id) DO UPDATE SET score = excluded.score, "
                 "data = excluded.data, seq = excluded.seq")
        .Bind(1, player.gamename)
        .Bind(2, rankingId)
        .Bind(3, player.playerId)
        .Bind(4, score)
        .Bind(5, playerData)
        .Bind(6, nextSequence_++)
        .Run();
}

std::vector<Leaderboard::Row> Leaderboard::Rows(const PlayerKey& me, const std::string& rankingId, size_t from,
                                                size_t count) {
    Statement query = database_.Prepare(
        "SELECT player_id, score, data FROM leaderboard WHERE gamename = ? AND ranking_id = ? "
        "ORDER BY score DESC, seq LIMIT ? OFFSET ?");
    query.Bind(1, me.gamename)
        .Bind(2, rankingId)
        .Bind(3, static_cast<int64_t>(count))
        .Bind(4, static_cast<int64_t>(from));
    std::vector<Row> rows;
    while (query.Step()) {
        rows.push_back({static_cast<int32_t>(from + rows.size()), static_cast<int32_t>(query.Int(1)),
                        query.Text(0) == me.playerId, query.Text(2)});
    }
    return rows;
}

std::vector<Leaderboard::Row> Leaderboard::Top(const PlayerKey& me, const std::string& rankingId, size_t from,
                                               size_t to) {
    return to > from ? Rows(me, rankingId, from, to - from) : std::vector<Row>{};
}

std::vector<Leaderboard::Row> Leaderboard::Neighbours(const PlayerKey& me, const std::string& rankingId) {
    Statement own = database_.Prepare(
        "SELECT (SELECT COUNT(*) FROM leaderboard AS other WHERE other.gamename = mine.gamename AND "
        "other.ranking_id = mine.ranking_id AND (other.score > mine.score OR "
        "(other.score = mine.score AND other.seq < mine.seq))) FROM leaderboard AS mine "
        "WHERE mine.gamename = ? AND mine.ranking_id = ? AND mine.player_id = ?");
    own.Bind(1, me.gamename).Bind(2, rankingId).Bind(3, me.playerId);
    if (!own.Step()) {
        return {};
    }
    const auto position = static_cast<size_t>(own.Int(0));
    const size_t from = position - std::min(position, neighbourhood);
    return Rows(me, rankingId, from, position - from + neighbourhood + 1);
}

} // namespace Tools::GameServer
