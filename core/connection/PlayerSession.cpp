/*
 * Keeps the start counter under one preference key, shared by the read and the increment.
 */
#include "core/connection/PlayerSession.h"

#include "engine/prefs/PreferenceStore.h"

namespace Common::Utils {

int PlayerSession::GetSessionNo() {
    return Engine::PlayerPrefs::GetInt(SESSION_NO_ID, 0);
}

void PlayerSession::IncrementSessionNo() {
    Engine::PlayerPrefs::AddToInt(SESSION_NO_ID, 1);
}

} // namespace Common::Utils
