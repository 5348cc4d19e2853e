#pragma once

#include "core/managers/Manager.h"
#include "engine/routines/Routine.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Inbox {

class InboxMessageParser;

// The player's inbox on the game server ("Inbox" controller): polled at start and every 45 s of
// real time; each new message goes to the parsers whose prefix it begins with, once per run, and
// is confirmed to the server once it has been acted on. A message the parsers cannot read stays on
// the server and is logged once. What a message granted is recorded with the grant
// ("inbox.claimed"), so that a message the server sends again after a kill is recognised: it is
// confirmed again instead of being acted on twice.
class InboxManager : public Common::Managers::Manager {
public:
    static constexpr const char* controller = "Inbox";
    static constexpr const char* ClaimedKey = "inbox.claimed";

    // Scene data.
    std::vector<std::shared_ptr<InboxMessageParser>> messageParsers;
    // Real-time seconds between two polls.
    float inboxRefreshTime = 45;

    void ReceiveMessages();
    // Confirms the message to the server; once it answers the message is no longer recorded as
    // granted (the server holds it no more).
    void SetMessageAsRead(const std::string& message);
    void ClearInbox();
    void OnMessagesReceived(const std::string& reply);

    // Whether what the message grants was granted already (on a start before this one too).
    bool WasClaimed(const std::string& message) const;
    // Records the message as granted; stored with the next save (that of the grant).
    void RecordClaimed(const std::string& message);

    const std::vector<std::string>& MessagesAlreadyReceived() const { return messagesAlreadyReceived; }

protected:
    void Init() override;

private:
    Engine::Routine Poll();
    std::vector<std::string> Claimed() const;
    void StoreClaimed(const std::vector<std::string>& claimed);

    std::vector<std::string> messagesAlreadyReceived;
};

} // namespace Inbox
