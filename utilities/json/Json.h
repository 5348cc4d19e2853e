#pragma once

#include <nlohmann/json.hpp>

namespace Common::Utils {

// A parsed JSON value: null, a boolean, a 64-bit integer, a 64-bit float, a string, a list or a
// map whose members keep the document's order. As a record field it holds any value unchanged.
using Json = nlohmann::ordered_json;

} // namespace Common::Utils
