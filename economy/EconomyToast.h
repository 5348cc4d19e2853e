#pragma once

#include <string>

namespace Gameplay {

// Shows the translation of `key` (the English `fallback` when there is none) as a toast; nothing
// when the game has no toast service.
void ShowEconomyToast(const std::string& key, const std::string& fallback);

} // namespace Gameplay
