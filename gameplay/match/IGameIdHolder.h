#pragma once

#include <string>

// The current match's id as both sides see it. The match coordinator, a service above the match
// screens, implements it; the summary finds it with Manager::Get<IGameIdHolder>() for the
// end-of-match statistics.
class IGameIdHolder {
public:
    virtual ~IGameIdHolder() = default;

    // Empty before the first room join of the run.
    virtual const std::string& GameID() const = 0;
};
