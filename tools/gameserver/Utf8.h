#pragma once

#include <string_view>

namespace Tools::GameServer {

// Whether the bytes are well-formed UTF-8 (no overlong forms, no surrogates, nothing above
// U+10FFFF), so that they can be stored and written into JSON replies unchanged.
bool IsUtf8(std::string_view text);

} // namespace Tools::GameServer
