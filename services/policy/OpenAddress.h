#pragma once

#include <string>

namespace Common::Managers {

// Opens an address that came from the game server (the policy page, a popup's "More info") with
// the engine's opener, which hands it to the desktop as one argument, never through a shell; an
// address that is not http or https is not opened and a warning names it. Answers whether it
// was handed on.
bool OpenAddress(const std::string& address);

} // namespace Common::Managers
