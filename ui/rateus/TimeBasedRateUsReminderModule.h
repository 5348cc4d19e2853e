#pragma once

#include "core/model/ModelModule.h"

#include <string>

namespace Common::Managers {

// Asks for a rating once play time passes a first mark and then once per further interval, until
// the player has rated. Its RatedAlready is what the rate-us popup calls.
class TimeBasedRateUsReminderModule : public Common::Model::ModelModule {
public:
    static constexpr const char* ratedAlreadyPrefID = "ratedAlreadyPrefID";
    static constexpr const char* shownRateReminderPrefID = "shownRateReminder";

    void FillModelDescription(Common::Model::ModelDescription& descriptions) override;
    void OnModelDownloaded() override;

    // Stores the rated flag that every rate-us reminder reads. The store is not saved here.
    void RatedAlready();
    bool IsRateUsReminderEnabled() const;
    // Whether a reminder is due after `passedTime`: the first once it exceeds
    // "rateusreminder.firsttime", each later one a "rateusreminder.nexttimedivider" further on.
    // A due reminder is counted in the preference store.
    bool HasToShowRateReminder(int passedTime);

    static std::string keyRateUsReminderFirstTime();
    static std::string keyRateUsReminderTimeDivider();
    static std::string keyRateUsReminderEnabled();
};

} // namespace Common::Managers
