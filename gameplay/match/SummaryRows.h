#pragma once

#include "gameplay/match/SummaryData.h"

#include <memory>
#include <vector>

namespace Events {
class GemCollectedEvent;
}
namespace UI {
class GemSpritesManager;
}

// The rows of a gem summary by the pictures of a gem picture table: this player's, grouped from
// the gems collected, and the opponent's, checked against the table.
class SummaryRows {
public:
    // With the table of the running game (Manager::Get), none when it has none.
    static SummaryRows OfRunningGame();
    explicit SummaryRows(const UI::GemSpritesManager* table) : table(table) {}

    // One row per picture index in first-collected order, with the count and the summed score. A
    // gem whose pair has no picture is left out with an error; without a table no gem has one
    // (a single error when there were gems).
    using Gems = std::vector<std::shared_ptr<const Events::GemCollectedEvent>>;
    std::vector<SummaryData> Group(const Gems& gems) const;
    // The rows of the gems collected in this match, the bus's stored GemCollectedEvents.
    std::vector<SummaryData> OfCollectedGems() const;
    // The opponent's rows that pass OpponentRowsCheck against the table's size.
    std::vector<SummaryData> CheckOpponentRows(const std::vector<SummaryData>& rows) const;

private:
    const UI::GemSpritesManager* table;
};
