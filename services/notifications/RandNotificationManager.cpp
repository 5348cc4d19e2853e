/*
 * Makes the four reminders with a text that is split at every read: text() cuts the stored string
 * at each semicolon, draws one part and translates it. The base class calls MakeDefinitions from
 * Init, which puts these in place of its own reminders.
 */
#include "services/notifications/RandNotificationManager.h"

#include "engine/random/Random.h"
#include "services/translations/TranslationsManager.h"

namespace Common::Managers {

std::string RandNotificationManager::RandNotificationDefinition::text() const {
    std::vector<std::string> parts;
    const std::string& stored = StoredText();
    size_t start = 0;
    while (true) {
        const size_t end = stored.find(';', start);
        // With "a;b" the first pass adds "a" and the second, finding no further semicolon, adds
        // "b". Even an empty string gives one part, so there is something to draw.
        parts.push_back(stored.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) {
            break;
        }
        start = end + 1;
    }
    const std::string& part =
        parts[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(parts.size())))];
    auto* translations = Manager::Get<TranslationsManager>();
    return translations ? translations->GetText(part, part) : part;
}

std::vector<RetentionNotificationsManager::Definition> RandNotificationManager::MakeDefinitions() const {
    return {std::make_shared<RandNotificationDefinition>("retention.1d", 1),
            std::make_shared<RandNotificationDefinition>("retention.3d", 3),
            std::make_shared<RandNotificationDefinition>("retention.7d", 7),
            std::make_shared<RandNotificationDefinition>("retention.30d", 30)};
}

} // namespace Common::Managers
