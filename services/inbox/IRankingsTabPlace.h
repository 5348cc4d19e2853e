#pragma once

namespace Inbox {

// Where ranking results are shown: the rankings tab of the main menu, which sits above the inbox.
// The assembly supplies it to the ranking-message parser.
class IRankingsTabPlace {
public:
    virtual ~IRankingsTabPlace() = default;

    // The main menu is the current screen and its rankings tab is open.
    virtual bool RankingsTabOnTop() const = 0;
    // Puts the attention mark on the rankings tab's button.
    virtual void MarkRankingsTab() = 0;
};

} // namespace Inbox
