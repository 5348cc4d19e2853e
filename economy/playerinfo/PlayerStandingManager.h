#pragma once

#include "core/events/payloads/StandingChangedEvent.h"
#include "core/managers/Manager.h"

// The one owner of the player's standing (trophies and global tier). The rankings service hands
// it every standing it downloads; it keeps the trophy count in the preference store, so that the
// standing is right before the first download, and raises StandingChangedEvent (one-time) with the
// values for every standing it receives. Whoever shows or uses the standing reads Standing() once
// when it starts and follows that event from then on.
class PlayerStandingManager : public Common::Managers::Manager {
public:
    static constexpr const char* TrophiesKey = "Player.trophies";

    const Events::PlayerStanding& Standing() const { return standing; }
    // Keeps the standing, writes the trophy count to "Player.trophies" with an explicit save and
    // raises StandingChangedEvent.
    void SetStanding(const Events::PlayerStanding& received);

protected:
    // The stored trophy count (0 on a first run) and tier 1, until the rankings deliver.
    void Init() override;

private:
    Events::PlayerStanding standing;
};
