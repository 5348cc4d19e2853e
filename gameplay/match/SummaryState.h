#pragma once

// The end-of-match screen.
class SummaryState {
public:
    // One row of a player's gem summary, a value record.
    struct SummaryData {};
};
