/*
 * Runs the end-of-match screen: it groups and sends this player's gems, waits for the opponent's
 * rows, decides the match from the two score values and leads back to the menu. One wait starts on
 * opening, in case the opponent never answers, and another after rows arrive; both end in
 * ShowSummary. That method can therefore run more than once, so raisedEnd and shownAds hold the
 * end event, the payment and the ad to one each per opening. Rows that come before the screen
 * opens are kept in SummaryDatas until StartState shows them or FinishState clears them.
 */
#include "gameplay/match/SummaryState.h"

#include "core/events/UniversalEventsMagistral.h"
#include "core/events/payloads/MatchEvents.h"
#include "core/events/payloads/MultiplayerEvents.h"
#include "core/events/values/EventPropagator.h"
#include "core/events/values/FloatValue.h"
#include "core/managers/Manager.h"
#include "core/states/IGameScreenServices.h"
#include "core/states/StateMachineManager.h"
#include "engine/log/Log.h"
#include "engine/scenes/SceneManager.h"
#include "gameplay/match/AfterMatch.h"
#include "gameplay/match/IGameIdHolder.h"
#include "gameplay/match/SummaryCards.h"
#include "gameplay/match/SummaryRows.h"
#include "services/stats/AdReason.h"
#include "ui/colors/ColorRepeater.h"
#include "utilities/hashing/Md5Hasher.h"
#include "utilities/time/TimeScaleHelper.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>

using Common::Managers::Manager;
using UEM::UniversalEventsMagistral;

namespace {

using Bus = UniversalEventsMagistral;

template <class T, class... Args> void Raise(const Engine::Object* sender, Args&&... args) {
    Bus::Instance().RaiseEvent<T>(std::make_shared<const T>(std::forward<Args>(args)...), sender,
                                  Bus::EventLifeTime::OneTime);
}

UEM::EventCallback GlobalScoreCallback(SummaryState* state) {
    // Registration and removal both build their callback here, so the two name the same object and
    // method.
    return UEM::EventCallback::Bind(state, &SummaryState::OnGlobalScoreChanged);
}

float Points(const std::shared_ptr<FloatValue>& value) {
    return value ? value->Value() : 0.0f;
}

// The trophies before the match's change: the stored count may be anything, so the difference
// is made in 64 bits and kept within 0 and the largest count.
int32_t TrophiesBefore(int32_t trophies, int32_t change) {
    // A card at 100 gives 70 for a change of 30 and 130 for a change of -30; a card at 10 with a
    // change of 30 would give -20 and is held at 0.
    return static_cast<int32_t>(
        std::clamp<int64_t>(int64_t{trophies} - change, 0, std::numeric_limits<int32_t>::max()));
}

Engine::Color ColorOf(const std::shared_ptr<GameUI::ColorRepeater>& color) {
    return color ? color->color() : Engine::Color::white();
}

} // namespace

void SummaryState::StartState(std::shared_ptr<Common::Managers::States::StartParameter> startParameter) {
    NimboUIState::StartState(std::move(startParameter));
    // Cleared here and not in FinishState, so each opening of the screen announces and pays its
    // match once.
    raisedEnd = false;
    shownAds = false;
    Bus::Instance().RegisterForEvent<Events::RankingScoreChangedEvent>(
        GlobalScoreCallback(this), Bus::EventLifeTime::All, Bus::ListenerLifeTime::Game);
    SummaryStateConnector* view = connector();
    view->OnMenuButton.Add(CallbackList<>::Callback::Bind(this, &SummaryState::GoToMenu));
    view->Init();
    ShowEarnedCollection();
    HideSummary();
    // The fallback: with no word from the opponent, the summary still appears after
    // OpponentWaitSeconds.
    showSummaryRoutine = StartRoutine(WaitToShow(OpponentWaitSeconds));
    if (SummaryDatas && settedOpponent) {
        // Rows that came while there was no view are passed through again now that there is one,
        // which also starts the ResultDelaySeconds wait.
        ShowOpponentCollection(SummaryDatas);
    }
    InitInfos();
}

void SummaryState::UnfreezeState() {
    NimboUIState::UnfreezeState();
    ShowEarnedCollection();
}

void SummaryState::FinishState() {
    NimboUIState::FinishState();
    // Both kinds of wait are stopped, or one could still run ShowSummary after the result has been
    // cleared.
    StopRoutine(showSummaryRoutine);
    showSummaryRoutine = {};
    for (const Engine::RoutineHandle& wait : resultWaits) {
        StopRoutine(wait);
    }
    resultWaits.clear();
    gameWon = false;
    tie = false;
    shownAds = false;
    settedOpponent = false;
    SummaryDatas.reset();
    grantedRewards.clear();
    if (Bus::Exist()) {
        Bus::Instance().UnregisterForEvent<Events::RankingScoreChangedEvent>(GlobalScoreCallback(this));
    }
}

void SummaryState::ShowEarnedCollection() {
    auto rows =
        std::make_shared<const std::vector<SummaryData>>(SummaryRows::OfRunningGame().OfCollectedGems());
    if (SummaryStateConnector* view = connector()) {
        view->ShowEarnedCollection(*rows);
    }
    Raise<Events::SendCollectionAsk>(this, rows);
}

void SummaryState::ShowOpponentCollection(const Rows& rows) {
    // Null rows count as an empty answer. An empty answer leaves SummaryDatas as it was but still
    // marks the opponent as heard from, so the result wait starts without filling the panel.
    auto valid = std::make_shared<const std::vector<SummaryData>>(
        rows ? SummaryRows::OfRunningGame().CheckOpponentRows(*rows) : std::vector<SummaryData>());
    if (!valid->empty()) {
        SummaryDatas = valid;
    }
    settedOpponent = true;
    if (SummaryStateConnector* view = connector()) {
        if (!valid->empty()) {
            view->ShowOpponentCollection(*valid);
        }
        StartResultWait(ResultDelaySeconds);
    }
}

void SummaryState::StartResultWait(double seconds) {
    // Handles that test false are dropped so that the list does not keep growing; the others stay
    // for FinishState to stop.
    std::erase_if(resultWaits, [](const Engine::RoutineHandle& wait) { return !wait; });
    resultWaits.push_back(StartRoutine(WaitToShow(seconds)));
}

void SummaryState::HideSummary() {
    if (SummaryStateConnector* view = connector()) {
        view->HideSummary();
    }
}

Engine::Routine SummaryState::WaitToShow(double seconds) {
    co_await Engine::WaitForSeconds(seconds);
    ShowSummary();
}

void SummaryState::ShowSummary() {
    // Stops the opening wait when a result wait got here first; otherwise it would run the summary
    // again later.
    StopRoutine(showSummaryRoutine);
    showSummaryRoutine = {};
    CheckForVictory();
    if (SummaryStateConnector* view = connector()) {
        view->ShowSummary();
    }
    // A tie counts as not won here, so it can bring the ad too. When the opening wait ends before
    // the opponent answers, no ad is asked for until late rows lead to another ShowSummary.
    if (!gameWon && !shownAds && settedOpponent) {
        shownAds = true;
        if (auto* services = States::IGameScreenServices::Installed()) {
            services->TryToShowInterstitialIn("lose", Common::Managers::AdReason::KOVEL_LOSE);
        }
    }
}

// Works from the score values as they stand at the call. A later call refreshes gameWon, tie and
// the view, while the log line, GameEndedEvent and the rewards stay with the first decision. A
// missing score value counts as 0, so 30 against none is a win.
void SummaryState::CheckForVictory() {
    const float player = Points(playerPoints);
    const float opponent = Points(opponentPoints);
    const MatchDecision decision = MatchDecision::Decide(player, opponent);
    gameWon = decision.won;
    tie = decision.tie;
    if (!raisedEnd) {
        raisedEnd = true;
        Engine::Log::Info(MatchDecision::LogLine(player, opponent));
        Raise<Events::GameEndedEvent>(
            this, Events::GameEndedFields{.won = gameWon, .tie = tie, .arenaPlayedIndex = ArenaIndex()});
        // Paid now, won or lost, so that a run that ends before the way back keeps them.
        grantedRewards = AfterMatch::GrantRewards(decision, ArenaIndex(), SoftMultiplier());
    }
    if (SummaryStateConnector* view = connector()) {
        view->SetWin(gameWon, ColorOf(gameWon ? WinGlowColor : LoseGlowColor), tie);
    }
}

void SummaryState::InitInfos() {
    SummaryStateConnector* view = connector();
    const std::optional<SummaryCard> player = SummaryCards::Player();
    if (!view || !player) {
        return;
    }
    view->SetPlayerInfo(player->info, player->weapon, player->nickname, player->league);
    if (const std::optional<SummaryCard> opponent = SummaryCards::Opponent()) {
        view->SetOpponentInfo(opponent->info, opponent->weapon, opponent->nickname, opponent->league);
    }
}

int32_t SummaryState::ArenaIndex() const {
    const std::optional<SummaryCard> player = SummaryCards::Player();
    return player ? player->info.ArenaIndex() : 0;
}

float SummaryState::SoftMultiplier() const {
    const std::optional<SummaryCard> player = SummaryCards::Player();
    return AfterMatch::SoftMultiplier(player ? player->weapon : nullptr);
}

void SummaryState::OnGlobalScoreChanged(const UEM::EventContext& context) {
    const auto change = context.Translate<Events::RankingScoreChangedEvent>();
    // Only a non-zero change in the global ranking leads to the end-of-game statistics.
    if (!change || !change->globalRanking || change->scoreChange == 0) {
        return;
    }
    const float multiplier = SoftMultiplier();
    const Events::CurrencyFigures currencies =
        AfterMatch::Currencies(AfterMatch::Rewards(Decision(), ArenaIndex()), multiplier);
    const auto* ids = Manager::Get<IGameIdHolder>();
    const std::optional<SummaryCard> player = SummaryCards::Player();
    // The card is taken to hold the count after the change: 130 with a change of 30 is reported as
    // Cups 100 and CupsDelta 30.
    const int32_t trophies = player ? player->info.Trophies() : 0;
    Raise<Events::EndGameStatEvent>(this,
                                    Events::EndGameStatFields{
                                        .GameConfig = gameConfig,
                                        .CurrentWeapon = currentWeapon,
                                        .GameID = Md5Hasher::GetHalfHash(ids ? ids->GameID() : ""),
                                        .Cups = TrophiesBefore(trophies, change->scoreChange),
                                        .CupsDelta = change->scoreChange,
                                        .BotGame = false,
                                        .Score = Points(playerPoints),
                                        .AdsShown = gameWon ? 0 : 1,
                                        .Result = Decision().Result(),
                                    },
                                    currencies);
    if (SummaryStateConnector* view = connector()) {
        view->AddCups(change->scoreChange, ColorOf(change->scoreChange > 0 ? WinGlowColor : LoseGlowColor));
    }
}

void SummaryState::GoToMenu() {
    // Menu tapped while the opponent's rows are awaited: both scores are final, so the match is
    // decided (and paid) now rather than never.
    if (!raisedEnd) {
        CheckForVictory();
    }
    if (ResetEvent) {
        ResetEvent->RaiseEvent();
    }
    // GameplayState makes the arena the active scene, so this unloads the arena and not the main
    // scene.
    Engine::SceneManager::UnloadSceneAsync(Engine::SceneManager::GetActiveScene());
    auto* machine = Manager::Get<Common::Managers::StateMachineManager>();
    if (machine && menuState) {
        machine->PopStatesUntil(*menuState);
    }
    Common::Utils::TimeScaleHelper::SetValue(1);
    Bus::Instance().RaiseEvent<Events::GameOverEvent>(nullptr, this, Bus::EventLifeTime::OneTime);
    TryShowRateUs();
    GiveRewards();
}

void SummaryState::TryShowRateUs() {
    AfterMatch::TryShowRateUs(gameWon);
}

void SummaryState::GiveRewards() {
    const auto* ids = Manager::Get<IGameIdHolder>();
    // The id hash is passed as 0 when there is no id holder or its id is still empty.
    AfterMatch::GiveRewards(Decision(), ArenaIndex(), grantedRewards,
                            ids && !ids->GameID().empty() ? Md5Hasher::GetHalfHash(ids->GameID()) : 0);
    // Emptied after the hand-over, so a second call does not pass the same rewards again.
    grantedRewards.clear();
}
