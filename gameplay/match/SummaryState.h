#pragma once

#include "core/events/EventContext.h"
#include "core/states/NimboUIState.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"
#include "gameplay/match/IMatchSummary.h"
#include "gameplay/match/AfterMatch.h"
#include "gameplay/match/MatchDecision.h"
#include "gameplay/match/SummaryData.h"
#include "gameplay/match/SummaryStateConnector.h"

#include <memory>
#include <string>
#include <vector>

class EventPropagator;
class FloatValue;
class ReferenceValue;
namespace GameUI {
class ColorRepeater;
}
namespace Gameplay::Game {
class GameConfig;
}

// The end-of-match screen, pushed by the match timer over the gameplay screen while the arena is
// still the active scene. It groups this player's collected gems into summary rows, shows them and
// sends them to the opponent, waits for the opponent's rows (at most 7.9 s, or 2 s after they
// arrive), decides win, tie or loss, raises the game-ended event once (from which the global
// ranking derives the trophy change) and logs the result, counts the trophy change on the card
// when the ranking reports it, reports the end-of-game statistics and offers an interstitial after
// a loss. Its menu button unloads the arena, goes back to the main menu and queues the after-match
// screens (the rewards, the after-win chest, the rate-us popup). The rows (SummaryRows), the
// decision (MatchDecision), the cards (SummaryCards) and what follows the match (AfterMatch) are
// plain gameplay code that it uses; the coordinator reaches it as IMatchSummary.
class SummaryState : public States::NimboUIState<SummaryStateConnector>, public IMatchSummary {
public:
    static constexpr const char* viewTemplate = "Connectors/SummaryStateConnector";
    // Seconds of game time the screen waits for the opponent's rows at most, and after they came.
    static constexpr double OpponentWaitSeconds = 7.9;
    static constexpr double ResultDelaySeconds = 2;

    // One row of a player's gem summary; a record of its own so that bus payloads can name it
    // ahead of the screen.
    using SummaryData = ::SummaryData;
    using Rows = IMatchSummary::Rows;

    // Scene data: the reset asset raised on the way back, the glow colours, both players' final
    // scores, the selected arena, the current-weapon reference (passed on to statistics) and the
    // main menu's state type.
    std::shared_ptr<EventPropagator> ResetEvent;
    std::shared_ptr<GameUI::ColorRepeater> WinGlowColor;
    std::shared_ptr<GameUI::ColorRepeater> LoseGlowColor;
    std::shared_ptr<FloatValue> playerPoints;
    std::shared_ptr<FloatValue> opponentPoints;
    std::shared_ptr<Gameplay::Game::GameConfig> gameConfig;
    std::shared_ptr<ReferenceValue> currentWeapon;
    const Engine::Type* menuState = nullptr;

    // The opponent's valid rows once they arrived (none before, and none when none was valid).
    Rows SummaryDatas;
    bool gameWon = false;
    bool tie = false;
    bool shownAds = false;
    // The opponent's answer has arrived (rows, or the news that the opponent left).
    bool settedOpponent = false;
    // The running 7.9-s wait.
    Engine::RoutineHandle showSummaryRoutine;
    // The game-ended event has been raised for this showing.
    bool raisedEnd = false;

    SummaryState() { uiTemplateResource = viewTemplate; }

    void StartState(std::shared_ptr<Common::Managers::States::StartParameter> startParameter) override;
    // Back on top: this player's panel is filled again and the rows are sent again.
    void UnfreezeState() override;
    // Besides the view, forgets this match's result and opponent data and stops the waits. Also
    // called by the coordinator before every match while the screen is not shown.
    void FinishState() override;

    // The opponent's rows, from the coordinator, also while the screen is not shown; an empty
    // array when the opponent left. The rows are checked first (OpponentRowsCheck).
    void ShowOpponentCollection(const Rows& rows) override;

    // The steps, by name.
    void ShowEarnedCollection();
    void HideSummary();
    Engine::Routine WaitToShow(double seconds);
    void ShowSummary();
    void CheckForVictory();
    void InitInfos();
    void OnGlobalScoreChanged(const UEM::EventContext& context);
    void GoToMenu();
    void TryShowRateUs();
    void GiveRewards();

private:
    MatchDecision Decision() const { return {.won = gameWon, .tie = tie}; }
    // The local card's arena, and its weapon's soft-currency multiplier.
    int32_t ArenaIndex() const;
    float SoftMultiplier() const;
    void StartResultWait(double seconds);

    // The 2-s waits after the opponent's answers, stopped with the screen.
    std::vector<Engine::RoutineHandle> resultWaits;
    // The rewards granted at the decision, listed on the way back.
    AfterMatch::RewardList grantedRewards;
};
