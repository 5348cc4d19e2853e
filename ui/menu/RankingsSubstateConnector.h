#pragma once

#include "core/states/UIConnector.h"
#include "engine/object/EngineObject.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Button;
class GameObject;
class Prefab;
class Text;
} // namespace Engine
namespace Rankings {
class RankingPlayerInfoElement;
class RankingRewardsPopup;
class RankingsManager;
class ScoringRequirementElement;
class ScoringRequirements;
struct PlayerRankingInfo;
} // namespace Rankings

namespace MainMenu {

// The rankings tab's view: the toggle between the rankings, the countdown, the leaderboard rows
// (revealed one by one), the player's own row, the tiles of the rules that earn points, the
// reward tiers popup and the loading indicators.
class RankingsSubstateConnector : public Common::Managers::States::UI::UIConnector {
public:
    // Real-time seconds between two revealed rows.
    float routineInterval = 0.2f;
    Engine::Ref<Engine::GameObject> scoringRequirementsHolder;
    std::shared_ptr<Engine::Prefab> scoringRequirementTemplate;
    std::vector<Engine::Ref<Rankings::ScoringRequirementElement>> scoringRequirementsPool;
    // The tiles' grid inside their holder, filled row by row from its top.
    int requirementColumns = 2;
    float requirementPitchX = 210;
    float requirementPitchY = 165;
    // Row i's bar goes under holder i.
    std::vector<Engine::Ref<Engine::GameObject>> playerInfoHolders;
    std::shared_ptr<Engine::Prefab> playerInfoBarTemplate;
    std::vector<Engine::Ref<Rankings::RankingPlayerInfoElement>> playerBarsPool;
    Engine::Ref<Rankings::RankingPlayerInfoElement> myInfoElement;
    Engine::Ref<Engine::GameObject> myInfoElementObject;
    Engine::Ref<Engine::Button> changeRankingButton;
    Engine::Ref<Engine::Button> seeRewardsButton;
    Engine::Ref<Engine::Text> changeRankingButtonText;
    Engine::Ref<Engine::Text> timeLeftText;
    Engine::Ref<Rankings::RankingRewardsPopup> rewardsPopup;
    std::vector<Engine::Ref<Engine::GameObject>> throbberObjects;
    std::string endsInPrefix;
    bool isGlobal = false;

    // Reads the countdown's prefix and fills the pools once per view: a hidden bar under each
    // holder and as many hidden tiles as the largest requirement set of either ranking holds.
    void Initialize(const Rankings::RankingsManager* rankings);
    // Loading: the buttons wait and the indicators show.
    void ShowThrobbers(bool show);
    // The toggle's label names the ranking now shown; its tiles; the rows scrolled to the top.
    void ChangeRanking(const std::string& nextRankingName, const Rankings::ScoringRequirements* requirements,
                       bool globalRanking);
    void FillRequirements(const Rankings::ScoringRequirements* requirements);
    // Fills a bar per row that has a bar and a holder, hides the rest and reveals them one by one.
    void FillRankings(const std::vector<Rankings::PlayerRankingInfo>& playerInfos);
    void ShowPlayerBars(int count);
    void ShowMyInfo(const Rankings::PlayerRankingInfo& info);
    void HideMyInfoObject();
    // "ENDS IN: " and the countdown text.
    void SetTimeLeftText(float timeLeft);

    // A requirement's points: "+5", "-3".
    static std::string PointsText(int32_t points);

private:
    Engine::Routine Reveal(int count);
    Engine::RoutineHandle revealRoutine;
    bool pooled = false;
};

} // namespace MainMenu
