#pragma once

#include "tests/support/LocalGameServer.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <string>
#include <utility>
#include <vector>

namespace GameServerTesting {

using Pairs = std::vector<std::pair<std::string, std::string>>;

struct Answer {
    int status = 0;
    std::string body;
    nlohmann::json Json() const { return nlohmann::json::parse(body); }
};

// Requests to a local game server, encoded as the game encodes them: query values and form
// fields percent-encoded, forms as application/x-www-form-urlencoded.
class ServerClient {
public:
    explicit ServerClient(const Testing::LocalGameServer& server);

    Answer Get(const std::string& path, const Pairs& query = {});
    Answer Post(const std::string& path, const Pairs& form = {}, const Pairs& query = {});
    // Anything at all: a raw body with its own content type and headers.
    Answer Send(const std::string& method, const std::string& target, const std::string& body,
                const std::string& contentType, const httplib::Headers& headers = {});

    static std::string Encode(const Pairs& pairs);

private:
    httplib::Client client_;
};

// The fields every ranking, inbox and nickname request starts with.
Pairs Player(const std::string& playerId, const std::string& gamename = "crystalarena");
// `pairs` followed by `more`.
Pairs With(Pairs pairs, const Pairs& more);

} // namespace GameServerTesting
