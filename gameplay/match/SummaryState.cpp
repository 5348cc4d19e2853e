#include "gameplay/match/SummaryState.h"

#include "ads/facade/AdsHandler.h"
#include "core/events/UniversalEventsMagistral.h"
#include "core/events/payloads/MatchEvents.h"
#include "core/events/payloads/MultiplayerEvents.h"
#include "core/events/values/EventPropagator.h"
#include "core/events/values/FloatValue.h"
#include "core/managers/Manager.h"
#include "core/model/AbstractModelManager.h"
#include "core/states/StateMachineManager.h"
#include "economy/chests/ChestManager.h"
#include "economy/chests/ClaimRerollableChestState.h"
#include "economy/currencies/AbstractSoftCurrencyManager.h"
#include "economy/currencies/HardCurrencyManager.h"
#include "economy/playerinfo/PlayerInfoManager.h"
#include "economy/rewards/ClaimRewardsState.h"
#include "economy/rewards/CurrencyRewardType.h"
#include "economy/rewards/LootModule.h"
#include "engine/log/Log.h"
#include "engine/scenes/SceneManager.h"
#include "gameplay/content/Gem.h"
#include "gameplay/content/weapons/WeaponData.h"
#include "gameplay/content/weapons/WeaponStats.h"
#include "gameplay/crystals/gems/GemSpritesManager.h"
#include "gameplay/items/WeaponItemDefinition.h"
#include "gameplay/match/IGameIdHolder.h"
#include "gameplay/match/OpponentRowsCheck.h"
#include "services/rankings/RankingsManager.h"
#include "ui/colors/ColorRepeater.h"
#include "ui/rateus/GamesPlayedBasedRateUsReminderModule.h"
#include "ui/rateus/RateUsState.h"
#include "utilities/extensions/NumberFormat.h"
#include "utilities/hashing/Md5Hasher.h"
#include "utilities/time/TimeScaleHelper.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

using Common::Managers::Manager;
using UEM::UniversalEventsMagistral;

namespace {

using Bus = UniversalEventsMagistral;

template <class T, class... Args> void Raise(const Engine::Object* sender, Args&&... args) {
    Bus::Instance().RaiseEvent<T>(std::make_shared<const T>(std::forward<Args>(args)...), sender,
                                  Bus::EventLifeTime::OneTime);
}

UEM::EventCallback GlobalScoreCallback(SummaryState* state) {
    return UEM::EventCallback::Bind(state, &SummaryState::OnGlobalScoreChanged);
}

float Points(const std::shared_ptr<FloatValue>& value) {
    return value ? value->Value() : 0.0f;
}

Engine::Color ColorOf(const std::shared_ptr<GameUI::ColorRepeater>& color) {
    return color ? color->color() : Engine::Color::white();
}

template <class T> T* Module() {
    auto* model = Manager::Get<Common::Managers::AbstractModelManager>();
    return model ? model->FindModule<T>() : nullptr;
}

// The balance of the currency service of that type; 0 without one.
template <class T> int32_t Balance() {
    const T* currency = Manager::Get<T>();
    return currency ? currency->GetCurrencyAmount() : 0;
}

} // namespace

void SummaryState::StartState(std::shared_ptr<Common::Managers::States::StartParameter> startParameter) {
    NimboUIState::StartState(std::move(startParameter));
    raisedEnd = false;
    shownAds = false;
    Bus::Instance().RegisterForEvent<Events::RankingScoreChangedEvent>(
        GlobalScoreCallback(this), Bus::EventLifeTime::All, Bus::ListenerLifeTime::Game);
    SummaryStateConnector* view = connector();
    view->OnMenuButton.Add(CallbackList<>::Callback::Bind(this, &SummaryState::GoToMenu));
    view->Init();
    ShowEarnedCollection();
    HideSummary();
    showSummaryRoutine = StartRoutine(WaitToShow(OpponentWaitSeconds));
    if (SummaryDatas && settedOpponent) {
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
    if (Bus::Exist()) {
        Bus::Instance().UnregisterForEvent<Events::RankingScoreChangedEvent>(GlobalScoreCallback(this));
    }
}

PlayerInfoManager* SummaryState::PlayerInfoManager() {
    if (!_playerInfoManager) {
        _playerInfoManager = Manager::Get<::PlayerInfoManager>();
    }
    return _playerInfoManager;
}

std::vector<SummaryData> SummaryState::ConvertGemsCollectedEventsToSummaryDatas(
    const std::vector<std::shared_ptr<const Events::GemCollectedEvent>>& events) {
    std::vector<SummaryData> rows;
    const auto* sprites = Manager::Get<UI::GemSpritesManager>();
    if (!sprites) {
        if (!events.empty()) {
            Engine::Log::Error(
                "The gems could not be grouped into summary rows: there is no gem picture table");
        }
        return rows;
    }
    for (const auto& event : events) {
        const Gem* gem = event ? event->Gem.get() : nullptr;
        if (!gem) {
            continue;
        }
        int32_t index = 0;
        try {
            index = sprites->GetSpriteIndex(gem->GemType, gem->CrystalType);
        } catch (const std::out_of_range& error) {
            Engine::Log::Error(std::string(error.what()) + "; the gem is left out of the summary");
            continue;
        }
        auto row = std::find_if(rows.begin(), rows.end(),
                                [index](const SummaryData& r) { return r.SpriteIndex == index; });
        if (row == rows.end()) {
            rows.push_back({index, 1, gem->ScoreValue});
        } else {
            row->Amount += 1;
            row->Score += gem->ScoreValue;
        }
    }
    return rows;
}

void SummaryState::ShowEarnedCollection() {
    auto rows = std::make_shared<const std::vector<SummaryData>>(ConvertGemsCollectedEventsToSummaryDatas(
        Bus::Instance().GetStoredEventsAlloc<Events::GemCollectedEvent>()));
    if (SummaryStateConnector* view = connector()) {
        view->ShowEarnedCollection(*rows);
    }
    Raise<Events::SendCollectionAsk>(this, rows);
}

void SummaryState::ShowOpponentCollection(const Rows& rows) {
    const auto* sprites = Manager::Get<UI::GemSpritesManager>();
    auto valid = std::make_shared<const std::vector<SummaryData>>(
        rows ? OpponentRowsCheck::Check(*rows, sprites ? sprites->Sprites().size() : 0)
             : std::vector<SummaryData>());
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
    StopRoutine(showSummaryRoutine);
    showSummaryRoutine = {};
    CheckForVictory();
    if (SummaryStateConnector* view = connector()) {
        view->ShowSummary();
    }
    if (!gameWon && !shownAds && settedOpponent) {
        shownAds = true;
        Common::Managers::AdsHandler::TryToShowVideo(
            "lose", Common::Managers::StatsManager::AdReason::KOVEL_LOSE, false);
    }
}

void SummaryState::CheckForVictory() {
    const float player = Points(playerPoints);
    const float opponent = Points(opponentPoints);
    gameWon = player > opponent;
    tie = player == opponent;
    if (!raisedEnd) {
        raisedEnd = true;
        Engine::Log::Info("Match decided: " + Common::Utils::InvariantText(player) + " to " +
                          Common::Utils::InvariantText(opponent) + ", " +
                          (gameWon ? "won"
                           : tie   ? "tie"
                                   : "lost"));
        Raise<Events::GameEndedEvent>(this, gameWon, ArenaIndex(), tie);
    }
    if (SummaryStateConnector* view = connector()) {
        view->SetWin(gameWon, ColorOf(gameWon ? WinGlowColor : LoseGlowColor), tie);
    }
}

void SummaryState::InitInfos() {
    SummaryStateConnector* view = connector();
    ::PlayerInfoManager* players = PlayerInfoManager();
    if (!view || !players) {
        return;
    }
    const auto* rankings = Manager::Get<Rankings::RankingsManager>();
    auto league = [rankings](const PlayerInfo& card) {
        return rankings ? rankings->GetLeagueSprite(card.GlobalTier()) : nullptr;
    };
    view->SetPlayerInfo(players->LocalPlayerInfo, players->PlayerWeapon(), players->PlayerNickname(),
                        league(players->LocalPlayerInfo));
    if (players->OpponentInfo) {
        view->SetOpponentInfo(*players->OpponentInfo, players->OpponentWeapon(), players->OpponentNickname(),
                              league(*players->OpponentInfo));
    }
}

int32_t SummaryState::ArenaIndex() {
    ::PlayerInfoManager* players = PlayerInfoManager();
    return players ? players->LocalPlayerInfo.ArenaIndex() : 0;
}

float SummaryState::SoftMultiplier() {
    ::PlayerInfoManager* players = PlayerInfoManager();
    const WeaponItemDefinition* weapon = players ? players->PlayerWeapon() : nullptr;
    const Weapons::WeaponData* data = weapon ? weapon->WeaponData().get() : nullptr;
    return data && data->Stats() ? data->Stats()->GetSoftMultiplier() : 1.0f;
}

std::vector<std::shared_ptr<Rewards::RewardData>> SummaryState::RewardsForResult() const {
    const auto* loot = Module<Common::Managers::LootModule>();
    const int32_t arena = const_cast<SummaryState*>(this)->ArenaIndex();
    return loot ? loot->GetRewardDatasForContext((gameWon ? "win." : "lose.") + std::to_string(arena))
                : std::vector<std::shared_ptr<Rewards::RewardData>>();
}

void SummaryState::OnGlobalScoreChanged(const UEM::EventContext& context) {
    const auto change = context.Translate<Events::RankingScoreChangedEvent>();
    if (!change || !change->globalRanking || change->scoreChange == 0) {
        return;
    }
    const float multiplier = SoftMultiplier();
    int32_t silverDelta = 0;
    for (const auto& reward : RewardsForResult()) {
        if (reward && std::dynamic_pointer_cast<Rewards::CurrencyRewardType>(reward->RewardType())) {
            silverDelta = static_cast<int32_t>(std::nearbyint(multiplier * reward->Amount()));
        }
    }
    const auto* ids = Manager::Get<IGameIdHolder>();
    ::PlayerInfoManager* players = PlayerInfoManager();
    const int32_t trophies = players ? players->LocalPlayerInfo.Trophies() : 0;
    Raise<Events::EndGameStatEvent>(
        this, gameConfig, currentWeapon, Md5Hasher::GetHalfHash(ids ? ids->GameID() : ""),
        trophies - change->scoreChange, change->scoreChange, false, Points(playerPoints), gameWon ? 0 : 1,
        tie       ? 0
        : gameWon ? 1
                  : -1,
        Balance<Gameplay::AbstractSoftCurrencyManager>(), silverDelta,
        Balance<Gameplay::HardCurrencyManager>(), 0);
    if (SummaryStateConnector* view = connector()) {
        view->AddCups(change->scoreChange, ColorOf(change->scoreChange > 0 ? WinGlowColor : LoseGlowColor));
    }
}

void SummaryState::GoToMenu() {
    if (ResetEvent) {
        ResetEvent->RaiseEvent();
    }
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
    auto* reminder = Module<Common::Managers::GamesPlayedBasedRateUsReminderModule>();
    auto* machine = Manager::Get<Common::Managers::StateMachineManager>();
    if (reminder && machine && reminder->HasToShowRateReminder(gameWon)) {
        machine->PushState<Common::GameUI::RateUsState>();
    }
}

void SummaryState::GiveRewards() {
    auto* machine = Manager::Get<Common::Managers::StateMachineManager>();
    if (!machine) {
        return;
    }
    const auto* chests = Manager::Get<Chests::ChestManager>();
    if (gameWon && chests && chests->CanAddChest()) {
        auto chest = std::make_shared<States::ClaimRerollableChestStateStartParameter>();
        chest->context = "after.win." + std::to_string(ArenaIndex());
        machine->PushState<States::ClaimRerollableChestState>(chest);
    }
    auto rewards = std::make_shared<States::ClaimRewardsStateStartParameter>();
    rewards->rewardDatas = RewardsForResult();
    rewards->currencyMultiplier = SoftMultiplier();
    machine->PushState<States::ClaimRewardsState>(rewards);
}
