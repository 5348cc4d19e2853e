#pragma once

#include <string>

namespace Gameplay {

// Where a stored text that cannot be read is kept: the key followed by ".unreadable".
std::string UnreadableKey(const std::string& key);

// Keeps a stored text that cannot be read under UnreadableKey (so that the next write of the key
// loses nothing) with one warning saying why and what the game does instead (`outcome`).
void KeepUnreadable(const std::string& key, const std::string& text, const std::string& problem,
                    const std::string& outcome);

} // namespace Gameplay
