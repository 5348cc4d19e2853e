/*
 * Looks up translations and fills in their placeholder.
 */
#include "economy/EconomyTexts.h"

#include "services/translations/TranslationsManager.h"

namespace Gameplay {

std::string Translated(const std::string& key, const std::string& fallback) {
    return Common::Managers::TranslationsManager::Translate(key, fallback);
}

std::string WithValue(std::string text, const std::string& value) {
    // The search resumes after the inserted value, so a value that itself contains "{0}" is not
    // expanded again and the loop ends.
    for (size_t at = text.find("{0}"); at != std::string::npos; at = text.find("{0}", at + value.size())) {
        text.replace(at, 3, value);
    }
    return text;
}

} // namespace Gameplay
