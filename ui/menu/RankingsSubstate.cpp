/*
 * Runs the rankings tab, which shows either the daily or the global ranking. rankingShowing points
 * to the one on screen and decides the countdown, the rewards and which replies still count. Rows
 * arrive in two steps: a range request fills playerInfos, then a nickname request replaces the ids
 * in it and the table is drawn. The player's own row is fetched separately when the range does not
 * hold it. Meanwhile a routine refreshes the countdown and asks for new ranking data about once a
 * second.
 */
#include "ui/menu/RankingsSubstate.h"

#include "economy/playerinfo/PlayerInfoManager.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "services/nicknames/NicknamesManager.h"
#include "services/rankings/PlayerRankingInfo.h"
#include "services/rankings/RankingRewardsPopup.h"
#include "services/rankings/RankingsManager.h"
#include "utilities/extensions/Utf8.h"
#include "utilities/json/JSONHelper.h"

#include <map>

namespace MainMenu {

namespace {

using Common::Managers::Manager;
using Common::Utils::JSONHelper;
using Rankings::PlayerRankingInfo;

constexpr const char* UnreadableRows = "Error deserializing ranking player infos";
// Rows asked for after a toggle.
constexpr int ToggledRows = 20;

// The result points into the given vector, so it is valid only while that vector is left
// unchanged. An index outside it gives null: of two sets, 0 and 1 are found, -1 and 2 are not.
const Rankings::ScoringRequirements* SetAt(const std::vector<Rankings::ScoringRequirements>& sets,
                                           int32_t index) {
    return index >= 0 && static_cast<size_t>(index) < sets.size() ? &sets[static_cast<size_t>(index)]
                                                                  : nullptr;
}

} // namespace

Rankings::RankingsManager* RankingsSubstate::Rankings() {
    return Manager::Get<Rankings::RankingsManager>();
}

void RankingsSubstate::StartState(std::shared_ptr<Common::Managers::States::StartParameter> startParameter) {
    // The base call comes first because the lines below use connector() without a null check.
    MainMenuSubstate::StartState(std::move(startParameter));
    connector()->ShowThrobbers(true);
    StartTimer();
    if (Engine::Button* rewards = connector()->seeRewardsButton.Get()) {
        Common::Managers::States::UI::UIConnector::ResetListenersAndSetNew(*rewards,
                                                                           [this] { ShowRewardsState(); });
    }
    if (Engine::Button* toggle = connector()->changeRankingButton.Get()) {
        Common::Managers::States::UI::UIConnector::ResetListenersAndSetNew(*toggle,
                                                                           [this] { ChangeRanking(); });
    }
    ShowDaily();
}

void RankingsSubstate::UnfreezeState() {
    MainMenuSubstate::UnfreezeState();
    StartTimer();
    ShowDaily();
}

// Serves both opening and returning, so a tab left on the global ranking comes back on the daily
// one. Without a manager rankingShowing becomes null, which turns the toggle, the rewards button
// and the row download into no-ops.
void RankingsSubstate::ShowDaily() {
    Rankings::RankingsManager* rankings = Rankings();
    RankingsSubstateConnector* view = connector();
    view->Initialize(rankings);
    rankingShowing = rankings ? &rankings->DailyRanking() : nullptr;
    // Until the daily ranking's description has arrived, the ranking counts as showing but no rows
    // are requested.
    if (rankings && rankings->DailyRankingInfo()) {
        const auto& info = *rankings->DailyRankingInfo();
        view->ChangeRanking(rankings->DailyRanking().TranslatedName(),
                            SetAt(rankings->DailyScoringRequirements(), info.scoringType), false);
        DownloadRankingRange(0, info.playerLimit);
    }
    showExclamationMark = false;
}

void RankingsSubstate::FinishState() {
    StopAllRoutines();
    // Clears the handle of the routine just stopped, so the next StartTimer does not try to stop
    // it again.
    timer = {};
    MainMenuSubstate::FinishState();
}

void RankingsSubstate::StartTimer() {
    // StartState and UnfreezeState both come here; stopping the earlier routine keeps a single
    // countdown running.
    if (timer) {
        StopRoutine(timer);
    }
    timer = StartRoutine(TimerRoutine());
}

Engine::Routine RankingsSubstate::TimerRoutine() {
    // The loop has no exit of its own: it runs until StartTimer or FinishState stops it.
    while (true) {
        Rankings::RankingsManager* rankings = Rankings();
        float timeLeft = 0;
        // Both descriptions must be there, whichever ranking is on screen; until then the view is
        // given a time of 0.
        if (rankings && rankings->DailyRankingInfo() && rankings->GlobalRankingInfo() && rankingShowing) {
            timeLeft = rankingShowing == &rankings->GlobalRanking() ? rankings->GlobalRankingInfo()->timeLeft
                                                                    : rankings->DailyRankingInfo()->timeLeft;
        }
        if (RankingsSubstateConnector* view = connector()) {
            view->SetTimeLeftText(timeLeft);
        }
        co_await Engine::WaitForSecondsRealtime(1);
        // The manager is looked up again after the wait, since the pointer taken before it may no
        // longer be valid.
        if (Rankings::RankingsManager* refreshed = Rankings()) {
            refreshed->DownloadRankings();
        }
    }
}

void RankingsSubstate::ChangeRanking() {
    Rankings::RankingsManager* rankings = Rankings();
    if (!rankings || !rankingShowing) {
        return;
    }
    rankings->DownloadRankings();
    // The rankings are told apart by address, so the manager has to return the same two objects on
    // each call.
    const bool toGlobal = rankingShowing == &rankings->DailyRanking();
    const auto& target = toGlobal ? rankings->GlobalRankingInfo() : rankings->DailyRankingInfo();
    if (!target) {
        return; // the other ranking has not been described yet
    }
    // Changed only once the target's description is known, so a toggle that returns early leaves
    // the shown ranking, its timer and its rewards in agreement.
    rankingShowing = toGlobal ? &rankings->GlobalRanking() : &rankings->DailyRanking();
    connector()->ChangeRanking(
        rankingShowing->TranslatedName(),
        SetAt(toGlobal ? rankings->GlobalScoringRequirements() : rankings->DailyScoringRequirements(),
              target->scoringType),
        toGlobal);
    DownloadRankingRange(0, ToggledRows);
}

void RankingsSubstate::ShowRewardsState() {
    Rankings::RankingsManager* rankings = Rankings();
    Rankings::RankingRewardsPopup* popup = connector()->rewardsPopup.Get();
    if (!rankings || !popup || !rankingShowing) {
        return;
    }
    const auto& info = rankingShowing == &rankings->GlobalRanking() ? rankings->GlobalRankingInfo()
                                                                    : rankings->DailyRankingInfo();
    // A ranking without a description still opens the popup, with an empty list of tiers.
    popup->Show(info ? info->tiers : std::vector<Rankings::TierInfo>{});
}

void RankingsSubstate::DownloadRankingRange(int from, int to) {
    if (!rankingShowing) {
        return;
    }
    // The throbbers stay until OnNicknames has rows ready to draw.
    connector()->ShowThrobbers(true);
    // A reply that comes after the tab closed, or for the ranking no longer shown, is dropped.
    rankingShowing->GetRankingRange(
        from, to,
        [self = Engine::Ref<RankingsSubstate>(this), asked = rankingShowing](const std::string& json) {
            RankingsSubstate* tab = self.Get();
            if (tab && tab->connector() && tab->rankingShowing == asked) {
                tab->OnRankingDownloaded(json);
            }
        });
}

void RankingsSubstate::OnRankingDownloaded(const std::string& json) {
    try {
        // If the reply cannot be read, the exception comes before the assignment and playerInfos
        // keeps its previous rows.
        playerInfos = JSONHelper::Deserialize<std::vector<PlayerRankingInfo>>(json);
    } catch (const std::exception&) {
        Engine::Log::Error(UnreadableRows);
        return;
    }
    std::vector<std::string> ids;
    bool meAmongThem = false;
    for (const auto& row : playerInfos) {
        ids.push_back(row.playerId);
        meAmongThem = meAmongThem || row.isItMe;
    }
    const auto self = Engine::Ref<RankingsSubstate>(this);
    Rankings::Ranking* asked = rankingShowing;
    // The two requests below are answered later, so each callback carries a copy of this check. It
    // compares the ranking asked for with the one showing when the reply arrives, and gives null
    // if the user has toggled since or the view is gone.
    auto stillShown = [self, asked]() -> RankingsSubstate* {
        RankingsSubstate* tab = self.Get();
        return tab && tab->connector() && tab->rankingShowing == asked ? tab : nullptr;
    };
    if (auto* nicknames = Manager::Get<Common::Managers::NicknamesManager>()) {
        nicknames->GetNicknames(ids, [stillShown](const std::string& reply) {
            if (RankingsSubstate* tab = stillShown()) {
                tab->OnNicknames(reply);
            }
        });
    }
    // The separate panel is for a player outside the downloaded rows; inside them it would show
    // the same row twice.
    if (meAmongThem) {
        connector()->HideMyInfoObject();
    } else if (rankingShowing) {
        rankingShowing->GetScoreAndRank([stillShown](const std::string& reply) {
            if (RankingsSubstate* tab = stillShown()) {
                tab->OnMyInfoDownloaded(reply);
            }
        });
    }
}

void RankingsSubstate::OnMyInfoDownloaded(const std::string& json) {
    if (json.empty()) {
        return;
    }
    PlayerRankingInfo mine;
    try {
        mine = JSONHelper::Deserialize<PlayerRankingInfo>(json);
    } catch (const std::exception&) {
        Engine::Log::Error(UnreadableRows);
        return;
    }
    mine.isItMe = true;
    auto* players = Manager::Get<PlayerInfoManager>();
    // From here playerId carries the name to display and not an id, just as OnNicknames does for
    // the table's rows.
    mine.playerId = players ? players->PlayerNickname() : std::string();
    connector()->ShowMyInfo(mine);
}

void RankingsSubstate::OnNicknames(const std::string& json) {
    std::map<std::string, std::string> nicknames;
    try {
        nicknames = JSONHelper::Deserialize<std::map<std::string, std::string>>(json);
    } catch (const std::exception&) {
        Engine::Log::Error(UnreadableRows);
        return;
    }
    // Overwrites each id with the upper-case nickname, so "ann" found for a row's id is shown as
    // "ANN". A row whose id is not in the reply keeps the id as its name. The real ids are lost
    // after this, so anything that needs them has to run earlier, as the nickname request does.
    for (auto& row : playerInfos) {
        if (auto found = nicknames.find(row.playerId); found != nicknames.end()) {
            row.playerId = Utf8::ToUpper(found->second);
        }
    }
    connector()->ShowThrobbers(false);
    connector()->FillRankings(playerInfos);
}

} // namespace MainMenu
