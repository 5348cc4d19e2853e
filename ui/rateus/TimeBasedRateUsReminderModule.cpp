/*
 * Decides from elapsed time whether to ask for a rating, by comparing it with a mark that moves on
 * with each reminder already given. The number given is kept in the player preferences, so asking
 * is not a pure query: a true answer uses up one mark.
 */
#include "ui/rateus/TimeBasedRateUsReminderModule.h"

#include "engine/prefs/PreferenceStore.h"

#include <algorithm>
#include <cstdint>

namespace Common::Managers {

using Engine::PlayerPrefs;

void TimeBasedRateUsReminderModule::FillModelDescription(Common::Model::ModelDescription& descriptions) {
    descriptions.AddDescription(keyRateUsReminderFirstTime(), int32_t{40});
    descriptions.AddDescription(keyRateUsReminderTimeDivider(), int32_t{60});
    descriptions.AddDescription(keyRateUsReminderEnabled(), true);
}

void TimeBasedRateUsReminderModule::OnModelDownloaded() {}

void TimeBasedRateUsReminderModule::RatedAlready() {
    PlayerPrefs::SetInt(ratedAlreadyPrefID, 1);
}

bool TimeBasedRateUsReminderModule::IsRateUsReminderEnabled() const {
    return settings()->GetBool(keyRateUsReminderEnabled());
}

bool TimeBasedRateUsReminderModule::HasToShowRateReminder(int passedTime) {
    if (!IsRateUsReminderEnabled() || PlayerPrefs::GetInt(ratedAlreadyPrefID, 0) == 1) {
        return false;
    }
    // In 64 bits, so that large settings cannot overflow.
    const int64_t first = settings()->GetInt(keyRateUsReminderFirstTime());
    const int64_t divider = settings()->GetInt(keyRateUsReminderTimeDivider());
    const int shown = PlayerPrefs::GetInt(shownRateReminderPrefID, 0);
    // With the defaults 40 and 60, the first reminder is due at 41, the second at 101 and the
    // third at 161, since each comparison is strict. The step is held to at least 1, so that with
    // a divider of 0 or less the mark still rises with each reminder.
    const bool due = shown == 0
                         ? passedTime > first
                         : (passedTime - first) - std::max<int64_t>(divider, 1) * (int64_t{shown} - 1) > divider;
    if (!due) {
        return false;
    }
    PlayerPrefs::AddToInt(shownRateReminderPrefID, 1);
    return true;
}

std::string TimeBasedRateUsReminderModule::keyRateUsReminderFirstTime() {
    return "rateusreminder.firsttime";
}

std::string TimeBasedRateUsReminderModule::keyRateUsReminderTimeDivider() {
    return "rateusreminder.nexttimedivider";
}

std::string TimeBasedRateUsReminderModule::keyRateUsReminderEnabled() {
    return "rateusreminder.enabled";
}

} // namespace Common::Managers
