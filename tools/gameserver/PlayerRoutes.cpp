#include "tools/gameserver/BadRequest.h"
#include "tools/gameserver/BoundedJson.h"
#include "tools/gameserver/Inbox.h"
#include "tools/gameserver/Limits.h"
#include "tools/gameserver/Nicknames.h"
#include "tools/gameserver/Rankings.h"
#include "tools/gameserver/Router.h"
#include "tools/gameserver/Services.h"

namespace Tools::GameServer {
namespace {

using Json = nlohmann::ordered_json;

constexpr size_t inboxPage = 100;

// "playerIds": a JSON array of player ids.
std::vector<std::string> PlayerIdsOf(const RequestFields& fields) {
    const Json ids = ParseClientJson(fields.Text("playerIds", Limits::nicknameIds * (Limits::idBytes + 3) + 2),
                                     "playerIds", 2);
    if (!ids.is_array() || ids.size() > Limits::nicknameIds) {
        throw BadRequest("playerIds must be a list of at most " + std::to_string(Limits::nicknameIds) + " ids");
    }
    std::vector<std::string> list;
    for (const Json& id : ids) {
        if (!id.is_string()) {
            throw BadRequest("playerIds must hold texts");
        }
        // The same checks as a request's own player id.
        list.push_back(RequestFields({{"playerIds", id.get<std::string>()}}, {}).Id("playerIds", Limits::idBytes));
    }
    return list;
}

} // namespace

void AddPlayerRoutes(Router& router, const Services& services) {
    // The ranking results waiting for the player, oldest first, as a JSON array of texts.
    router.Get("/Inbox/ReceiveMessages", [&](const RequestFields& fields) {
        PlayerKey player = PlayerOf(fields);
        services.rankings.Roll();
        Json messages = Json::array();
        for (std::string& message : services.inbox.Messages(player, inboxPage)) {
            messages.push_back(std::move(message));
        }
        return Reply::Json(messages);
    });
    router.Get("/Inbox/MessageReceived", [&](const RequestFields& fields) {
        PlayerKey player = PlayerOf(fields);
        std::string message = fields.Text("message", Limits::messageBytes);
        services.rankings.Roll();
        services.inbox.MarkReceived(player, message);
        return Reply::Ok();
    });
    router.Get("/Inbox/ClearInbox", [&](const RequestFields& fields) {
        PlayerKey player = PlayerOf(fields);
        services.rankings.Roll();
        services.inbox.Clear(player);
        return Reply::Ok();
    });

    router.Post("/Nickname/SetNickname", [&](const RequestFields& fields) {
        PlayerKey player = PlayerOf(fields);
        services.nicknames.Set(player, fields.Id("nick", Limits::nicknameBytes));
        return Reply::Ok();
    });
    // The stored nickname as a JSON string; null when the player has none.
    router.Get("/Nickname/GetNickname", [&](const RequestFields& fields) {
        auto nickname = services.nicknames.Get(PlayerOf(fields));
        return Reply::Json(nickname ? Json(*nickname) : Json());
    });
    // A JSON object of player id to nickname, for the ids that have one.
    router.Get("/Nickname/GetNicknames", [&](const RequestFields& fields) {
        PlayerKey player = PlayerOf(fields);
        Json found = Json::object();
        for (auto& [id, nickname] : services.nicknames.Get(player.gamename, PlayerIdsOf(fields))) {
            found[id] = nickname;
        }
        return Reply::Json(found);
    });
}

} // namespace Tools::GameServer
