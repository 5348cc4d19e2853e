/*
 * Copies a stored text that failed to parse to a second key and logs the reason, leaving the
 * original key untouched.
 */
#include "economy/StoredText.h"

#include "engine/log/Log.h"
#include "engine/prefs/PreferenceStore.h"

namespace Gameplay {

std::string UnreadableKey(const std::string& key) {
    return key + ".unreadable";
}

void KeepUnreadable(const std::string& key, const std::string& text, const std::string& problem,
                    const std::string& outcome) {
    Engine::Log::Warning("The stored " + key + " cannot be read (" + problem + "); it is kept as " +
                         UnreadableKey(key) + " and " + outcome);
    // A later unreadable text of the same key replaces this copy.
    Engine::PlayerPrefs::SetString(UnreadableKey(key), text);
}

} // namespace Gameplay
