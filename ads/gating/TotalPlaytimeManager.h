#pragma once

#include "core/managers/Manager.h"

namespace Common::Managers {

// Counts the player's play time over all runs in real time and stores the whole seconds under
// "timeSinceStartup" once per checking period (the store is not saved explicitly).
class TotalPlaytimeManager : public Manager {
public:
    static constexpr const char* TOTAL_PLAYTIME_PREF_KEY = "timeSinceStartup";

    float checkingFrequencyInSecs = 10;

    // The stored whole seconds; trails the running total by up to one checking period.
    float GetTotalPlaytime() const;
    // Seconds as the store keeps them: whole, within the range of int (a played time read from a
    // store can be anything, and a float past that range has no int).
    static int StoredSeconds(double seconds);

protected:
    void Init() override {}
    void Start() override;
    void Update() override;

private:
    float timeSinceFirstStartup = 0;
    float lastCheckTime = 0;
};

} // namespace Common::Managers
