#pragma once

#include "core/managers/OrvCommonSceneSingleton.h"

namespace Common::Managers {

// Holds the ads-free flag. The flag lives in the settings modules' shared context of the model
// manager, so that the ad gates see it; the handler persists it under "ads.removed".
class AdUnlockHandler : public OrvCommon::SceneSingleton<AdUnlockHandler> {
public:
    static constexpr const char* KEY_ADS_REMOVED = "ads.removed";

    // The context's flag; false while no model manager has its context.
    bool IsAdsFree() const;
    // Sets the context's flag only (nothing happens while no model manager has its context).
    void SetIsAdsFree(bool value);
    // True only when "ads.removed" holds 1.
    bool IsAdsFreeEnabledInPreferences() const;
    // Sets the flag, stores it as 1 or 0 and saves the store at once.
    void SetNoAds(bool newState);

protected:
    // Takes the flag from the preference store.
    void Init() override;
};

} // namespace Common::Managers
