#pragma once

#include <string>

namespace Common::Managers {

// A text key of the configured game's record in the per-game runtime data file, with white space
// trimmed at both ends; empty when the record or the key is missing. These are the ad-network
// keys of the build, which are not logged.
std::string PerGameKey(const std::string& key);

} // namespace Common::Managers
