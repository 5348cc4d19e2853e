#include "tools/gameserver/Rankings.h"

#include "tools/gameserver/Database.h"
#include "tools/gameserver/Inbox.h"
#include "tools/gameserver/ServerSettings.h"

#include <algorithm>
#include <limits>

namespace Tools::GameServer {
namespace {

int32_t Clamped(int64_t score) {
    return static_cast<int32_t>(std::clamp<int64_t>(score, 0, std::numeric_limits<int32_t>::max()));
}

int32_t TierNumber(const RankingDefinition& ranking, size_t rank, size_t players) {
    const Tier* tier = ranking.TierFor(rank, players);
    return tier ? tier->tierNumber : -1;
}

} // namespace

Rankings::Rankings(Database& database, Inbox& inbox, const ServerSettings& settings, Clock clock)
    : database_(database), inbox_(inbox), settings_(settings), clock_(std::move(clock)) {
    for (const RankingDefinition& ranking : settings_.rankings) {
        if (ranking.global) {
            global_ = &ranking;
        }
        Statement stored = database_.Prepare(
            "SELECT period, period_seconds, offset_seconds FROM ranking_periods WHERE ranking = ?");
        stored.Bind(1, ranking.controller);
        if (stored.Step()) {
            periods_[ranking.controller] = stored.Int(0);
            // Periods of another length or start: the running one ends at the next request.
            if (stored.Int(1) != ranking.periodSeconds || stored.Int(2) != ranking.periodOffsetSeconds) {
                redefined_.insert(ranking.controller);
            }
        } else {
            int64_t period = ranking.PeriodAt(clock_());
            database_
                .Prepare("INSERT INTO ranking_periods(ranking, period, period_seconds, offset_seconds) "
                         "VALUES(?, ?, ?, ?)")
                .Bind(1, ranking.controller)
                .Bind(2, period)
                .Bind(3, ranking.periodSeconds)
                .Bind(4, ranking.periodOffsetSeconds)
                .Run();
            periods_[ranking.controller] = period;
        }
    }
    Statement last = database_.Prepare("SELECT MAX(seq) FROM scores");
    if (last.Step()) {
        nextSequence_ = last.Int(0) + 1;
    }
}

const RankingDefinition* Rankings::Find(const std::string& controller) const {
    for (const RankingDefinition& ranking : settings_.rankings) {
        if (ranking.controller == controller) {
            return &ranking;
        }
    }
    return nullptr;
}

int64_t Rankings::Period(const RankingDefinition& ranking) const {
    return periods_.at(ranking.controller);
}

int64_t Rankings::SecondsLeft(const RankingDefinition& ranking) const {
    return std::max<int64_t>(0, ranking.PeriodEnd(Period(ranking)) - clock_());
}

void Rankings::Roll() {
    const int64_t now = clock_();
    for (const RankingDefinition& ranking : settings_.rankings) {
        int64_t running = Period(ranking);
        int64_t current = ranking.PeriodAt(now);
        // A clock set back never reopens a finished period.
        if (current > running || redefined_.count(ranking.controller)) {
            Finish(ranking, running, current);
        }
    }
}

void Rankings::Finish(const RankingDefinition& ranking, int64_t ended, int64_t next) {
    const int64_t scorePeriod = ranking.ScorePeriod(ended);
    const std::string id = ranking.id + "." + std::to_string(ended);
    Transaction transaction(database_);
    std::vector<std::string> games;
    {
        Statement query = database_.Prepare("SELECT DISTINCT gamename FROM scores WHERE ranking = ? AND period = ?");
        query.Bind(1, ranking.controller).Bind(2, scorePeriod);
        while (query.Step()) {
            games.push_back(query.Text(0));
        }
    }
    for (const std::string& game : games) {
        std::vector<std::string> players;
        {
            Statement query = database_.Prepare(
                "SELECT player_id FROM scores WHERE ranking = ? AND period = ? AND gamename = ? "
                "ORDER BY score DESC, seq");
            query.Bind(1, ranking.controller).Bind(2, scorePeriod).Bind(3, game);
            while (query.Step()) {
                players.push_back(query.Text(0));
            }
        }
        for (size_t rank = 0; rank < players.size(); ++rank) {
            if (const Tier* tier = ranking.TierFor(rank, players.size())) {
                inbox_.Add({game, players[rank]},
                           settings_.rankingMessagePrefix + ";" + ranking.name + ";" + std::to_string(rank) + ";" +
                               std::to_string(tier->tierReward) + ";" + id,
                           clock_());
            }
        }
    }
    if (ranking.resetsScores) {
        database_.Prepare("DELETE FROM scores WHERE ranking = ? AND period = ?")
            .Bind(1, ranking.controller)
            .Bind(2, scorePeriod)
            .Run();
    }
    database_
        .Prepare("UPDATE ranking_periods SET period = ?, period_seconds = ?, offset_seconds = ? WHERE ranking = ?")
        .Bind(1, next)
        .Bind(2, ranking.periodSeconds)
        .Bind(3, ranking.periodOffsetSeconds)
        .Bind(4, ranking.controller)
        .Run();
    inbox_.DropOlderThan(clock_() - settings_.inboxKeepSeconds);
    transaction.Commit();

    periods_[ranking.controller] = next;
    redefined_.erase(ranking.controller);
    if (ranking.resetsScores) {
        std::erase_if(boards_, [&](const auto& board) { return board.first.first == ranking.controller; });
    }
}

RankIndex& Rankings::BoardOf(const RankingDefinition& ranking, const std::string& gamename) {
    auto [it, added] = boards_.try_emplace({ranking.controller, gamename});
    if (added) {
        try {
            Statement query =
                database_.Prepare("SELECT player_id, score, seq FROM scores WHERE ranking = ? AND period = ? AND "
                                  "gamename = ?");
            query.Bind(1, ranking.controller).Bind(2, ranking.ScorePeriod(Period(ranking))).Bind(3, gamename);
            while (query.Step()) {
                it->second.Set(query.Text(0), Clamped(query.Int(1)), query.Int(2));
            }
        } catch (...) {
            boards_.erase(it);
            throw;
        }
    }
    return it->second;
}

void Rankings::Store(const RankingDefinition& ranking, const PlayerKey& player, int64_t score) {
    RankIndex& board = BoardOf(ranking, player.gamename);
    const int32_t value = Clamped(score);
    if (auto placement = board.Find(player.playerId); placement && placement->score == value) {
        return; // unchanged: the player keeps the place reached first
    }
    const int64_t sequence = nextSequence_++;
    database_
        .Prepare("INSERT INTO scores(ranking, period, gamename, player_id, score, seq) VALUES(?, ?, ?, ?, ?, ?) "
                 "ON CONFLICT(ranking, period, gamename, player_id) DO UPDATE SET score = excluded.score, "
                 "seq = excluded.seq")
        .Bind(1, ranking.controller)
        .Bind(2, ranking.ScorePeriod(Period(ranking)))
        .Bind(3, player.gamename)
        .Bind(4, player.playerId)
        .Bind(5, value)
        .Bind(6, sequence)
        .Run();
    board.Set(player.playerId, value, sequence);
}

void Rankings::AddScore(const RankingDefinition& ranking, const PlayerKey& player, int32_t change) {
    auto placement = BoardOf(ranking, player.gamename).Find(player.playerId);
    Store(ranking, player, static_cast<int64_t>(placement ? placement->score : 0) + change);
}

void Rankings::SaveScore(const RankingDefinition& ranking, const PlayerKey& player, int32_t score) {
    Store(ranking, player, score);
}

Rankings::Place Rankings::PlaceOf(const RankingDefinition& ranking, const PlayerKey& player) {
    RankIndex& board = BoardOf(ranking, player.gamename);
    if (auto placement = board.Find(player.playerId)) {
        return {placement->score, placement->rank, board.size()};
    }
    return {0, board.size(), board.size() + 1};
}

Rankings::Standing Rankings::StandingAt(const RankingDefinition& ranking, const PlayerKey& player,
                                        const Place& place) {
    Standing standing;
    standing.playerId = player.playerId;
    standing.score = place.score;
    standing.rank = static_cast<int32_t>(place.rank);
    standing.tierNumber = TierNumber(ranking, place.rank, place.players);
    if (&ranking == global_) {
        standing.globalScore = standing.score;
        standing.globalTierNumber = standing.tierNumber;
    } else if (global_) {
        Place trophies = PlaceOf(*global_, player);
        standing.globalScore = trophies.score;
        standing.globalTierNumber = TierNumber(*global_, trophies.rank, trophies.players);
    }
    return standing;
}

Rankings::Standing Rankings::StandingOf(const RankingDefinition& ranking, const PlayerKey& player) {
    Standing standing = StandingAt(ranking, player, PlaceOf(ranking, player));
    standing.isItMe = true;
    return standing;
}

std::vector<Rankings::Standing> Rankings::Range(const RankingDefinition& ranking, const PlayerKey& me, size_t from,
                                                size_t to) {
    RankIndex& board = BoardOf(ranking, me.gamename);
    const size_t players = board.size();
    std::vector<Standing> rows;
    size_t rank = from;
    for (const RankIndex::Entry& entry : board.Range(from, to)) {
        Standing row = StandingAt(ranking, {me.gamename, entry.playerId}, {entry.score, rank++, players});
        row.isItMe = entry.playerId == me.playerId;
        rows.push_back(std::move(row));
    }
    return rows;
}

} // namespace Tools::GameServer
