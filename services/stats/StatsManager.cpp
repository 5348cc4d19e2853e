/*
 * Collects analytics records and posts them in batches. Records come from direct calls such as
 * AdShown, from game events on the bus, and from reporters polled in Update; all of them pass
 * through EnqueueStat into one queue. LateUpdate periodically adds a ping record, drains the queue
 * into one JSON body and starts a routine to post it. Init has to run before a batch can be sent,
 * since it creates the request side, and it also starts the event listeners that OnDestroy
 * removes.
 */
#include "services/stats/StatsManager.h"

#include "core/connection/ConnectionInfoManager.h"
#include "core/events/UniversalEventsMagistral.h"
#include "core/events/payloads/EconomyEvents.h"
#include "core/events/payloads/MatchEvents.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "services/stats/FPSStatReporter.h"
#include "services/stats/IStatsPayloadNames.h"
#include "services/stats/StartupFunnelStatsReporter.h"
#include "services/stats/StatRecords.h"
#include "services/stats/Stats.h"
#include "utilities/json/JSONHelper.h"

#include <utility>

namespace Common::Managers {

using namespace StatRecords;
using Bus = UEM::UniversalEventsMagistral;

namespace {

// The text after the last ".", the whole text when there is none.
std::string AfterLastDot(const std::string& identifier) {
    // For "a.b.Crossbow" the last dot is at 3 and the result is "Crossbow". Text that ends in a
    // dot gives an empty string.
    const size_t dot = identifier.rfind('.');
    return dot == std::string::npos ? identifier : identifier.substr(dot + 1);
}

// Takes both sides by their base types, so one function serves every payload and economy record; a
// kind outside KovelStat does not compile here.
void CopyBalances(const Events::StatsEvent& payload, KovelStat& stat) {
    stat.silver = payload.Silver;
    stat.silverDelta = payload.SilverDelta;
    stat.gold = payload.Gold;
    stat.goldDelta = payload.GoldDelta;
}

// Queues a new record of the kind, its fields filled by `fill`.
template <class Record, class Fill = void (*)(Record&)>
void Queue(StatsManager& stats, Fill fill = [](Record&) {}) {
    // The record is filled while its concrete type is still known; after EnqueueStat just the Stat
    // base is visible. `fill` runs before this returns, so callers' lambdas may capture their
    // arguments by reference.
    auto stat = std::make_unique<Record>();
    fill(*stat);
    stats.EnqueueStat(std::move(stat));
}

// Queues the record of a statistics payload: its currency figures, then what `fill` copies.
template <class Payload, class Record, class Fill>
void QueueFromPayload(StatsManager& stats, const UEM::EventContext& context, Fill fill) {
    // An event that yields no Payload queues nothing, so the listeners need no check of their own.
    const auto payload = context.Translate<Payload>();
    if (!payload) {
        return;
    }
    auto stat = std::make_unique<Record>();
    CopyBalances(*payload, *stat);
    fill(*payload, *stat);
    stats.EnqueueStat(std::move(stat));
}

std::string ArenaName(const std::shared_ptr<Gameplay::Game::GameConfig>& config) {
    // The names come from an installed provider because this code does not read the config itself.
    // Without a provider the name is empty and the record is still queued.
    IStatsPayloadNames* names = IStatsPayloadNames::Installed();
    return names ? AfterLastDot(names->ArenaId(config.get())) : std::string();
}

std::string WeaponName(const std::shared_ptr<ReferenceValue>& currentWeapon) {
    IStatsPayloadNames* names = IStatsPayloadNames::Installed();
    return names ? AfterLastDot(names->WeaponId(currentWeapon.get())) : std::string();
}

} // namespace

// Here *this is a plain Stat, so just the base's fields are written. Kinds with more fields
// override this through StatKind.
std::string StatsManager::Stat::ToJSON() const {
    return Common::Utils::JSONHelper::ToJSON(*this, 0, false);
}

// Constructor and destructor are defined here, where Stats is a complete type, which the owning
// pointer needs in order to delete it.
StatsManager::StatsManager() = default;
StatsManager::~StatsManager() = default;

void StatsManager::Init() {
    // The manager may be absent, in which case both strings are empty; they are read once, so a
    // later change of the connection needs another Init.
    const auto* connection = Manager::Get<ConnectionInfoManager>();
    stats = std::make_unique<Common::Connection::Stats>(connection ? connection->gameName : std::string(),
                                                        connection ? connection->homeURL() : std::string());
    // Clearing makes a repeated Init start afresh and keeps the built-in reporters from being
    // listed twice. It also discards records queued earlier and reporters added through
    // AddReporter, so add those after Init.
    statsQueue.clear();
    reporters.clear();
    reporters.push_back(std::make_shared<FPSStatReporter>());
    // This is the shared instance, so the steps it has already sent stay remembered across a
    // repeated Init, unlike the state of the new FPS reporter.
    reporters.push_back(StartupFunnelStatsReporter::Instance());
    StartRoutine(stats->OnInit());
    ListenToPayloads(true);
}

void StatsManager::OnDestroy() {
    // Stops the listeners and nothing more: records still in the queue are not sent from here.
    ListenToPayloads(false);
}

template <class Payload>
void StatsManager::Listen(void (StatsManager::*listener)(const UEM::EventContext&), bool on) {
    // Both branches bind the same object and method, so the callback given for removal names the
    // listener that was registered.
    const UEM::EventCallback callback = UEM::EventCallback::Bind(this, listener);
    if (on) {
        Bus::Instance().RegisterForEvent<Payload>(callback, Bus::EventLifeTime::All,
                                                  Bus::ListenerLifeTime::Game);
    } else {
        Bus::Instance().UnregisterForEvent<Payload>(callback);
    }
}

void StatsManager::ListenToPayloads(bool on) {
    // Makes the call repeatable: a second Init does not register each listener twice. When
    // switching off, the bus may already be gone, and then there is nothing to unregister from.
    if (listening == on || (!on && !Bus::Exist())) {
        return;
    }
    listening = on;
    Listen<Events::StartGameEvent>(&StatsManager::OnStartGame, on);
    Listen<Events::EndGameStatEvent>(&StatsManager::OnEndGame, on);
    Listen<Events::WeaponUpgradeEvent>(&StatsManager::OnWeaponUpgraded, on);
    Listen<Events::CollectorTaskDoneEvent>(&StatsManager::OnCollectorTaskDone, on);
    Listen<Events::RankingRewardStatEvent>(&StatsManager::OnRankingReward, on);
    Listen<Events::PackageBoughtEvent>(&StatsManager::OnPackageBought, on);
    Listen<Events::ChestReceivedStatEvent>(&StatsManager::OnChestReceived, on);
    Listen<Events::ChestOpenedStatEvent>(&StatsManager::OnChestOpened, on);
}

void StatsManager::Update() {
    for (const std::shared_ptr<StatReporter>& reporter : reporters) {
        // Takes at most one record from each reporter per call, so three waiting funnel steps need
        // three updates. GetStat must follow a true answer directly, since the funnel reporter
        // reads the front of its queue unchecked.
        if (reporter->UpdateAndCheck()) {
            EnqueueStat(reporter->GetStat());
        }
    }
}

void StatsManager::LateUpdate() {
    const float now = Engine::Time::realtimeSinceStartup();
    if (now > nextPingTime) {
        // Counts from the current time and not from the missed deadline, so a long stall causes
        // one ping and not a burst. With an interval of 10, a ping at 25.5 puts the next one after
        // 35.5.
        nextPingTime = now + PING_INTERVALS;
        Ping();
    }
}

void StatsManager::EnqueueStat(std::unique_ptr<Stat> stat) {
    // Keeps null out of the queue, which lets DequeueToJSON call each entry without a check.
    if (stat) {
        statsQueue.push_back(std::move(stat));
    }
}

void StatsManager::AddReporter(std::shared_ptr<StatReporter> reporter) {
    if (reporter) {
        reporters.push_back(std::move(reporter));
    }
}

void StatsManager::Ping() {
    // Queued just before sending, so the batch ends with the ping and has at least one record even
    // when nothing else happened.
    EnqueueStat(std::make_unique<PingStat>());
    SendAll();
}

void StatsManager::SendAll() {
    // Drains the queue before the check below. Without a service the records are dropped with a
    // warning and do not pile up. Once a batch is handed over, the queue keeps no copy to send
    // again.
    std::string body = DequeueToJSON();
    if (!stats) {
        Engine::Log::Warning("Statistics dropped: the statistics service is not initialised");
        return;
    }
    StartRoutine(stats->TrackStatsQueue(std::move(body)));
}

std::string StatsManager::DequeueToJSON() {
    // Two records A and B give { "body" : [A,\nB] }, where \n is a real line break; an empty queue
    // gives { "body" : [] }. Each record is destroyed as soon as its text is added.
    std::string body = "{ \"body\" : [";
    bool first = true;
    while (!statsQueue.empty()) {
        if (!first) {
            body += ",\n";
        }
        first = false;
        body += statsQueue.front()->ToJSON();
        statsQueue.pop_front();
    }
    body += "] }";
    return body;
}

void StatsManager::SeeOtherGamesClicked() {
    Queue<SeeOtherGamesClickedStat>(*this);
}

void StatsManager::AdShown() {
    Queue<AdShownStat>(*this);
}

void StatsManager::AdShownWithReason(AdReason reason) {
    // The enum is turned into its statistics name here, so the record holds text.
    Queue<AdShownWithReasonStat>(*this, [&](auto& stat) { stat.adReason = AdReasonStatName(reason); });
}

void StatsManager::AdShownSuccessBasedOnCallbacks(const std::string& stepid) {
    // Differs from the time-based variant below just in the record kind, and so in serversideId.
    Queue<AdShownSuccessBasedOnCallbacksStat>(*this, [&](auto& stat) { stat.stepid = stepid; });
}

void StatsManager::AdShownSuccessBasedOnTime(const std::string& stepid) {
    Queue<AdShownSuccessBasedOnTimeStat>(*this, [&](auto& stat) { stat.stepid = stepid; });
}

void StatsManager::WaterfallStepTried(const std::string& stepid, int stepNumber, const std::string& type) {
    Queue<WaterfallStepTriedStat>(*this, [&](auto& stat) {
        stat.stepid = stepid;
        stat.stepnumber = stepNumber;
        stat.steptype = type;
    });
}

void StatsManager::RewardedAdShown() {
    Queue<RewardedAdShownStat>(*this);
}

void StatsManager::RemoveAdsClicked() {
    Queue<RemoveAdsClickedStat>(*this);
}

void StatsManager::ErrorsOccurred(int count) {
    Queue<ErrorsOccurredStat>(*this, [&](auto& stat) { stat.count = count; });
}

void StatsManager::NotificationsAccepted() {
    Queue<NotificationsAcceptedStat>(*this);
}

void StatsManager::NotificationOpened(const std::string& type) {
    Queue<NotificationOpenedStat>(*this, [&](auto& stat) { stat.notificationtype = type; });
}

void StatsManager::NotificationOpenedUnique(const std::string& type) {
    // Uniqueness is not checked here: each call queues a record, so the caller decides when an
    // opening counts as unique.
    Queue<NotificationOpenedUniqueStat>(*this, [&](auto& stat) { stat.notificationtype = type; });
}

void StatsManager::ItemBoughtWithCurrency(const std::string& itemId, int count, const std::string& currency,
                                          int currencyAmount, int currencyDelta) {
    // The currency is passed by name with its own figures, since direct calls have no payload from
    // which CopyBalances could take silver and gold.
    Queue<ItemBoughtWithCurrencyStat>(*this, [&](auto& stat) {
        stat.itemid = itemId;
        stat.count = count;
        stat.currencyName = currency;
        stat.currencyAmount = currencyAmount;
        stat.currencyDelta = currencyDelta;
    });
}

void StatsManager::CurrencyReceived(const std::string& currency, int currencyAmount, int currencyDelta,
                                    const std::string& source) {
    Queue<CurrencyReceivedStat>(*this, [&](auto& stat) {
        stat.currencyName = currency;
        stat.currencyAmount = currencyAmount;
        stat.currencyDelta = currencyDelta;
        stat.source = source;
    });
}

void StatsManager::CrosspromoShown() {
    Queue<CrosspromoShownStat>(*this);
}

void StatsManager::CrosspromoClicked() {
    Queue<CrosspromoClickedStat>(*this);
}

void StatsManager::RankingClicked(const std::string& rankingName) {
    Queue<RankingClickedStat>(*this, [&](auto& stat) { stat.rankingName = rankingName; });
}

void StatsManager::AdsRemoved() {
    Queue<AdsRemovedStat>(*this);
}

void StatsManager::OnStartGame(const UEM::EventContext& context) {
    QueueFromPayload<Events::StartGameEvent, StartGameStat>(*this, context, [](const auto& payload, auto& stat) {
        // The payload holds objects while the record needs text, so config and weapon are reduced
        // to short names; the other fields are copied as they are.
        stat.arenaName = ArenaName(payload.GameConfig);
        stat.weaponName = WeaponName(payload.CurrentWeapon);
        stat.gameId = payload.GameID;
        stat.cups = payload.Cups;
        stat.cupsDelta = payload.CupsDelta;
    });
}

void StatsManager::OnEndGame(const UEM::EventContext& context) {
    QueueFromPayload<Events::EndGameStatEvent, EndGameStat>(*this, context, [](const auto& payload, auto& stat) {
        stat.arenaName = ArenaName(payload.GameConfig);
        stat.weaponName = WeaponName(payload.CurrentWeapon);
        stat.gameId = payload.GameID;
        stat.cups = payload.Cups;
        stat.cupsDelta = payload.CupsDelta;
        stat.botGame = payload.BotGame;
        stat.score = payload.Score;
        stat.adsShown = payload.AdsShown;
        // Copied unchanged; the win, tie or loss value has to be right in the payload already.
        stat.result = payload.Result;
    });
}

void StatsManager::OnWeaponUpgraded(const UEM::EventContext& context) {
    QueueFromPayload<Events::WeaponUpgradeEvent, WeaponUpgradedStat>(*this, context, [](const auto& payload, auto& stat) {
        // Name and level both come from the provider. Without one the record still goes out, with
        // its currency figures, an empty weaponName and level 0.
        if (IStatsPayloadNames* names = IStatsPayloadNames::Installed()) {
            const WeaponItemDefinition* weapon = payload.UpgradedWeapon.Get();
            stat.weaponName = AfterLastDot(names->WeaponId(weapon));
            stat.level = names->WeaponLevel(weapon);
        }
    });
}

void StatsManager::OnCollectorTaskDone(const UEM::EventContext& context) {
    QueueFromPayload<Events::CollectorTaskDoneEvent, CollectorTaskStat>(*this, context,
                                                                        [](const auto& payload, auto& stat) {
                                                                            stat.rewardType = payload.RewardType;
                                                                            stat.rewardAmount = payload.RewardCount;
                                                                        });
}

void StatsManager::OnRankingReward(const UEM::EventContext& context) {
    // The currency figures are already in the record when this runs, so just the ranking and its
    // reward are left to copy.
    QueueFromPayload<Events::RankingRewardStatEvent, RankingRewardStat>(*this, context, [](const auto& payload, auto& stat) {
        stat.rankingType = payload.RankingType;
        stat.rankingPosition = payload.RankingPosition;
        stat.rewardType = payload.RewardType;
        stat.rewardAmount = payload.RewardCount;
    });
}

void StatsManager::OnPackageBought(const UEM::EventContext& context) {
    QueueFromPayload<Events::PackageBoughtEvent, PackageBoughtStat>(
        *this, context, [](const auto& payload, auto& stat) { stat.packageName = payload.PackageName; });
}

void StatsManager::OnChestReceived(const UEM::EventContext& context) {
    QueueFromPayload<Events::ChestReceivedStatEvent, ChestReceivedStat>(*this, context, [](const auto& payload, auto& stat) {
        stat.gameId = payload.GameID;
        // The chest identifier is kept whole, here and in OnChestOpened, so the two records can be
        // matched by chestId.
        stat.chestId = payload.ChestID;
        stat.reroll = payload.Reroll;
    });
}

void StatsManager::OnChestOpened(const UEM::EventContext& context) {
    QueueFromPayload<Events::ChestOpenedStatEvent, ChestOpenedStat>(
        *this, context, [](const auto& payload, auto& stat) { stat.chestId = payload.ChestID; });
}

} // namespace Common::Managers
