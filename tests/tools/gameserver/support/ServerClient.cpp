/*
 * Sends requests to the local game server through one kept-alive HTTP client and turns each
 * outcome into a status and a body. Get and Post encode their pairs into the target and the form,
 * then pass everything to Send, which does the actual exchange.
 */
#include "tests/tools/gameserver/support/ServerClient.h"

#include "engine/net/UrlEscape.h"

namespace GameServerTesting {

ServerClient::ServerClient(const Testing::LocalGameServer& server) : client_("127.0.0.1", server.port()) {
    client_.set_keep_alive(true);
    // Small requests leave at once instead of being held back to be merged with later data.
    client_.set_tcp_nodelay(true);
    client_.set_url_encode(false); // targets are sent exactly as given
}

std::string ServerClient::Encode(const Pairs& pairs) {
    std::string text;
    for (const auto& [name, value] : pairs) {
        // The separator depends on the text so far: a=1 and b=2 become "a=1&b=2", and no pairs
        // give an empty string.
        text += (text.empty() ? "" : "&") + Engine::EscapeURL(name) + "=" + Engine::EscapeURL(value);
    }
    return text;
}

Answer ServerClient::Get(const std::string& path, const Pairs& query) {
    return Send("GET", query.empty() ? path : path + "?" + Encode(query), "", "");
}

Answer ServerClient::Post(const std::string& path, const Pairs& form, const Pairs& query) {
    return Send("POST", query.empty() ? path : path + "?" + Encode(query), Encode(form),
                "application/x-www-form-urlencoded");
}

Answer ServerClient::Send(const std::string& method, const std::string& target, const std::string& body,
                          const std::string& contentType, const httplib::Headers& headers) {
    httplib::Request request;
    request.method = method;
    request.path = target;
    request.headers = headers;
    // For any other method the body and content type are ignored.
    if (method == "POST") {
        request.body = body;
        request.set_header("Content-Type", contentType);
    }
    httplib::Response response;
    httplib::Error error = httplib::Error::Success;
    if (!client_.send(request, response, error)) {
        // With no reply the status is -1 and the body names the error, so a failed comparison can
        // show the cause.
        return {-1, httplib::to_string(error)};
    }
    return {response.status, response.body};
}

Pairs Player(const std::string& playerId, const std::string& gamename) {
    return {{"platform", "android"}, {"gamename", gamename}, {"playerId", playerId}};
}

Pairs With(Pairs pairs, const Pairs& more) {
    // Names present in both lists are kept twice, the added one last.
    pairs.insert(pairs.end(), more.begin(), more.end());
    return pairs;
}

} // namespace GameServerTesting
