#pragma once

#include "gameplay/match/SummaryData.h"

#include <memory>
#include <vector>

// What the match coordinator asks of the end-of-match summary (SummaryState implements it; the
// assembly hands it to the coordinator): a clean start before every match and the opponent's
// rows, both also while the screen is not shown.
class IMatchSummary {
public:
    using Rows = std::shared_ptr<const std::vector<SummaryData>>;

    virtual ~IMatchSummary() = default;
    // Forgets the last match's result and the opponent's rows and stops the waits.
    virtual void FinishState() = 0;
    // The opponent's rows; an empty array when the opponent left.
    virtual void ShowOpponentCollection(const Rows& rows) = 0;
};
