#pragma once

#include "gameplay/match/SummaryData.h"

// The end-of-match screen.
class SummaryState {
public:
    // One row of a player's gem summary; a record of its own so that bus payloads can name it
    // ahead of the screen.
    using SummaryData = ::SummaryData;
};
