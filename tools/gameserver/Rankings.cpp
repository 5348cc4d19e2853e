/*
 * Keeps the running period's scores both as rows in the data file and in rank indexes in memory,
 * and moves each ranking on to its next period. The constructor loads the indexes; from then on a
 * score change is written to the file and then to its index, and standings are answered from the
 * indexes alone. Roll picks the rankings whose period is over, marks them in finishing_ and has
 * Finish write the results. Where the data file's write transaction and lock_ are both needed, the
 * transaction is taken first.
 */
#include "tools/gameserver/Rankings.h"

#include "tools/gameserver/Database.h"
#include "tools/gameserver/Inbox.h"
#include "tools/gameserver/ServerSettings.h"
#include "tools/gameserver/Store.h"

#include <algorithm>
#include <limits>
#include <mutex>

namespace Tools::GameServer {
namespace {

// Takes 64 bits so that a sum outside the 32-bit range is cut and not wrapped: 2147483647 plus 1
// stays 2147483647.
int32_t Clamped(int64_t score) {
    return static_cast<int32_t>(std::clamp<int64_t>(score, 0, std::numeric_limits<int32_t>::max()));
}

int32_t TierNumber(const RankingDefinition& ranking, size_t rank, size_t players) {
    const Tier* tier = ranking.TierFor(rank, players);
    return tier ? tier->tierNumber : -1;
}

} // namespace

// A ranking already in the data file keeps its stored period, even one that ended while the server
// was down, so that a later Roll still sends its results. A ranking seen for the first time starts
// in the period of the current time. Load comes last because it needs periods_ filled.
Rankings::Rankings(Store& store, Inbox& inbox, const ServerSettings& settings, Clock clock)
    : store_(store), inbox_(inbox), settings_(settings), clock_(std::move(clock)) {
    WriteTransaction transaction(store_);
    Database& database = transaction.database();
    for (const RankingDefinition& ranking : settings_.rankings) {
        if (ranking.global) {
            // If several rankings are marked global, the last one in the settings counts.
            global_ = &ranking;
        }
        Statement stored = database.Prepare(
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
            database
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
    transaction.Commit();
    // Numbering goes on above the highest stored sequence of all rankings and periods, so that a
    // score made after a restart does not look older than a loaded one.
    Statement last = store_.Local().Prepare("SELECT MAX(seq) FROM scores");
    if (last.Step()) {
        nextSequence_ = last.Int(0) + 1;
    }
    for (const RankingDefinition& ranking : settings_.rankings) {
        Load(ranking);
    }
}

void Rankings::Load(const RankingDefinition& ranking) {
    Statement query = store_.Local().Prepare(
        "SELECT gamename, player_id, score, seq FROM scores WHERE ranking = ? AND period = ?");
    // For a ranking that carries its scores on, ScorePeriod is 0, so the same rows are loaded
    // whatever period is running.
    query.Bind(1, ranking.controller).Bind(2, ranking.ScorePeriod(Period(ranking)));
    while (query.Step()) {
        boards_[{ranking.controller, query.Text(0)}].Set(query.Text(1), Clamped(query.Int(2)), query.Int(3));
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

// Takes lock_ itself, so code that already holds the lock reads periods_ directly instead of
// calling this. A ranking that is not in the settings makes at() throw.
int64_t Rankings::Period(const RankingDefinition& ranking) const {
    std::shared_lock lock(lock_);
    return periods_.at(ranking.controller);
}

size_t Rankings::indexCount() const {
    std::shared_lock lock(lock_);
    return boards_.size();
}

int64_t Rankings::SecondsLeft(const RankingDefinition& ranking) const {
    // Between the end of a period and the Roll that moves it on, the difference is negative; the
    // answer is then 0.
    return std::max<int64_t>(0, ranking.PeriodEnd(Period(ranking)) - clock_());
}

// Reads periods_ and redefined_ without locking, so the caller holds lock_. A redefined ranking is
// due whatever the time, since its stored period number was counted with another length or start.
bool Rankings::Due(const RankingDefinition& ranking, int64_t now) const {
    // A clock set back never reopens a finished period.
    return ranking.PeriodAt(now) > periods_.at(ranking.controller) || redefined_.count(ranking.controller) != 0;
}

void Rankings::Roll() {
    const int64_t now = clock_();
    {
        std::shared_lock lock(lock_);
        if (std::none_of(settings_.rankings.begin(), settings_.rankings.end(), [&](const RankingDefinition& ranking) {
                return Due(ranking, now) && finishing_.count(ranking.controller) == 0;
            })) {
            return;
        }
    }
    // The ended periods' standings are taken under the lock, in rank order from the rank indexes;
    // the slow part, writing the results, runs without it, so that reads go on meanwhile.
    std::vector<Ended> ended;
    bool othersFinishing = false;
    {
        std::unique_lock lock(lock_);
        for (const RankingDefinition& ranking : settings_.rankings) {
            if (!Due(ranking, now)) {
                continue;
            }
            // insert answers false when the controller is already in the set, so a ranking is
            // claimed by one thread at a time and its results are not written twice.
            if (!finishing_.insert(ranking.controller).second) {
                othersFinishing = true; // another thread writes it
                continue;
            }
            // A ranking without scores gets a job as well: it has no games, so Finish sends no
            // results but still moves the period on.
            Ended& job = ended.emplace_back();
            job.ranking = &ranking;
            job.period = periods_.at(ranking.controller);
            // Taken from the clock and not as period + 1: if period 10 was running and it is now
            // period 14, results go out for 10 and the ranking continues at 14.
            job.next = ranking.PeriodAt(now);
            for (const auto& [key, board] : boards_) {
                if (key.first == ranking.controller) {
                    Ended::Game& game = job.games.emplace_back();
                    game.gamename = key.second;
                    for (RankIndex::Entry& entry : board.Range(0, board.size())) {
                        game.players.push_back(std::move(entry.playerId));
                    }
                }
            }
        }
    }
    for (const Ended& job : ended) {
        try {
            Finish(job);
        } catch (...) {
            std::unique_lock lock(lock_);
            finishing_.erase(job.ranking->controller); // the period stays open and ends at a later request
            finished_.notify_all();
            throw;
        }
    }
    if (othersFinishing) {
        // What is answered after a period's end counts in the next period.
        std::unique_lock lock(lock_);
        finished_.wait(lock, [&] {
            return std::none_of(settings_.rankings.begin(), settings_.rankings.end(), [&](const RankingDefinition& ranking) {
                // wait holds lock_ while it runs this check, as Due requires. Due is asked about
                // the `now` of this call, so a later period that ends meanwhile does not prolong
                // the wait.
                return finishing_.count(ranking.controller) != 0 && Due(ranking, now);
            });
        });
    }
}

// Writes the results and the new period row in one transaction, and changes the memory only after
// its commit, so that periods_ stays on the old period when the writing throws. Called without
// lock_, which is taken only at the end.
void Rankings::Finish(const Ended& job) {
    const RankingDefinition& ranking = *job.ranking;
    // Names the period that ended, not the one about to start.
    const std::string id = ranking.id + "." + std::to_string(job.period);
    const int64_t now = clock_();
    WriteTransaction transaction(store_);
    Database& database = transaction.database();
    for (const Ended::Game& game : job.games) {
        const size_t players = game.players.size();
        for (size_t rank = 0; rank < players; ++rank) {
            // The index in `players` is the rank, as Roll copied them in rank order. A rank that
            // no tier holds gets no message. For the ranking "daily" with id "day", the winner of
            // period 20000 with reward 3 gets "prefix;daily;0;3;day.20000", with the configured
            // prefix.
            if (const Tier* tier = ranking.TierFor(rank, players)) {
                inbox_.Add({game.gamename, game.players[rank]},
                           settings_.rankingMessagePrefix + ";" + ranking.name + ";" + std::to_string(rank) + ";" +
                               std::to_string(tier->tierReward) + ";" + id,
                           now);
            }
        }
    }
    // The ended period's scores stay in the data file (no request reads them) until PruneEndedScores
    // deletes them a few at a time.
    database
        .Prepare("UPDATE ranking_periods SET period = ?, period_seconds = ?, offset_seconds = ? WHERE ranking = ?")
        .Bind(1, job.next)
        .Bind(2, ranking.periodSeconds)
        .Bind(3, ranking.periodOffsetSeconds)
        .Bind(4, ranking.controller)
        .Run();
    inbox_.DropOlderThan(now - settings_.inboxKeepSeconds);
    transaction.Commit();

    // Still the writer: a score change waiting for the data file sees the new period once it may go.
    std::unique_lock lock(lock_);
    // Changed together under the exclusive lock, so that a reader sees either the old period with
    // its standings or the new one, and no mixture.
    periods_[ranking.controller] = job.next;
    redefined_.erase(ranking.controller);
    finishing_.erase(ranking.controller);
    if (ranking.resetsScores) {
        std::erase_if(boards_, [&](const auto& board) { return board.first.first == ranking.controller; });
    }
    finished_.notify_all();
}

// The limit is shared by the rankings in settings order: with a limit of 3000 and 1200 rows
// deleted for the first, the next may delete 1800. Each ranking has its own transaction, so the
// writer is free again between them.
size_t Rankings::PruneEndedScores(size_t limit) {
    size_t pruned = 0;
    for (const RankingDefinition& ranking : settings_.rankings) {
        // Scores that carry on are stored under period 0 and have no ended period to delete.
        if (!ranking.resetsScores || pruned >= limit) {
            continue;
        }
        // Under the writer only: the running period is not changed meanwhile.
        WriteTransaction transaction(store_);
        const int64_t running = ranking.ScorePeriod(Period(ranking));
        transaction.database()
            .Prepare("DELETE FROM scores WHERE (ranking, period, gamename, player_id) IN (SELECT ranking, period, "
                     "gamename, player_id FROM scores WHERE ranking = ? AND period < ? LIMIT ?)")
            .Bind(1, ranking.controller)
            .Bind(2, running)
            .Bind(3, static_cast<int64_t>(limit - pruned))
            .Run();
        pruned += static_cast<size_t>(transaction.database().Changes());
        transaction.Commit();
    }
    return pruned;
}

// The caller holds lock_, and the pointer is good while it does, because Finish erases boards
// under the exclusive lock. Uses find and not [], which would add an empty board during a read.
const RankIndex* Rankings::BoardOf(const RankingDefinition& ranking, const std::string& gamename) const {
    auto found = boards_.find({ranking.controller, gamename});
    return found == boards_.end() ? nullptr : &found->second;
}

// Stores the score in the file and then in the index. The caller holds the write transaction and
// lock_ exclusively; the transaction opened here lies within the caller's.
void Rankings::Keep(const RankingDefinition& ranking, const PlayerKey& player, int64_t score) {
    const RankIndex* existing = BoardOf(ranking, player.gamename);
    // Clamped before the comparison, so that a player at 0 who loses 10 more counts as unchanged
    // and causes no write.
    const int32_t value = Clamped(score);
    // A player not yet ranked has no placement, so a first score of 0 is still stored and gives a
    // rank.
    if (auto placement = existing ? existing->Find(player.playerId) : std::nullopt;
        placement && placement->score == value) {
        return; // unchanged: the player keeps the place reached first
    }
    const int64_t sequence = nextSequence_;
    WriteTransaction transaction(store_);
    transaction.database()
        .Prepare("INSERT INTO scores(ranking, period, gamename, player_id, score, seq) VALUES(?, ?, ?, ?, ?, ?) "
                 "ON CONFLICT(ranking, period, gamename, player_id) DO UPDATE SET score = excluded.score, "
                 "seq = excluded.seq")
        .Bind(1, ranking.controller)
        .Bind(2, ranking.ScorePeriod(periods_.at(ranking.controller)))
        .Bind(3, player.gamename)
        .Bind(4, player.playerId)
        .Bind(5, value)
        .Bind(6, sequence)
        .Run();
    transaction.Commit();
    // Reached only when the statement has run: a write that throws uses up no number and leaves
    // the index as it was.
    ++nextSequence_;
    // The first score of a game in the period creates its board here.
    boards_[{ranking.controller, player.gamename}].Set(player.playerId, value, sequence);
}

// A score change takes the data file before the lock (as a period's end does), so that it waits for
// a period's end under way without holding up the reads.
void Rankings::AddScore(const RankingDefinition& ranking, const PlayerKey& player, int32_t change) {
    WriteTransaction transaction(store_);
    std::unique_lock lock(lock_);
    const RankIndex* board = BoardOf(ranking, player.gamename);
    // Read under the same exclusive lock as the write that follows, so that two changes at the
    // same time both count.
    auto placement = board ? board->Find(player.playerId) : std::nullopt;
    Keep(ranking, player, static_cast<int64_t>(placement ? placement->score : 0) + change);
    transaction.Commit();
}

void Rankings::SaveScore(const RankingDefinition& ranking, const PlayerKey& player, int32_t score) {
    WriteTransaction transaction(store_);
    std::unique_lock lock(lock_);
    Keep(ranking, player, score);
    transaction.Commit();
}

Rankings::Place Rankings::PlaceOf(const RankingDefinition& ranking, const PlayerKey& player) const {
    const RankIndex* board = BoardOf(ranking, player.gamename);
    const size_t players = board ? board->size() : 0;
    if (auto placement = board ? board->Find(player.playerId) : std::nullopt) {
        return {placement->score, placement->rank, players};
    }
    // Beside 10 ranked players, one without a score gets rank 10 of 11. Counting the player keeps
    // the rank below the number of players, so the percentage stays below 100 (here about 90.9)
    // and a last tier ending at 100 can hold it.
    return {0, players, players + 1};
}

Rankings::Standing Rankings::StandingAt(const RankingDefinition& ranking, const PlayerKey& player,
                                        const Place& place) const {
    Standing standing;
    standing.playerId = player.playerId;
    standing.score = place.score;
    standing.rank = static_cast<int32_t>(place.rank);
    standing.tierNumber = TierNumber(ranking, place.rank, place.players);
    // For the global ranking the place is already known, which saves a second lookup. With no
    // global ranking configured, the global fields keep their defaults, score 0 and tier -1.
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
    std::shared_lock lock(lock_);
    Standing standing = StandingAt(ranking, player, PlaceOf(ranking, player));
    standing.isItMe = true;
    return standing;
}

std::vector<Rankings::Standing> Rankings::Range(const RankingDefinition& ranking, const PlayerKey& me, size_t from,
                                                size_t to) {
    std::shared_lock lock(lock_);
    const RankIndex* board = BoardOf(ranking, me.gamename);
    std::vector<Standing> rows;
    if (!board) {
        return rows;
    }
    // The size of the whole board, not of the requested range: percentage tiers depend on it, so
    // rank 20 of 200 is 10 percent however few rows are asked for.
    const size_t players = board->size();
    size_t rank = from;
    for (const RankIndex::Entry& entry : board->Range(from, to)) {
        // The row's rank is counted up from `from`, which relies on the board giving its entries
        // in rank order without gaps.
        Standing row = StandingAt(ranking, {me.gamename, entry.playerId}, {entry.score, rank++, players});
        row.isItMe = entry.playerId == me.playerId;
        rows.push_back(std::move(row));
    }
    return rows;
}

} // namespace Tools::GameServer
