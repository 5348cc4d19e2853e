/*
 * Records under a preference key built from the callback data whether a reminder has been opened;
 * an absent entry reads as not opened.
 */
#include "services/notifications/RetentionNotificationDefinition.h"

#include "engine/prefs/PreferenceStore.h"

namespace Common::Managers {

bool RetentionNotificationDefinition::openedOnceAlready() const {
    return Engine::PlayerPrefs::GetInt(ALREADY_OPENED_PREFIX_ID + callbackData, 0) == 1;
}

void RetentionNotificationDefinition::SetOpenedOnceAlready(bool) {
    Engine::PlayerPrefs::SetInt(ALREADY_OPENED_PREFIX_ID + callbackData, 1);
}

} // namespace Common::Managers
