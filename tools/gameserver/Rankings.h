#pragma once

#include "tools/gameserver/Clock.h"
#include "tools/gameserver/RankIndex.h"
#include "tools/gameserver/RankingDefinition.h"
#include "tools/gameserver/RequestFields.h"

#include <condition_variable>
#include <cstdint>
#include <map>
#include <set>
#include <shared_mutex>
#include <string>
#include <utility>
#include <vector>

namespace Tools::GameServer {

class Store;
class Inbox;
struct ServerSettings;

// The rankings of the settings file: scores kept in the data file and, for the running period,
// in a rank index per ranking and game, loaded at start, so that ranks and rank ranges are answered
// from memory. Reads run side by side; a score change or a period's end waits for them. A read of
// a game that has no scores changes nothing.
// When a period ends, every ranked player gets a result message:
//     prefix;ranking name;0-based rank;tier reward;ranking id.period
// and a ranking that resets its scores starts the new period empty.
class Rankings {
public:
    // One player's place, as the game's standing record carries it.
    struct Standing {
        std::string playerId;
        int32_t score = 0;
        int32_t rank = 0;
        int32_t tierNumber = -1;       // -1: no tier holds the rank
        int32_t globalTierNumber = -1; // the tier in the global ranking
        int32_t globalScore = 0;       // the trophies
        bool isItMe = false;
    };

    Rankings(Store& store, Inbox& inbox, const ServerSettings& settings, Clock clock);

    // The ranking answered under this controller name, or null.
    const RankingDefinition* Find(const std::string& controller) const;

    // Ends every period that is over: result messages, score reset, old inbox messages dropped, in
    // one transaction. Called every second by the server itself and before every ranking and inbox
    // request, which waits for a period's end under way on another thread; reads of the rankings
    // go on meanwhile, and score changes wait for it to be written and count in the next period.
    void Roll();

    // Deletes at most `limit` scores of ended periods of the rankings that start each period empty;
    // answers how many it deleted. Called by the server a few thousand rows at a time.
    size_t PruneEndedScores(size_t limit);

    // Adds `change` (negative for lost trophies) to the player's score of the running period;
    // scores stay within 0 and the largest 32-bit number.
    void AddScore(const RankingDefinition& ranking, const PlayerKey& player, int32_t change);
    // Sets the player's score of the running period.
    void SaveScore(const RankingDefinition& ranking, const PlayerKey& player, int32_t score);

    // The standings of the ranks from `from` up to but not including `to`.
    std::vector<Standing> Range(const RankingDefinition& ranking, const PlayerKey& me, size_t from, size_t to);
    // The player's standing; one without a score ranks after every ranked player with score 0.
    Standing StandingOf(const RankingDefinition& ranking, const PlayerKey& player);

    // The rank indexes held in memory: one per ranking and game with scores in the running period.
    size_t indexCount() const;

    int64_t Period(const RankingDefinition& ranking) const;
    // Seconds until the running period ends.
    int64_t SecondsLeft(const RankingDefinition& ranking) const;

private:
    struct Place {
        int32_t score = 0;
        size_t rank = 0;
        size_t players = 0; // counting the player
    };

    // The running period's index of the game, or null when it has no scores.
    const RankIndex* BoardOf(const RankingDefinition& ranking, const std::string& gamename) const;
    void Load(const RankingDefinition& ranking);
    Place PlaceOf(const RankingDefinition& ranking, const PlayerKey& player) const;
    Standing StandingAt(const RankingDefinition& ranking, const PlayerKey& player, const Place& place) const;
    void Keep(const RankingDefinition& ranking, const PlayerKey& player, int64_t score);
    bool Due(const RankingDefinition& ranking, int64_t now) const;
    // An ended period's players in rank order, for each game.
    struct Ended {
        struct Game {
            std::string gamename;
            std::vector<std::string> players;
        };
        const RankingDefinition* ranking = nullptr;
        int64_t period = 0;
        int64_t next = 0;
        std::vector<Game> games;
    };
    void Finish(const Ended& job);

    Store& store_;
    Inbox& inbox_;
    const ServerSettings& settings_;
    Clock clock_;
    const RankingDefinition* global_ = nullptr;
    std::map<std::string, int64_t> periods_; // running period by controller
    std::set<std::string> redefined_;        // rankings whose periods the settings file changed
    std::set<std::string> finishing_;        // rankings whose ended period is being written
    std::map<std::pair<std::string, std::string>, RankIndex> boards_; // by controller and game
    int64_t nextSequence_ = 1;
    mutable std::shared_mutex lock_;
    std::condition_variable_any finished_; // a ranking left finishing_
};

} // namespace Tools::GameServer
