/*
 * Keeps a single acceptance flag in the preference store, saved at once so that later runs can
 * read it.
 */
#include "core/screens/StartingPolicyShowState.h"

#include "engine/log/Log.h"
#include "engine/prefs/PreferenceStore.h"

namespace States {

bool StartingPolicyShowState::wasInitialPolicyShown() {
    // A missing key reads as 0, so a first run counts as not accepted.
    return Engine::PlayerPrefs::GetInt(KEY_TO_CHECK_SHOWN, 0) == 1;
}

void StartingPolicyShowState::SetWasInitialPolicyShown(bool value) {
    Engine::Log::Info("Setting Policy as Shown");
    Engine::PlayerPrefs::SetInt(KEY_TO_CHECK_SHOWN, value ? 1 : 0);
    Engine::PlayerPrefs::Save();
}

} // namespace States
