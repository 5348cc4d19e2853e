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
    const size_t dot = identifier.rfind('.');
    return dot == std::string::npos ? identifier : identifier.substr(dot + 1);
}

void CopyBalances(const Events::StatsEvent& payload, KovelStat& stat) {
    stat.silver = payload.Silver;
    stat.silverDelta = payload.SilverDelta;
    stat.gold = payload.Gold;
    stat.goldDelta = payload.GoldDelta;
}

template <class Payload> std::shared_ptr<const Payload> PayloadOf(const UEM::EventContext& context) {
    return context.Translate<Payload>();
}

std::string ArenaName(const std::shared_ptr<Gameplay::Game::GameConfig>& config) {
    IStatsPayloadNames* names = IStatsPayloadNames::Installed();
    return names ? AfterLastDot(names->ArenaId(config.get())) : std::string();
}

std::string WeaponName(const std::shared_ptr<ReferenceValue>& currentWeapon) {
    IStatsPayloadNames* names = IStatsPayloadNames::Installed();
    return names ? AfterLastDot(names->WeaponId(currentWeapon.get())) : std::string();
}

} // namespace

std::string StatsManager::Stat::ToJSON() const {
    return Common::Utils::JSONHelper::ToJSON(*this, 0, false);
}

StatsManager::StatsManager() = default;
StatsManager::~StatsManager() = default;

void StatsManager::Init() {
    const auto* connection = Manager::Get<ConnectionInfoManager>();
    stats = std::make_unique<Common::Connection::Stats>(connection ? connection->gameName : std::string(),
                                                        connection ? connection->homeURL() : std::string());
    statsQueue.clear();
    reporters.clear();
    reporters.push_back(std::make_shared<FPSStatReporter>());
    reporters.push_back(StartupFunnelStatsReporter::Instance());
    StartRoutine(stats->OnInit());
    ListenToPayloads(true);
}

void StatsManager::OnDestroy() {
    ListenToPayloads(false);
}

template <class Payload>
void StatsManager::Listen(void (StatsManager::*listener)(const UEM::EventContext&), bool on) {
    const UEM::EventCallback callback = UEM::EventCallback::Bind(this, listener);
    if (on) {
        Bus::Instance().RegisterForEvent<Payload>(callback, Bus::EventLifeTime::All,
                                                  Bus::ListenerLifeTime::Game);
    } else {
        Bus::Instance().UnregisterForEvent<Payload>(callback);
    }
}

void StatsManager::ListenToPayloads(bool on) {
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
        if (reporter->UpdateAndCheck()) {
            EnqueueStat(reporter->GetStat());
        }
    }
}

void StatsManager::LateUpdate() {
    const float now = Engine::Time::realtimeSinceStartup();
    if (now > nextPingTime) {
        nextPingTime = now + PING_INTERVALS;
        Ping();
    }
}

void StatsManager::EnqueueStat(std::unique_ptr<Stat> stat) {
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
    EnqueueStat(std::make_unique<PingStat>());
    SendAll();
}

void StatsManager::SendAll() {
    std::string body = DequeueToJSON();
    if (!stats) {
        Engine::Log::Warning("Statistics dropped: the statistics service is not initialised");
        return;
    }
    StartRoutine(stats->TrackStatsQueue(std::move(body)));
}

std::string StatsManager::DequeueToJSON() {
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
    EnqueueStat(std::make_unique<SeeOtherGamesClickedStat>());
}

void StatsManager::AdShown() {
    EnqueueStat(std::make_unique<AdShownStat>());
}

void StatsManager::AdShownWithReason(AdReason reason) {
    auto stat = std::make_unique<AdShownWithReasonStat>();
    stat->adReason = AdReasonStatName(reason);
    EnqueueStat(std::move(stat));
}

void StatsManager::AdShownSuccessBasedOnCallbacks(const std::string& stepid) {
    auto stat = std::make_unique<AdShownSuccessBasedOnCallbacksStat>();
    stat->stepid = stepid;
    EnqueueStat(std::move(stat));
}

void StatsManager::AdShownSuccessBasedOnTime(const std::string& stepid) {
    auto stat = std::make_unique<AdShownSuccessBasedOnTimeStat>();
    stat->stepid = stepid;
    EnqueueStat(std::move(stat));
}

void StatsManager::WaterfallStepTried(const std::string& stepid, int stepNumber, const std::string& type) {
    auto stat = std::make_unique<WaterfallStepTriedStat>();
    stat->stepid = stepid;
    stat->stepnumber = stepNumber;
    stat->steptype = type;
    EnqueueStat(std::move(stat));
}

void StatsManager::RewardedAdShown() {
    EnqueueStat(std::make_unique<RewardedAdShownStat>());
}

void StatsManager::RemoveAdsClicked() {
    EnqueueStat(std::make_unique<RemoveAdsClickedStat>());
}

void StatsManager::ErrorsOccurred(int count) {
    auto stat = std::make_unique<ErrorsOccurredStat>();
    stat->count = count;
    EnqueueStat(std::move(stat));
}

void StatsManager::NotificationsAccepted() {
    EnqueueStat(std::make_unique<NotificationsAcceptedStat>());
}

void StatsManager::NotificationOpened(const std::string& type) {
    auto stat = std::make_unique<NotificationOpenedStat>();
    stat->notificationtype = type;
    EnqueueStat(std::move(stat));
}

void StatsManager::NotificationOpenedUnique(const std::string& type) {
    auto stat = std::make_unique<NotificationOpenedUniqueStat>();
    stat->notificationtype = type;
    EnqueueStat(std::move(stat));
}

void StatsManager::ItemBoughtWithCurrency(const std::string& itemId, int count, const std::string& currency,
                                          int currencyAmount, int currencyDelta) {
    auto stat = std::make_unique<ItemBoughtWithCurrencyStat>();
    stat->itemid = itemId;
    stat->count = count;
    stat->currencyName = currency;
    stat->currencyAmount = currencyAmount;
    stat->currencyDelta = currencyDelta;
    EnqueueStat(std::move(stat));
}

void StatsManager::CurrencyReceived(const std::string& currency, int currencyAmount, int currencyDelta,
                                    const std::string& source) {
    auto stat = std::make_unique<CurrencyReceivedStat>();
    stat->currencyName = currency;
    stat->currencyAmount = currencyAmount;
    stat->currencyDelta = currencyDelta;
    stat->source = source;
    EnqueueStat(std::move(stat));
}

void StatsManager::CrosspromoShown() {
    EnqueueStat(std::make_unique<CrosspromoShownStat>());
}

void StatsManager::CrosspromoClicked() {
    EnqueueStat(std::make_unique<CrosspromoClickedStat>());
}

void StatsManager::RankingClicked(const std::string& rankingName) {
    auto stat = std::make_unique<RankingClickedStat>();
    stat->rankingName = rankingName;
    EnqueueStat(std::move(stat));
}

void StatsManager::AdsRemoved() {
    EnqueueStat(std::make_unique<AdsRemovedStat>());
}

void StatsManager::OnStartGame(const UEM::EventContext& context) {
    const auto payload = PayloadOf<Events::StartGameEvent>(context);
    if (!payload) {
        return;
    }
    auto stat = std::make_unique<StartGameStat>();
    CopyBalances(*payload, *stat);
    stat->arenaName = ArenaName(payload->GameConfig);
    stat->weaponName = WeaponName(payload->CurrentWeapon);
    stat->gameId = payload->GameID;
    stat->cups = payload->Cups;
    stat->cupsDelta = payload->CupsDelta;
    EnqueueStat(std::move(stat));
}

void StatsManager::OnEndGame(const UEM::EventContext& context) {
    const auto payload = PayloadOf<Events::EndGameStatEvent>(context);
    if (!payload) {
        return;
    }
    auto stat = std::make_unique<EndGameStat>();
    CopyBalances(*payload, *stat);
    stat->arenaName = ArenaName(payload->GameConfig);
    stat->weaponName = WeaponName(payload->CurrentWeapon);
    stat->gameId = payload->GameID;
    stat->cups = payload->Cups;
    stat->cupsDelta = payload->CupsDelta;
    stat->botGame = payload->BotGame;
    stat->score = payload->Score;
    stat->adsShown = payload->AdsShown;
    stat->result = payload->Result;
    EnqueueStat(std::move(stat));
}

void StatsManager::OnWeaponUpgraded(const UEM::EventContext& context) {
    const auto payload = PayloadOf<Events::WeaponUpgradeEvent>(context);
    if (!payload) {
        return;
    }
    auto stat = std::make_unique<WeaponUpgradedStat>();
    CopyBalances(*payload, *stat);
    if (IStatsPayloadNames* names = IStatsPayloadNames::Installed()) {
        const WeaponItemDefinition* weapon = payload->UpgradedWeapon.Get();
        stat->weaponName = AfterLastDot(names->WeaponId(weapon));
        stat->level = names->WeaponLevel(weapon);
    }
    EnqueueStat(std::move(stat));
}

void StatsManager::OnCollectorTaskDone(const UEM::EventContext& context) {
    const auto payload = PayloadOf<Events::CollectorTaskDoneEvent>(context);
    if (!payload) {
        return;
    }
    auto stat = std::make_unique<CollectorTaskStat>();
    CopyBalances(*payload, *stat);
    stat->rewardType = payload->RewardType;
    stat->rewardAmount = payload->RewardCount;
    EnqueueStat(std::move(stat));
}

void StatsManager::OnRankingReward(const UEM::EventContext& context) {
    const auto payload = PayloadOf<Events::RankingRewardStatEvent>(context);
    if (!payload) {
        return;
    }
    auto stat = std::make_unique<RankingRewardStat>();
    CopyBalances(*payload, *stat);
    stat->rankingType = payload->RankingType;
    stat->rankingPosition = payload->RankingPosition;
    stat->rewardType = payload->RewardType;
    stat->rewardAmount = payload->RewardCount;
    EnqueueStat(std::move(stat));
}

void StatsManager::OnPackageBought(const UEM::EventContext& context) {
    const auto payload = PayloadOf<Events::PackageBoughtEvent>(context);
    if (!payload) {
        return;
    }
    auto stat = std::make_unique<PackageBoughtStat>();
    CopyBalances(*payload, *stat);
    stat->packageName = payload->PackageName;
    EnqueueStat(std::move(stat));
}

void StatsManager::OnChestReceived(const UEM::EventContext& context) {
    const auto payload = PayloadOf<Events::ChestReceivedStatEvent>(context);
    if (!payload) {
        return;
    }
    auto stat = std::make_unique<ChestReceivedStat>();
    CopyBalances(*payload, *stat);
    stat->gameId = payload->GameID;
    stat->chestId = payload->ChestID;
    stat->reroll = payload->Reroll;
    EnqueueStat(std::move(stat));
}

void StatsManager::OnChestOpened(const UEM::EventContext& context) {
    const auto payload = PayloadOf<Events::ChestOpenedStatEvent>(context);
    if (!payload) {
        return;
    }
    auto stat = std::make_unique<ChestOpenedStat>();
    CopyBalances(*payload, *stat);
    stat->chestId = payload->ChestID;
    EnqueueStat(std::move(stat));
}

} // namespace Common::Managers
