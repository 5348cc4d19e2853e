#include "ads/gating/TotalPlaytimeManager.h"

#include "engine/prefs/PreferenceStore.h"
#include "engine/time/Time.h"

namespace Common::Managers {

float TotalPlaytimeManager::GetTotalPlaytime() const {
    return static_cast<float>(Engine::PlayerPrefs::GetInt(TOTAL_PLAYTIME_PREF_KEY, 0));
}

void TotalPlaytimeManager::Start() {
    timeSinceFirstStartup = static_cast<float>(Engine::PlayerPrefs::GetInt(TOTAL_PLAYTIME_PREF_KEY, 0));
    lastCheckTime = 0;
}

void TotalPlaytimeManager::Update() {
    const float now = Engine::Time::realtimeSinceStartup();
    if (now > lastCheckTime + checkingFrequencyInSecs) {
        timeSinceFirstStartup += now - lastCheckTime;
        lastCheckTime = now;
        Engine::PlayerPrefs::SetInt(TOTAL_PLAYTIME_PREF_KEY, static_cast<int>(timeSinceFirstStartup));
    }
}

} // namespace Common::Managers
