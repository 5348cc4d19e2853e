#pragma once

#include "engine/routines/Routine.h"
#include "services/inbox/InboxMessageParser.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>

namespace Rankings {
class RankingRewardsStartParameter;
}

namespace Inbox {

class IRankingsTabPlace;

// Turns ranking-result messages ("prefix;ranking name;0-based rank;reward index", further fields
// ignored) into the ranking-over screen. The screens wait until the player is on the rankings tab
// of the main menu and no chest is being opened; the tab is marked meanwhile. A result is confirmed
// to the server once its rewards are on disk; one granted already (before a kill) is only
// confirmed again.
class RankingMessageParser : public InboxMessageParser,
                             public std::enable_shared_from_this<RankingMessageParser> {
public:
    using InboxMessageParser::InboxMessageParser;

    // Supplied at assembly.
    std::shared_ptr<IRankingsTabPlace> place;

    // A message with fewer than four fields, or whose reward index names no reward bundle of the
    // rankings service, cannot be read.
    bool ReactOnMessage(const std::string& message) override;

    struct Result {
        std::string rankingKey; // "daily.ranking" or "global.ranking"
        int32_t rankReached = 0;
        int32_t rewardIndex = 0;
    };
    // The fields of a result message; none with fewer than four. A rank or index that is no whole
    // number counts as 0.
    static std::optional<Result> Read(const std::string& message);

    size_t Waiting() const { return waiting.size(); }

private:
    struct Pending {
        std::shared_ptr<Rankings::RankingRewardsStartParameter> parameter;
        std::string message;
    };
    // Holds the parser while it runs.
    static Engine::Routine Show(std::shared_ptr<RankingMessageParser> self);
    std::deque<Pending> waiting;
    bool showing = false;
};

} // namespace Inbox
