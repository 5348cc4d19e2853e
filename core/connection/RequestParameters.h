#pragma once

#include <string>
#include <utility>
#include <vector>

// Named values of a request to the game server, in the order they are sent (a name may repeat).
using RequestParameters = std::vector<std::pair<std::string, std::string>>;

// The query text of the parameters: "key=value" items in order, joined by "&", with keys and
// values percent-encoded, so a value holding "&", "=" or "#" stays one value.
std::string EncodeQuery(const RequestParameters& parameters);
