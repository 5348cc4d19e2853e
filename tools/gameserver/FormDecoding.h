#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Tools::GameServer {

using Pairs = std::vector<std::pair<std::string, std::string>>;

// Decodes "%XX" sequences and "+" (a space); a "%" not followed by two hexadecimal digits stays.
std::string DecodeUrlText(std::string_view text);

// The fields of an application/x-www-form-urlencoded text ("a=1&b=x%20y"), decoded, in order; a
// name may repeat. Empty items are skipped; an item without "=" has an empty value.
Pairs DecodeForm(std::string_view text);

} // namespace Tools::GameServer
