#pragma once

#include "services/rankings/PlayerRankingInfo.h"
#include "ui/menu/MainMenuSubstate.h"
#include "ui/menu/RankingsSubstateConnector.h"

#include <string>
#include <vector>

namespace Rankings {
class Ranking;
class RankingsManager;
} // namespace Rankings

namespace MainMenu {

// The rankings tab: the daily ranking first, a button toggling to the global one and back. For the
// ranking shown it lists the top players with their nicknames, the player's own row when the
// player is not among them, the rules that earn points in it, its reward tiers and the time left;
// while open it asks the rankings service for fresh figures every second. The inbox marks its
// button when a ranking result arrives; opening the tab clears the mark.
class RankingsSubstate : public MainMenuSubstate<RankingsSubstateConnector> {
public:
    static constexpr const char* viewTemplate = "Connectors/RankingsSubstateConnector";

    RankingsSubstate() { uiTemplateResource = viewTemplate; }

    void StartState(std::shared_ptr<Common::Managers::States::StartParameter> startParameter) override;
    void UnfreezeState() override;
    void FinishState() override;
    bool ShowExclamationMark() const override { return showExclamationMark; }
    void SetExclamationMarkVisible() { showExclamationMark = true; }

    // The toggle: refreshes the rankings and shows the other ranking, rows 0 to 20.
    void ChangeRanking();
    // Opens the shown ranking's reward tiers.
    void ShowRewardsState();
    void DownloadRankingRange(int from, int to);
    void OnRankingDownloaded(const std::string& json);
    void OnMyInfoDownloaded(const std::string& json);
    void OnNicknames(const std::string& json);

    // The ranking shown: the daily or the global one of the rankings service.
    Rankings::Ranking* RankingShowing() const { return rankingShowing; }
    const std::vector<Rankings::PlayerRankingInfo>& PlayerInfos() const { return playerInfos; }

private:
    // Back on the daily ranking: the view switched to it and its rows asked for.
    void ShowDaily();
    void StartTimer();
    Engine::Routine TimerRoutine();
    static Rankings::RankingsManager* Rankings();

    Rankings::Ranking* rankingShowing = nullptr;
    bool showExclamationMark = false;
    std::vector<Rankings::PlayerRankingInfo> playerInfos;
    Engine::RoutineHandle timer;
};

// The tab's view.
Engine::GameObject* BuildRankingsSubstateView(Engine::GameObject* parent);
// The picture of the tab's button.
inline constexpr const char* RankingsTabIconPath = "UI/Icons/Rankings";

} // namespace MainMenu
