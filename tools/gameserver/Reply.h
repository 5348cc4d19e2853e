#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace Tools::GameServer {

// One answer of the server.
struct Reply {
    int status = 200;
    std::string body;
    std::string contentType = "text/plain; charset=utf-8";

    static Reply Text(std::string text) { return {200, std::move(text)}; }
    // The answer of requests whose callers read nothing but success.
    static Reply Ok() { return Text("OK"); }
    static Reply Json(const nlohmann::ordered_json& value) {
        return {200, value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace), "application/json"};
    }
};

} // namespace Tools::GameServer
