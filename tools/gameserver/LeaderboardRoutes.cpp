/*
 * Registers the two POST routes that save a leaderboard score and read rankings, turning request
 * fields into calls on services.leaderboard and its rows into JSON. A refused field throws before
 * the leaderboard is called, so a bad request changes nothing. The handlers keep a reference to
 * services and run long after AddLeaderboardRoutes has returned, so that object must outlive the
 * router.
 */
#include "tools/gameserver/BadRequest.h"
#include "tools/gameserver/BoundedJson.h"
#include "tools/gameserver/Leaderboard.h"
#include "tools/gameserver/Limits.h"
#include "tools/gameserver/Router.h"
#include "tools/gameserver/Services.h"

#include <algorithm>
#include <limits>

namespace Tools::GameServer {
namespace {

using Json = nlohmann::ordered_json;
constexpr int64_t intMax = std::numeric_limits<int32_t>::max();

Json RowsJson(const std::vector<Leaderboard::Row>& rows) {
    Json list = Json::array();
    for (const Leaderboard::Row& row : rows) {
        list.push_back({{"position", row.position},
                        {"score", row.score},
                        {"isItMe", row.isItMe},
                        {"playerDataJson", row.playerDataJson}});
    }
    return list;
}

// "data": a JSON object of text to text, kept as sent.
std::string PlayerDataOf(const RequestFields& fields) {
    std::string text = fields.Text("data", Limits::playerDataBytes);
    const Json data = ParseClientJson(text, "data", 2);
    // all_of holds for an empty object, so {} is accepted, while [] and {"a": 1} are refused. The
    // parsed value serves only this check; the text itself is returned, so its spacing and key
    // order survive.
    if (!data.is_object() ||
        !std::all_of(data.begin(), data.end(), [](const Json& value) { return value.is_string(); })) {
        throw BadRequest("data must be an object of texts");
    }
    return text;
}

} // namespace

void AddLeaderboardRoutes(Router& router, const Services& services) {
    router.Post("/Ranking/saveScore", [&](const RequestFields& fields) {
        PlayerKey player = PlayerOf(fields);
        std::string rankingId = fields.Id("rankingId", Limits::idBytes);
        // The bounds given to Integer are those of int32_t, so the narrowing cast loses nothing.
        auto score = static_cast<int32_t>(fields.Integer("score", std::numeric_limits<int32_t>::min(), intMax));
        services.leaderboard.Save(player, rankingId, score, PlayerDataOf(fields));
        return Reply::Ok();
    });
    // {"top": the rows from fromRank up to but not including toRank, "neighbours": the player's
    // row with the rows around it}.
    router.Post("/Ranking/getRanking", [&](const RequestFields& fields) {
        PlayerKey player = PlayerOf(fields);
        std::string rankingId = fields.Id("rankingId", Limits::idBytes);
        auto from = static_cast<size_t>(fields.Integer("fromRank", 0, intMax));
        auto to = static_cast<size_t>(fields.Integer("toRank", 0, intMax));
        // At most rankRows rows are asked for: fromRank 50 and toRank 1000 give 50 up to 150. A
        // toRank below fromRank is passed on as it is.
        Json reply = {{"top", RowsJson(services.leaderboard.Top(player, rankingId, from,
                                                                 std::min(to, from + Limits::rankRows)))},
                      {"neighbours", RowsJson(services.leaderboard.Neighbours(player, rankingId))}};
        return Reply::Json(reply);
    });
}

} // namespace Tools::GameServer
