/*
 * Looks up, fills in and formats the pieces from which the weapon description texts are built.
 */
#include "gameplay/content/weapons/DescriptionText.h"

#include "services/translations/TranslationsManager.h"
#include "utilities/extensions/StringExtensions.h"

namespace Weapons::DescriptionText {

std::string Translate(const std::string& key, const std::string& fallback) {
    return Common::Managers::TranslationsManager::Translate(key, fallback);
}

std::string Replace(std::string text, std::string_view placeholder, std::string_view value) {
    // The search resumes behind the inserted value, so a value that itself contains the
    // placeholder is not expanded again.
    for (size_t at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + value.size())) {
        text.replace(at, placeholder.size(), value);
    }
    return text;
}

std::string WholeNumber(float value) {
    return StringExtensions::Formatted("{0:f0}", value);
}

} // namespace Weapons::DescriptionText
