#pragma once

#include "core/states/NimboUIState.h"
#include "gameplay/match/SummaryData.h"
#include "gameplay/match/SummaryStateConnector.h"

#include <memory>
#include <vector>

class EventPropagator;

// The end-of-match screen, pushed by the match timer over the gameplay screen. In its present
// form it sends this player's gem summary (empty: the rows come with the gem collection), keeps
// the opponent's summary when the coordinator hands it over, and goes back to the main menu from
// its button, unloading the arena and signalling the end of the match to the transports.
class SummaryState : public States::NimboUIState<SummaryStateConnector> {
public:
    static constexpr const char* viewTemplate = "Connectors/SummaryStateConnector";

    // One row of a player's gem summary; a record of its own so that bus payloads can name it
    // ahead of the screen.
    using SummaryData = ::SummaryData;
    using Rows = std::shared_ptr<const std::vector<SummaryData>>;

    // Scene data: the reset asset raised on the way back, and the main menu's state type (set by
    // the game's assembly).
    std::shared_ptr<EventPropagator> ResetEvent;
    const Engine::Type* menuState = nullptr;

    // The opponent's summary once it arrived (none before, and none when it was empty).
    Rows SummaryDatas;
    // The opponent's answer has arrived (possibly empty).
    bool settedOpponent = false;

    SummaryState() { uiTemplateResource = viewTemplate; }

    void StartState(std::shared_ptr<Common::Managers::States::StartParameter> startParameter) override;
    // Besides the view, forgets this match's opponent data.
    void FinishState() override;

    // The opponent's rows, from the coordinator, also while the screen is not shown.
    void ShowOpponentCollection(const Rows& rows);
    // Back to the menu: reset the match values, unload the arena, pop to the menu, time scale 1
    // and the game-over signal to the transports.
    void GoToMenu();
};
