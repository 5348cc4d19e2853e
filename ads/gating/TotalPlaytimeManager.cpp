/*
 * Keeps a running total of play time in seconds: Start reads the stored value and Update adds the
 * real time since its last check, then writes the whole seconds back. The running total keeps its
 * fractions between checks, so rounding down at each store does not add up within a run.
 */
#include "ads/gating/TotalPlaytimeManager.h"

#include "engine/prefs/PreferenceStore.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <limits>

namespace Common::Managers {

float TotalPlaytimeManager::GetTotalPlaytime() const {
    return static_cast<float>(Engine::PlayerPrefs::GetInt(TOTAL_PLAYTIME_PREF_KEY, 0));
}

int TotalPlaytimeManager::StoredSeconds(double seconds) {
    // Written as a negation because NaN fails every comparison; a test for `seconds <= 0` would
    // let it through to the cast.
    if (!(seconds > 0)) {
        return 0; // none, or no number at all
    }
    // The limit is applied before the cast: 3e9 seconds becomes 2147483647.
    return static_cast<int>(std::min(seconds, static_cast<double>(std::numeric_limits<int>::max())));
}

void TotalPlaytimeManager::Start() {
    timeSinceFirstStartup = static_cast<float>(Engine::PlayerPrefs::GetInt(TOTAL_PLAYTIME_PREF_KEY, 0));
    // Starting from zero makes the first check also count the seconds that passed before this
    // method ran.
    lastCheckTime = 0;
}

void TotalPlaytimeManager::Update() {
    const float now = Engine::Time::realtimeSinceStartup();
    if (now > lastCheckTime + checkingFrequencyInSecs) {
        timeSinceFirstStartup += now - lastCheckTime;
        lastCheckTime = now;
        Engine::PlayerPrefs::SetInt(TOTAL_PLAYTIME_PREF_KEY, StoredSeconds(timeSinceFirstStartup));
    }
}

} // namespace Common::Managers
