/*
 * Registers six routes for each configured ranking under the path of its controller: two that
 * write a score and four that read standings, the description or the time left. Handlers that take
 * request fields read them first, then call Roll to move on periods that are over, and only then
 * touch the scores. They keep references to the rankings, the definitions and the public ids, so
 * these must outlive the router.
 */
#include "tools/gameserver/Limits.h"
#include "tools/gameserver/PublicIds.h"
#include "tools/gameserver/Rankings.h"
#include "tools/gameserver/Router.h"
#include "tools/gameserver/ServerSettings.h"
#include "tools/gameserver/Services.h"

#include <algorithm>
#include <limits>

namespace Tools::GameServer {
namespace {

using Json = nlohmann::ordered_json;
// The range for score fields, so that the cast to int32_t keeps the value.
constexpr int64_t intMin = std::numeric_limits<int32_t>::min();
constexpr int64_t intMax = std::numeric_limits<int32_t>::max();

// A standing names its player by the public id: a player id speaks for its player.
Json StandingJson(const Rankings::Standing& standing, const PublicIds& publicIds) {
    return {{"playerId", publicIds.Of(standing.playerId)},
            {"score", standing.score},
            {"rank", standing.rank},
            {"tierNumber", standing.tierNumber},
            {"globalTierNumber", standing.globalTierNumber},
            {"globalScore", standing.globalScore},
            {"isItMe", standing.isItMe}};
}

Json DescriptionJson(const RankingDefinition& ranking, const Rankings& rankings) {
    // Starts as an array, so that a ranking without tiers answers [] and not null.
    Json tiers = Json::array();
    for (const Tier& tier : ranking.tiers) {
        tiers.push_back({{"tierNumber", tier.tierNumber},
                         {"tierReward", tier.tierReward},
                         {"from", tier.from},
                         {"to", tier.to},
                         {"usePercentage", tier.usePercentage}});
    }
    // The id changes with the period: id "daily" in period 20000 is sent as "daily.20000", the
    // same form that the result messages carry.
    return {{"id", ranking.id + "." + std::to_string(rankings.Period(ranking))},
            {"playerLimit", ranking.playerLimit},
            {"scoringType", ranking.scoringType},
            {"timeLeft", static_cast<double>(rankings.SecondsLeft(ranking))},
            {"tiers", std::move(tiers)}};
}

// The handlers run after this function has returned, so they refer to the caller's objects and to
// no local: `base` is used up while registering, and `write` is copied into its handler.
void AddRanking(Router& router, Rankings& rankings, const PublicIds& publicIds, const RankingDefinition& ranking) {
    const std::string base = "/" + ranking.controller + "/";
    // AddScore adds the change to the player's score, SaveScore replaces the score.
    using Write = void (Rankings::*)(const RankingDefinition&, const PlayerKey&, int32_t);
    const std::pair<const char*, Write> writes[] = {{"AddScore", &Rankings::AddScore},
                                                    {"SaveScore", &Rankings::SaveScore}};
    for (const auto& method : writes) {
        Write write = method.second;
        router.Post(base + method.first, [&rankings, &ranking, write](const RequestFields& fields) {
            PlayerKey player = PlayerOf(fields);
            auto score = static_cast<int32_t>(fields.Integer("score", intMin, intMax));
            rankings.Roll();
            (rankings.*write)(ranking, player, score);
            return Reply::Ok();
        });
    }
    // The rows from rank fromRank up to but not including toRank, at most Limits::rankRows of them.
    router.Get(base + "GetRanking", [&](const RequestFields& fields) {
        PlayerKey player = PlayerOf(fields);
        auto from = static_cast<size_t>(fields.Integer("fromRank", 0, intMax));
        auto to = static_cast<size_t>(fields.Integer("toRank", 0, intMax));
        rankings.Roll();
        Json rows = Json::array();
        // The cap counts from fromRank: with ranks 100 to 100000 the range ends at 100 +
        // Limits::rankRows if that is smaller.
        for (const Rankings::Standing& standing :
             rankings.Range(ranking, player, from, std::min(to, from + Limits::rankRows))) {
            rows.push_back(StandingJson(standing, publicIds));
        }
        return Reply::Json(rows);
    });
    router.Get(base + "GetScore", [&](const RequestFields& fields) {
        PlayerKey player = PlayerOf(fields);
        rankings.Roll();
        // A player without a score gets a standing too, placed after the last ranked player.
        return Reply::Json(StandingJson(rankings.StandingOf(ranking, player), publicIds));
    });
    router.Get(base + "GetRankingInfo", [&](const RequestFields&) {
        rankings.Roll();
        return Reply::Json(DescriptionJson(ranking, rankings));
    });
    // Whole seconds until the running period ends, as a decimal number.
    router.Get(base + "GetTimeLeft", [&](const RequestFields&) {
        rankings.Roll();
        return Reply::Text(std::to_string(rankings.SecondsLeft(ranking)));
    });
}

} // namespace

void AddRankingRoutes(Router& router, const Services& services) {
    // By reference: the handlers keep the address of each definition, so the list must not change
    // once the routes exist. Rankings also recognises the global ranking by its address, which a
    // copy would not have.
    for (const RankingDefinition& ranking : services.settings.rankings) {
        AddRanking(router, services.rankings, services.publicIds, ranking);
    }
}

} // namespace Tools::GameServer
