/*
 * Fetches the server's message list at start and then on a timer, and hands each text not yet seen
 * in this run to the parsers. Two lists prevent repeats: the one in memory covers this run, the
 * stored one of granted messages lasts over a restart. A parser that grants something calls
 * RecordClaimed with the grant and SetMessageAsRead after the save; the server's answer to that
 * then drops the record. Replies come through callbacks, which first check that the manager still
 * exists.
 */
#include "services/inbox/InboxManager.h"

#include "core/connection/ConnectionInfoManager.h"
#include "core/connection/GameServerRequests.h"
#include "core/connection/PlayerId.h"
#include "core/connection/WebRequestManager.h"
#include "engine/log/Log.h"
#include "engine/log/LogText.h"
#include "engine/prefs/PreferenceStore.h"
#include "services/inbox/InboxMessageParser.h"
#include "services/rankings/Ranking.h"
#include "utilities/json/JSONHelper.h"

#include <algorithm>

namespace Inbox {

namespace {

namespace Paths = Common::Connection::GameServerRequests;
using Common::Utils::JSONHelper;

// Sent with every inbox request; without a connection manager the game name goes out empty.
RequestParameters Parameters() {
    const auto* connection = Common::Managers::Manager::Get<Common::Managers::ConnectionInfoManager>();
    return {{"platform", Rankings::Ranking::Platform()},
            {"gamename", connection ? connection->gameName : std::string()},
            {"playerId", Common::Utils::PlayerId::GetId()}};
}

// Without a web request service nothing is sent and onSuccess is not called.
void Ask(const char* method, const RequestParameters& parameters, WebRequestManager::OnSuccess onSuccess) {
    if (auto* requests = Common::Managers::Manager::Get<WebRequestManager>()) {
        requests->Get(InboxManager::controller, method, parameters, std::move(onSuccess));
    }
}

} // namespace

void InboxManager::Init() {
    // Asked here because Poll waits a full interval before its own first request.
    ReceiveMessages();
    StartRoutine(Poll());
}

Engine::Routine InboxManager::Poll() {
    while (true) {
        // The interval is read anew each round, so a changed value counts from the next wait.
        co_await Engine::WaitForSecondsRealtime(inboxRefreshTime);
        ReceiveMessages();
    }
}

void InboxManager::ReceiveMessages() {
    Ask(Paths::ReceiveMessages, Parameters(),
        [self = Engine::Ref<InboxManager>(this)](const std::string& reply) {
            if (InboxManager* inbox = self.Get()) {
                inbox->OnMessagesReceived(reply);
            }
        });
}

void InboxManager::OnMessagesReceived(const std::string& reply) {
    if (reply.empty()) {
        return;
    }
    std::vector<std::string> messages;
    try {
        // A reply that is not a JSON array of strings is dropped whole; the next poll asks again.
        messages = JSONHelper::Deserialize<std::vector<std::string>>(reply);
    } catch (const std::exception&) {
        return;
    }
    for (const std::string& message : messages) {
        // Messages are told apart by their full text alone: from a first reply of "a", "b", "a"
        // the parsers get "a" and "b" once each.
        if (std::find(messagesAlreadyReceived.begin(), messagesAlreadyReceived.end(), message) !=
            messagesAlreadyReceived.end()) {
            continue;
        }
        // Entered before the parsers run, so an unreadable message is also tried and logged only
        // once per run.
        messagesAlreadyReceived.push_back(message);
        bool readable = true;
        // The loop does not stop at the first match: one refusal marks the message unreadable even
        // if another parser accepted it. A message that fits no prefix counts as readable.
        for (const auto& parser : messageParsers) {
            if (parser && !parser->TryParseMessage(message)) {
                readable = false;
            }
        }
        if (!readable) {
            // Kept on the server: a later version of the game may read it.
            Engine::Log::Error("Inbox: a message that cannot be read stays on the server: " +
                               Engine::OutsideText(message));
        }
    }
}

void InboxManager::SetMessageAsRead(const std::string& message) {
    RequestParameters parameters = Parameters();
    parameters.emplace_back("message", message);
    Ask(Paths::MessageReceived, parameters,
        [self = Engine::Ref<InboxManager>(this), message](const std::string&) {
            InboxManager* inbox = self.Get();
            if (!inbox) {
                return;
            }
            // It stays among the messages received, so that a poll answered before the server removed
            // it cannot bring it back in this run.
            std::vector<std::string> claimed = inbox->Claimed();
            // Only a message that was on record causes a store and a save; one that granted
            // nothing leaves the preferences alone.
            if (std::erase(claimed, message) > 0) {
                inbox->StoreClaimed(claimed);
                Engine::PlayerPrefs::Save();
            }
        });
}

// The list in memory is emptied only when the server has answered; emptied sooner, a poll in
// between could hand old messages out again. The stored record of grants is left as it is.
void InboxManager::ClearInbox() {
    Ask(Paths::ClearInbox, Parameters(), [self = Engine::Ref<InboxManager>(this)](const std::string&) {
        if (InboxManager* inbox = self.Get()) {
            inbox->messagesAlreadyReceived.clear();
        }
    });
}

std::vector<std::string> InboxManager::Claimed() const {
    const std::string stored = Engine::PlayerPrefs::GetString(ClaimedKey);
    if (stored.empty()) {
        return {};
    }
    try {
        return JSONHelper::Deserialize<std::vector<std::string>>(stored);
    } catch (const std::exception&) {
        // The unreadable text itself stays in the store until the next StoreClaimed replaces or
        // deletes it.
        Engine::Log::Error(std::string("Inbox: the record of granted messages (") + ClaimedKey +
                           ") cannot be read; it is started afresh");
        return {};
    }
}

void InboxManager::StoreClaimed(const std::vector<std::string>& claimed) {
    // An empty list removes the key, which Claimed reads back as no grants.
    if (claimed.empty()) {
        Engine::PlayerPrefs::DeleteKey(ClaimedKey);
    } else {
        Engine::PlayerPrefs::SetString(ClaimedKey, Common::Utils::Json(claimed).dump());
    }
}

bool InboxManager::WasClaimed(const std::string& message) const {
    const std::vector<std::string> claimed = Claimed();
    return std::find(claimed.begin(), claimed.end(), message) != claimed.end();
}

void InboxManager::RecordClaimed(const std::string& message) {
    std::vector<std::string> claimed = Claimed();
    // A message is held once at most, so the single erase after confirmation leaves no trace of
    // it.
    if (std::find(claimed.begin(), claimed.end(), message) == claimed.end()) {
        claimed.push_back(message);
        StoreClaimed(claimed);
    }
}

} // namespace Inbox
