#pragma once

#include "core/events/EventContext.h"
#include "core/managers/Manager.h"
#include "services/stats/AdReason.h"
#include "utilities/json/FieldDescription.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace Common::Connection {
class Stats;
}

namespace Common::Managers {

class StatReporter;

// The analytics service. Every report, made through a typed operation or raised on the bus as a
// statistics payload, becomes one record in a first-in first-out queue; the periodic reporters
// (frame rate, start-up funnel) are polled every frame and add theirs. Every 10 s of real time a
// ping record is added and the whole queue goes to the game server as one batch (Stats); a batch
// that fails is lost, and records still queued when the run ends are not kept. At start the
// transport registers the player on the first start and logs in on every start. Declares no
// dependencies and does not react to consent.
class StatsManager : public Manager {
public:
    // Base of every record; `serversideId` is the record's kind as the server knows it.
    struct Stat {
        virtual ~Stat() = default;
        std::string serversideId;
        // The record as the JSON mapper writes it at level 0: its kind's own fields first, then
        // those of its bases, ending with serversideId.
        virtual std::string ToJSON() const;
        static auto FieldDescription() {
            return std::tuple{Common::Utils::Field("serversideId", &Stat::serversideId)};
        }
    };

    // Reasons sent with an ad-shown statistic.
    using AdReason = ::Common::Managers::AdReason;

    static constexpr float PING_INTERVALS = 10.0f;

    StatsManager();
    ~StatsManager() override;

    // Typed reports: each queues one record, the arguments going into its fields in order.
    void SeeOtherGamesClicked();
    void AdShown();
    void AdShownWithReason(AdReason reason);
    void AdShownSuccessBasedOnCallbacks(const std::string& stepid);
    void AdShownSuccessBasedOnTime(const std::string& stepid);
    void WaterfallStepTried(const std::string& stepid, int stepNumber, const std::string& type);
    void RewardedAdShown();
    void RemoveAdsClicked();
    void ErrorsOccurred(int count);
    void NotificationsAccepted();
    void NotificationOpened(const std::string& type);
    void NotificationOpenedUnique(const std::string& type);
    void ItemBoughtWithCurrency(const std::string& itemId, int count, const std::string& currency,
                                int currencyAmount, int currencyDelta);
    void CurrencyReceived(const std::string& currency, int currencyAmount, int currencyDelta,
                          const std::string& source);
    void CrosspromoShown();
    void CrosspromoClicked();
    void RankingClicked(const std::string& rankingName);
    void AdsRemoved();

    // Queues a ready record; appends a reporter.
    void EnqueueStat(std::unique_ptr<Stat> stat);
    void AddReporter(std::shared_ptr<StatReporter> reporter);

    // The first reporter that is a T, or nullptr.
    template <class T> T* GetReporter() const {
        for (const std::shared_ptr<StatReporter>& reporter : reporters) {
            if (T* found = dynamic_cast<T*>(reporter.get())) {
                return found;
            }
        }
        return nullptr;
    }
    // True with the first reporter that is a T; false with nullptr when none is.
    template <class T> bool TryToGetReporter(T*& reporter) const {
        reporter = GetReporter<T>();
        return reporter != nullptr;
    }

    // Queues a ping record and sends everything.
    void Ping();
    // Sends the whole queue as one batch, run as a routine of this service; without a transport
    // (before initialisation) the records are dropped with a warning.
    void SendAll();
    // The batch body of the whole queue, which it empties: "{ \"body\" : [", the records joined
    // by ",\n", then "] }".
    std::string DequeueToJSON();

    // The records waiting for the next batch, oldest first.
    const std::deque<std::unique_ptr<Stat>>& queued() const { return statsQueue; }
    // The transport, made at initialisation.
    const Common::Connection::Stats* transport() const { return stats.get(); }

protected:
    void Init() override;
    // Polls the reporters.
    void Update() override;
    // The ping clock, after every update of the frame.
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void OnStartGame(const UEM::EventContext& context);
    void OnEndGame(const UEM::EventContext& context);
    void OnWeaponUpgraded(const UEM::EventContext& context);
    void OnCollectorTaskDone(const UEM::EventContext& context);
    void OnRankingReward(const UEM::EventContext& context);
    void OnPackageBought(const UEM::EventContext& context);
    void OnChestReceived(const UEM::EventContext& context);
    void OnChestOpened(const UEM::EventContext& context);
    template <class Payload> void Listen(void (StatsManager::*listener)(const UEM::EventContext&), bool on);
    void ListenToPayloads(bool on);

    std::unique_ptr<Common::Connection::Stats> stats;
    std::deque<std::unique_ptr<Stat>> statsQueue;
    std::vector<std::shared_ptr<StatReporter>> reporters;
    float nextPingTime = PING_INTERVALS;
    bool listening = false;
};

} // namespace Common::Managers
