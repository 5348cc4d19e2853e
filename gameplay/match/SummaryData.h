#pragma once

// One row of a player's gem summary at the end of a match, a value record (the summary screen
// names it SummaryState::SummaryData).
struct SummaryData {};
