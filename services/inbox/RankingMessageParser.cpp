/*
 * Turns a ranking message into a prepared screen parameter and puts it in a queue, which one
 * routine empties when the player is in the right place. The parameter carries two callbacks that
 * finish the work later: onGranted records the message as granted, and afterSave confirms it to
 * the server if the save succeeded. Until then the message remains on the server.
 */
#include "services/inbox/RankingMessageParser.h"

#include "core/managers/Manager.h"
#include "core/managers/RoutineProvider.h"
#include "core/states/StateMachineManager.h"
#include "economy/chests/ChestManager.h"
#include "engine/log/Log.h"
#include "engine/log/LogText.h"
#include "services/inbox/IRankingsTabPlace.h"
#include "services/inbox/InboxManager.h"
#include "services/rankings/RankingRewardsState.h"
#include "services/rankings/RankingsManager.h"
#include "utilities/extensions/TextFields.h"
#include "utilities/extensions/Utf8.h"

#include <charconv>

namespace Inbox {

namespace {

using Common::Managers::Manager;

// The whole text must be a number that fits: "12" gives 12 and "-1" gives -1, while "12a", "+3", "
// 3", an empty text and a number beyond 32 bits give 0.
int32_t WholeNumber(const std::string& text) {
    int32_t value = 0;
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && stop == end ? value : 0;
}

// Empty fields are kept, so positions stay fixed: "a;;b" gives "a", "" and "b". The count is the
// number of semicolons plus one, and an empty message gives one empty field.
std::vector<std::string> Fields(const std::string& message) {
    std::vector<std::string> fields;
    size_t start = 0;
    while (true) {
        const size_t end = message.find(';', start);
        fields.push_back(message.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) {
            return fields;
        }
        start = end + 1;
    }
}

} // namespace

std::optional<RankingMessageParser::Result> RankingMessageParser::Read(const std::string& message) {
    const std::vector<std::string> fields = Fields(message);
    if (fields.size() < 4) {
        return std::nullopt;
    }
    Result result;
    // Upper and lower case are alike, and a name without "daily" counts as global: "x;Daily
    // Cup;4;1" gives "daily.ranking", rank 4, index 1.
    result.rankingKey =
        Utf8::ToLower(fields[1]).find("daily") != std::string::npos ? "daily.ranking" : "global.ranking";
    result.rankReached = WholeNumber(fields[2]);
    result.rewardIndex = WholeNumber(fields[3]);
    return result;
}

bool RankingMessageParser::ReactOnMessage(const std::string& message) {
    auto* inbox = Manager::Get<InboxManager>();
    // Tested before reading, so a granted message is confirmed even if its reward index no longer
    // fits the rewards on offer.
    if (inbox && inbox->WasClaimed(message)) {
        inbox->SetMessageAsRead(message);
        return true;
    }
    const std::optional<Result> result = Read(message);
    const auto* rankings = Manager::Get<Rankings::RankingsManager>();
    // With three bundles the indexes 0 to 2 pass. The negative test comes first, as the cast would
    // turn -1 into a huge number.
    if (!result || !rankings || result->rewardIndex < 0 ||
        static_cast<size_t>(result->rewardIndex) >= rankings->AvailableRewards().size()) {
        return false;
    }
    auto parameter = std::make_shared<Rankings::RankingRewardsStartParameter>();
    parameter->rankingKey = result->rankingKey;
    parameter->rankReached = result->rankReached;
    parameter->rewardDatas = rankings->AvailableRewards()[static_cast<size_t>(result->rewardIndex)].rewards;
    // Recorded as granted in the save of the grant, confirmed to the server once that is on disk.
    parameter->onGranted = [message] {
        if (auto* owner = Manager::Get<InboxManager>()) {
            owner->RecordClaimed(message);
        }
    };
    // The callbacks hold their own copy of the text and look the inbox up when they run, which is
    // after this call has built them.
    parameter->afterSave = [message](bool saved) {
        auto* owner = Manager::Get<InboxManager>();
        if (!owner) {
            return;
        }
        if (saved) {
            owner->SetMessageAsRead(message);
        } else {
            Engine::Log::Warning(
                "Inbox: the ranking reward could not be saved yet; its message stays on the server");
        }
    };
    waiting.push_back({std::move(parameter), message});
    // One routine serves the whole queue. The flag is raised before the start, so a routine that
    // ended at once would still leave it lowered. Without a provider the result stays queued and
    // the next message tries again.
    if (!showing) {
        if (RoutineProvider* host = RoutineProvider::get()) {
            showing = true;
            host->StartRoutine(Show(shared_from_this()));
        }
    }
    return true;
}

Engine::Routine RankingMessageParser::Show(std::shared_ptr<RankingMessageParser> self) {
    if (self->place) {
        self->place->MarkRankingsTab();
    }
    auto& waiting = self->waiting;
    // At most one screen is pushed per frame, and the conditions are tested afresh before the
    // next, so further results wait while the tab is covered.
    while (!waiting.empty()) {
        auto* machine = Manager::Get<Common::Managers::StateMachineManager>();
        const auto* chests = Manager::Get<Chests::ChestManager>();
        const bool chestsOpening = chests && chests->MultipleChestOpening;
        if (machine && !chestsOpening && self->place && self->place->RankingsTabOnTop()) {
            Pending next = std::move(waiting.front());
            waiting.pop_front();
            machine->PushState<Rankings::RankingRewardsState>(next.parameter);
        }
        co_await Engine::NextFrame();
    }
    // Reached only with an empty queue; the next result starts a new routine, which marks the tab
    // again.
    self->showing = false;
}

} // namespace Inbox
