#pragma once

#include "core/events/payloads/Event.h"
#include "core/events/payloads/StatsEvent.h"
#include "core/events/values/ReferenceValue.h"
#include "engine/object/EngineObject.h"

#include <cstdint>
#include <memory>
#include <string>

// The feature types these payloads carry, by pointer only: the features that raise and read the
// payloads include their definitions.
class WeaponItemDefinition;
namespace Chests {
class Chest;
}
namespace Gameplay::Game {
class GameConfig;
}
namespace Rewards {
class RewardType;
}

// Economy, menu and analytics payloads of the bus.
namespace Events {

// Without a payload: a chest slot changed.
class ChestsChangedEvent : public Event {
    ENGINE_TYPE(ChestsChangedEvent, Event)
};

// One chest of a (multi-chest) opening.
class ChestOpenedEvent : public Event {
    ENGINE_TYPE(ChestOpenedEvent, Event)
public:
    explicit ChestOpenedEvent(std::shared_ptr<Chests::Chest> openedChest)
        : OpenedChest(std::move(openedChest)) {}

    std::shared_ptr<Chests::Chest> OpenedChest;
};

struct ChestOpenedStatFields {
    std::string ChestID;
};

class ChestOpenedStatEvent : public StatsEvent, public ChestOpenedStatFields {
    ENGINE_TYPE(ChestOpenedStatEvent, StatsEvent)
public:
    explicit ChestOpenedStatEvent(ChestOpenedStatFields fields, const CurrencyFigures& currencies = {})
        : StatsEvent(currencies), ChestOpenedStatFields(std::move(fields)) {}
};

struct ChestReceivedStatFields {
    int64_t GameID = 0;
    std::string ChestID;
    // The chest came from a reroll.
    bool Reroll = false;
};

class ChestReceivedStatEvent : public StatsEvent, public ChestReceivedStatFields {
    ENGINE_TYPE(ChestReceivedStatEvent, StatsEvent)
public:
    explicit ChestReceivedStatEvent(ChestReceivedStatFields fields, const CurrencyFigures& currencies = {})
        : StatsEvent(currencies), ChestReceivedStatFields(std::move(fields)) {}
};

struct CollectorTaskDoneFields {
    std::string RewardType;
    int32_t RewardCount = 0;
};

// A collection recipe's reward was claimed.
class CollectorTaskDoneEvent : public StatsEvent, public CollectorTaskDoneFields {
    ENGINE_TYPE(CollectorTaskDoneEvent, StatsEvent)
public:
    explicit CollectorTaskDoneEvent(CollectorTaskDoneFields fields, const CurrencyFigures& currencies = {})
        : StatsEvent(currencies), CollectorTaskDoneFields(std::move(fields)) {}
};

// Without a payload: the collection recipes refreshed or one was claimed.
class RecipesChangedEvent : public Event {
    ENGINE_TYPE(RecipesChangedEvent, Event)
};

// Never raised.
class CollectionChangedEvent : public Event {
    ENGINE_TYPE(CollectionChangedEvent, Event)
};

// A currency balance changed: which currency ("soft" or "hard"), by how much, and both balances
// after the change, so a listener needs to ask no service.
class CurrencyChangedEvent : public Event {
    ENGINE_TYPE(CurrencyChangedEvent, Event)
public:
    CurrencyChangedEvent(std::string currency, int32_t change, int32_t soft, int32_t hard)
        : Currency(std::move(currency)), Change(change), Soft(soft), Hard(hard) {}

    std::string Currency;
    int32_t Change;
    int32_t Soft;
    int32_t Hard;
};

struct PackageBoughtFields {
    std::string PackageName;
};

class PackageBoughtEvent : public StatsEvent, public PackageBoughtFields {
    ENGINE_TYPE(PackageBoughtEvent, StatsEvent)
public:
    explicit PackageBoughtEvent(PackageBoughtFields fields, const CurrencyFigures& currencies = {})
        : StatsEvent(currencies), PackageBoughtFields(std::move(fields)) {}
};

// Without a payload: trophies, the selected weapon or the selected arena changed.
class PlayerInfoChangedEvent : public Event {
    ENGINE_TYPE(PlayerInfoChangedEvent, Event)
};

// Without a payload: the opponent's card was set.
class OpponentInfoChangedEvent : public Event {
    ENGINE_TYPE(OpponentInfoChangedEvent, Event)
};

// A reward was claimed; raised with the Game lifetime, so the run keeps every claim.
class RewardClaimedEvent : public Event {
    ENGINE_TYPE(RewardClaimedEvent, Event)
public:
    RewardClaimedEvent(std::shared_ptr<Rewards::RewardType> rewardType, float amount)
        : RewardType(std::move(rewardType)), Amount(amount) {}

    std::shared_ptr<Rewards::RewardType> RewardType;
    float Amount;
};

// Without a payload: weapon shards changed.
class WeaponShardChangedEvent : public Event {
    ENGINE_TYPE(WeaponShardChangedEvent, Event)
};

struct WeaponUpgradeFields {
    Engine::Ref<::WeaponItemDefinition> UpgradedWeapon;
};

class WeaponUpgradeEvent : public StatsEvent, public WeaponUpgradeFields {
    ENGINE_TYPE(WeaponUpgradeEvent, StatsEvent)
public:
    explicit WeaponUpgradeEvent(WeaponUpgradeFields fields, const CurrencyFigures& currencies = {})
        : StatsEvent(currencies), WeaponUpgradeFields(std::move(fields)) {}
};

struct RankingRewardStatFields {
    std::string RankingType;
    int32_t RankingPosition = 0;
    std::string RewardType;
    int32_t RewardCount = 0;
};

class RankingRewardStatEvent : public StatsEvent, public RankingRewardStatFields {
    ENGINE_TYPE(RankingRewardStatEvent, StatsEvent)
public:
    explicit RankingRewardStatEvent(RankingRewardStatFields fields, const CurrencyFigures& currencies = {})
        : StatsEvent(currencies), RankingRewardStatFields(std::move(fields)) {}
};

// A room search started.
class StartMatchmakingEvent : public Event {
    ENGINE_TYPE(StartMatchmakingEvent, Event)
public:
    StartMatchmakingEvent(std::shared_ptr<Gameplay::Game::GameConfig> gameConfig,
                          std::shared_ptr<ReferenceValue> currentWeapon)
        : GameConfig(std::move(gameConfig)), CurrentWeapon(std::move(currentWeapon)) {}

    std::shared_ptr<Gameplay::Game::GameConfig> GameConfig;
    std::shared_ptr<ReferenceValue> CurrentWeapon;
};

// The room search was stopped.
class CancelMatchmakingEvent : public Event {
    ENGINE_TYPE(CancelMatchmakingEvent, Event)
public:
    CancelMatchmakingEvent(std::shared_ptr<Gameplay::Game::GameConfig> gameConfig,
                           std::shared_ptr<ReferenceValue> currentWeapon)
        : GameConfig(std::move(gameConfig)), CurrentWeapon(std::move(currentWeapon)) {}

    std::shared_ptr<Gameplay::Game::GameConfig> GameConfig;
    std::shared_ptr<ReferenceValue> CurrentWeapon;
};

} // namespace Events
