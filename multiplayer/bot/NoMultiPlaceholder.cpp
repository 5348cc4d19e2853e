/*
 * Plays a computer opponent by answering bus requests with the events a real opponent would cause.
 * A search request leads to a joined room, the player-info request builds the bot's card, weapon,
 * interval and score, and the start signal runs a routine that draws gems until the end signal
 * stops it. The gem list links these steps: draws append to it, the collection request groups it
 * into summary rows, and the next player-info request empties it. The player-info request
 * therefore has to precede the start signal, or the match goes on with the former weapon, score
 * and gems.
 */
#include "multiplayer/bot/NoMultiPlaceholder.h"

#include "core/events/UniversalEventsMagistral.h"
#include "core/events/payloads/MatchEvents.h"
#include "core/events/payloads/MultiplayerEvents.h"
#include "core/events/values/EventPropagator.h"
#include "core/model/AbstractModelManager.h"
#include "economy/items/ItemsManager.h"
#include "economy/playerinfo/PlayerInfoManager.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/random/Random.h"
#include "engine/time/Time.h"
#include "gameplay/content/ArenaConfig.h"
#include "gameplay/content/GameConfig.h"
#include "gameplay/content/Gem.h"
#include "gameplay/crystals/CrystalSpawner.h"
#include "gameplay/crystals/systems/CrystalDieSystem.h"
#include "gameplay/crystals/systems/SystemInitializer.h"
#include "gameplay/items/WeaponItemDefinition.h"
#include "gameplay/match/SummaryRows.h"
#include "multiplayer/bot/BotSettingsModule.h"
#include "multiplayer/coordinator/MultiplayerManager.h"
#include "multiplayer/coordinator/RaiseEvent.h"

#include <chrono>
#include <cstdlib>

namespace Multi {

namespace {

using Bus = UEM::UniversalEventsMagistral;
using Common::Managers::Manager;
using SignalCallback = Engine::Callback<void(const UEM::EventObjectPtr&)>;

const Common::Managers::BotSettingsModule* BotSettings() {
    auto* model = Manager::Get<Common::Managers::AbstractModelManager>();
    return model ? model->FindModule<Common::Managers::BotSettingsModule>() : nullptr;
}

// Built anew for adding and for removing. The coordinator removes queries by equality, so both
// calls must bind the same object and method.
MultiplayerManager::ConnectionQuery Query(NoMultiPlaceholder* bot) {
    return MultiplayerManager::ConnectionQuery::Bind(bot, &NoMultiPlaceholder::IsConnected);
}

} // namespace

void NoMultiPlaceholder::Init() {
    RegisterEvents();
    if (auto* coordinator = Manager::Get<MultiplayerManager>()) {
        coordinator->AddConnectionQuery(Query(this));
        joinedQuery = true;
    }
}

void NoMultiPlaceholder::OnDestroy() {
    UnregisterEvents();
    // The coordinator is looked up again rather than kept as a pointer, since it may be gone by
    // now, and only if Init reached one.
    if (auto* coordinator = joinedQuery ? Manager::Get<MultiplayerManager>() : nullptr) {
        coordinator->RemoveConnectionQuery(Query(this));
    }
}

template <class T>
void NoMultiPlaceholder::Hook(bool on, void (NoMultiPlaceholder::*handler)(const UEM::EventContext&)) {
    // Rebuilt on each call, so removal relies on two bindings of the same object and handler
    // counting as equal.
    const auto callback = UEM::EventCallback::Bind(this, handler);
    if (on) {
        Bus::Instance().RegisterForEvent<T>(callback, Bus::EventLifeTime::OneTime, Bus::ListenerLifeTime::Game);
    } else {
        Bus::Instance().UnregisterForEvent<T>(callback);
    }
}

// One list serves both directions, so a request added here is also handed back when the bot goes.
void NoMultiPlaceholder::SetListening(bool on) {
    Hook<Events::StartRoomSearchEvent>(on, &NoMultiPlaceholder::StartSearchRoom);
    Hook<Events::StopRoomSearchEvent>(on, &NoMultiPlaceholder::StopSearchRoom);
    Hook<Events::GameOverEvent>(on, &NoMultiPlaceholder::GameEnded);
    Hook<Events::SendPlayerInfoAsk>(on, &NoMultiPlaceholder::SendPlayerInfo);
    Hook<Events::SendArenaLoadedAsk>(on, &NoMultiPlaceholder::SendArenaLoaded);
    Hook<Events::SendCollectionAsk>(on, &NoMultiPlaceholder::SendCollection);
    const auto start = SignalCallback::Bind(this, &NoMultiPlaceholder::StartBotScoringRoutine);
    const auto stop = SignalCallback::Bind(this, &NoMultiPlaceholder::StopBotScoringRoutine);
    // Taken out first, so that the signals reach the bot once however often it registers.
    if (StartGameEvent) {
        StartGameEvent->OnEvent.Remove(start);
    }
    if (GameEndedEvent) {
        GameEndedEvent->OnEvent.Remove(stop);
    }
    if (on && StartGameEvent) {
        StartGameEvent->OnEvent.Add(start);
    }
    if (on && GameEndedEvent) {
        GameEndedEvent->OnEvent.Add(stop);
    }
}

void NoMultiPlaceholder::RegisterEvents() {
    SetListening(true);
}

void NoMultiPlaceholder::UnregisterEvents() {
    SetListening(false);
}

void NoMultiPlaceholder::StartSearchRoom(const UEM::EventContext&) {
    // A repeated search request restarts the delay; otherwise two waiting routines would each
    // raise a join.
    StopRoutine(SearchDelay);
    SearchDelay = StartRoutine(JoinAfterDelay());
}

void NoMultiPlaceholder::StopSearchRoom(const UEM::EventContext&) {
    StopRoutine(SearchDelay);
    SearchDelay = {};
}

Engine::Routine NoMultiPlaceholder::JoinAfterDelay() {
    co_await Engine::WaitForSeconds(SearchDelaySeconds);
    // Cleared before the raise, so that a listener that stops or restarts the search finds an
    // empty handle and not this routine, which is still running.
    SearchDelay = {};
    std::string nickname = "Player " + std::to_string(Engine::Random::Range(1, 999999));
    // The count of 2 matters: with 1 or less the coordinator stores the id and goes no further.
    Raise<Events::JoinedRoomEvent>(this, Events::JoinedRoomFields{.PlayersInRoom = 2,
                                                                  .IsLocalPlayer = true,
                                                                  .OpponentNickname = std::move(nickname),
                                                                  .GameID = MakeGameId()});
}

std::string NoMultiPlaceholder::MakeGameId() {
    using namespace std::chrono;
    // From 0001-01-01 to 1970-01-01.
    constexpr int64_t EpochSeconds = 62135596800;
    const system_clock::time_point now = Engine::Time::UtcNow();
    const std::tm local = Engine::Time::ToLocal(now);
    // A tick is 100 ns, so a second has 10000000 of them. One second after the start of 1970 UTC,
    // in a zone one hour ahead, the sum is 10000000 + (62135596800 + 3600) * 10000000 =
    // 621356004010000000.
    const int64_t ticks =
        duration_cast<duration<int64_t, std::ratio<1, 10000000>>>(now.time_since_epoch()).count() +
        (EpochSeconds + static_cast<int64_t>(local.tm_gmtoff)) * 10000000;
    return "No_multi" + std::to_string(ticks);
}

void NoMultiPlaceholder::GameEnded(const UEM::EventContext&) {
    // The coordinator answers this event by clearing both arena-loaded flags, which the next
    // match's handshake depends on.
    Raise<Events::ConnectedEvent>(this);
}

void NoMultiPlaceholder::SendPlayerInfo(const UEM::EventContext&) {
    // Must come before the raise, which sends a copy of the card. A later setup then leaves a card
    // already sent unchanged.
    SetupBot();
    Raise<Events::OpponentSendedPlayerInfoEvent>(this, std::make_shared<const PlayerInfo>(currentPlayerInfo));
}

void NoMultiPlaceholder::SetupBot() {
    const auto& arena = gameConfig ? gameConfig->SelectedArena() : nullptr;
    const int32_t arenaIndex = arena ? arena->GetIndex() : 0;
    auto* items = Manager::Get<ItemVInventory::ItemsManager>();
    // Without a catalogue the index is -1, which skips the item lookup below and leaves the bot
    // without weapon data.
    const int32_t weaponIndex = items ? items->GetRandomItemIndex(weaponType) : -1;
    const int32_t weaponLevel = Engine::Random::Range(0, 4);
    auto* playerInfo = Manager::Get<PlayerInfoManager>();
    const PlayerInfo local = playerInfo ? playerInfo->LocalPlayerInfo : PlayerInfo(0, 0, 0, 0, 1);
    // The absolute value keeps the count from going negative near zero: a player with 50 trophies
    // and a draw of -200 gives 150, not -150.
    const int32_t trophies = std::abs(local.Trophies() + Engine::Random::Range(-200, 201));
    currentPlayerInfo = PlayerInfo(arenaIndex, weaponIndex, weaponLevel, trophies, local.GlobalTier());

    const auto* item = items && weaponIndex >= 0 ? items->GetItemByIndex(weaponIndex) : nullptr;
    const Engine::GameObject* weaponTemplate = item ? item->itemTemplate.Get() : nullptr;
    const auto* weapon = weaponTemplate ? weaponTemplate->GetComponent<WeaponItemDefinition>() : nullptr;
    // Each link from item to template to component may be missing. The weapon is then null, which
    // replaces the one of the previous match.
    currentWeapon = weapon ? weapon->WeaponData() : nullptr;

    const auto* settings = BotSettings();
    gemCollectInterval = settings ? settings->GetBotGemCollectInterval(arenaIndex) : 5;
    collectedGems.clear();
    currentScore = 0;
}

void NoMultiPlaceholder::SendArenaLoaded(const UEM::EventContext&) {
    Raise<Events::OpponentLoadedArenaEvent>(this);
}

void NoMultiPlaceholder::StartBotScoringRoutine(const UEM::EventObjectPtr&) {
    // A second start signal replaces the running routine, since two at once would double the gem
    // rate. Score and gems are kept, as only SetupBot resets them.
    StopRoutine(botScoringRoutine);
    botScoringRoutine = StartRoutine(StartBot());
}

void NoMultiPlaceholder::StopBotScoringRoutine(const UEM::EventObjectPtr&) {
    StopRoutine(botScoringRoutine);
    botScoringRoutine = {};
}

Engine::Routine NoMultiPlaceholder::StartBot() {
    // The loop has no exit of its own and runs until its routine is stopped. It waits before it
    // draws, so an interval of 5 gives gems at about 5, 10 and 15 seconds.
    while (true) {
        co_await Engine::WaitForSeconds(gemCollectInterval);
        BotCollectGem();
    }
}

void NoMultiPlaceholder::BotCollectGem() {
    currentScore += DrawGem();
    // Sends the running total, not the gain, and does so even when the draw scored 0.
    Raise<Events::OpponentScoreChangedEvent>(this, currentScore);
}

float NoMultiPlaceholder::DrawGem() {
    auto* dieSystem = Systems::SystemInitializer::GetSystem<Systems::CrystalDieSystem>();
    if (!dieSystem || !gameConfig) {
        if (!warnedNoSystems) {
            warnedNoSystems = true;
            Engine::Log::Warning("The bot draws no gems: the crystal systems or the selected arena are missing");
        }
        return 0;
    }
    auto gem = std::make_shared<Gem>();
    const auto crystalType = CrystalSpawner::FindTypeToSpawn(gameConfig->CrystalTypeChances());
    // The gem has to be set up before its score is computed, and ScoreValue is read only after
    // both calls.
    dieSystem->InitGem(*gem, crystalType, currentWeapon);
    dieSystem->CalculateScore(*gem, currentWeapon);
    collectedGems.push_back(std::make_shared<const Events::GemCollectedEvent>(gem));
    return gem->ScoreValue;
}

void NoMultiPlaceholder::SendCollection(const UEM::EventContext&) {
    // The handle is not kept, so neither the end signal nor a stopped search cancels the pending
    // summary.
    StartRoutine(SendCollectionAfterDelay());
}

Engine::Routine NoMultiPlaceholder::SendCollectionAfterDelay() {
    co_await Engine::WaitForSeconds(CollectionDelaySeconds);
    // One row per gem picture, grouped as the summary groups the player's own gems.
    auto rows = std::make_shared<const std::vector<SummaryData>>(SummaryRows::OfRunningGame().Group(collectedGems));
    Raise<Events::OpponentEndedGameEvent>(this, std::move(rows));
}

} // namespace Multi
