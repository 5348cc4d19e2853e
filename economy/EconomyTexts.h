#pragma once

#include <string>

namespace Gameplay {

// The translation of `key`, the English `fallback` when there is none (or no translation service).
std::string Translated(const std::string& key, const std::string& fallback);
// The text with every "{0}" replaced by the value (a translated text that lacks it stays as it is).
std::string WithValue(std::string text, const std::string& value);

} // namespace Gameplay
