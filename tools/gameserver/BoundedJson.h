#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

namespace Tools::GameServer {

// Parses JSON sent by a client, refusing (BadRequest naming `field`) a text that is not JSON or
// that nests deeper than `maxDepth` arrays and objects, so that no later walk over the value can
// exhaust the stack.
nlohmann::ordered_json ParseClientJson(std::string_view text, const std::string& field, int maxDepth = 8);

} // namespace Tools::GameServer
