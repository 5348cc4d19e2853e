#pragma once

#include "core/model/ModelModule.h"

#include <string>

namespace Common::Managers {

// Asks for a rating after every few won matches until the player has rated.
class GamesPlayedBasedRateUsReminderModule : public Common::Model::ModelModule {
public:
    static constexpr const char* ratedAlreadyPrefID = "ratedAlreadyPrefID";
    static constexpr const char* GamesWonPrefID = "gamesWonPrefID";

    void FillModelDescription(Common::Model::ModelDescription& descriptions) override;
    void OnModelDownloaded() override;

    // On a win, unless the reminder is off or the player has rated, counts the win in the
    // preference store and answers true (restarting the count) once the count reaches
    // "rateusreminder.games.won". The store is not saved here.
    bool HasToShowRateReminder(bool won);
    bool IsRateUsReminderEnabled() const;
    int GetRateUsEveryGamesWon() const;
    // Stores the rated flag that every rate-us reminder reads.
    void RatedAlready();

    static std::string keyRateUsReminderEnabled();
    static std::string keyRateUsEveryGamesWon();
};

} // namespace Common::Managers
