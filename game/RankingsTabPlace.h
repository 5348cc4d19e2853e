#pragma once

#include "services/inbox/IRankingsTabPlace.h"

namespace Game {

// The rankings tab of the main menu as the inbox's ranking results see it.
class RankingsTabPlace : public Inbox::IRankingsTabPlace {
public:
    bool RankingsTabOnTop() const override;
    void MarkRankingsTab() override;
};

} // namespace Game
