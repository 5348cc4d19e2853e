/*
 * Decides after a match whether to ask for a rating, from model settings and a win count kept in
 * the player preferences, so the count carries over between calls and module instances. The caller
 * reports each finished match once, because every counted call moves the count.
 */
#include "ui/rateus/GamesPlayedBasedRateUsReminderModule.h"

#include "engine/prefs/PreferenceStore.h"

namespace Common::Managers {

using Engine::PlayerPrefs;

void GamesPlayedBasedRateUsReminderModule::FillModelDescription(
    Common::Model::ModelDescription& descriptions) {
    descriptions.AddDescription(keyRateUsReminderEnabled(), true);
    descriptions.AddDescription(keyRateUsEveryGamesWon(), int32_t{2});
}

void GamesPlayedBasedRateUsReminderModule::OnModelDownloaded() {}

bool GamesPlayedBasedRateUsReminderModule::HasToShowRateReminder(bool won) {
    const bool rated = PlayerPrefs::GetInt(ratedAlreadyPrefID, 0) == 1;
    // These cases leave before the count is touched, so losses and wins while disabled neither add
    // to it nor reset it.
    if (!IsRateUsReminderEnabled() || rated || !won) {
        return false;
    }
    const int gamesWon = PlayerPrefs::AddToInt(GamesWonPrefID, 1);
    // With the default of 2, the first win stores 1 and answers false; the second reaches 2,
    // resets the count and answers true. A setting of 1 or less answers true on every counted win.
    if (gamesWon < GetRateUsEveryGamesWon()) {
        return false;
    }
    PlayerPrefs::SetInt(GamesWonPrefID, 0);
    return true;
}

bool GamesPlayedBasedRateUsReminderModule::IsRateUsReminderEnabled() const {
    return settings()->GetBool(keyRateUsReminderEnabled());
}

int GamesPlayedBasedRateUsReminderModule::GetRateUsEveryGamesWon() const {
    return settings()->GetInt(keyRateUsEveryGamesWon());
}

void GamesPlayedBasedRateUsReminderModule::RatedAlready() {
    PlayerPrefs::SetInt(ratedAlreadyPrefID, 1);
}

std::string GamesPlayedBasedRateUsReminderModule::keyRateUsReminderEnabled() {
    return "rateusreminder.enabled";
}

std::string GamesPlayedBasedRateUsReminderModule::keyRateUsEveryGamesWon() {
    return "rateusreminder.games.won";
}

} // namespace Common::Managers
