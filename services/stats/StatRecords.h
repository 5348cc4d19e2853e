/*
 * Defines the typed records that wait in the statistics queue until they are turned into JSON.
 * Each concrete kind sets its serversideId in its constructor, starts its own fields at zero,
 * false or empty, and lists them in a static FieldDescription. StatKind supplies the virtual
 * ToJSON that reads this list through the concrete type, so code holding a plain Stat pointer
 * still writes the whole record. Kinds that differ just by id share a template, and economy kinds
 * take KovelStat as their base. A new field needs both a member and an entry in the list.
 */
#pragma once

#include "services/stats/StatsManager.h"
#include "utilities/json/JSONHelper.h"

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

// The kinds of analytics record the game server knows, one struct per "serversideId". A kind
// lists its own fields in its FieldDescription and appends its base's, so that its JSON form
// names its own fields first and ends with serversideId. A text field left as std::nullopt is
// written as null.
namespace Common::Managers::StatRecords {

using Common::Utils::Field;
using Stat = StatsManager::Stat;

// Writes the record with its own type's field list.
template <class Self, class Base = Stat> struct StatKind : Base {
    std::string ToJSON() const override {
        // FieldDescription is static and cannot be overridden, so the record has to be passed as
        // its concrete type for its own list to be found. The cast is valid because each kind
        // derives from StatKind of itself; naming another kind as Self would compile and then read
        // the wrong object. Base decides whether the currency fields come along.
        return Common::Utils::JSONHelper::ToJSON(static_cast<const Self&>(*this), 0, false);
    }
};

// Base of the economy records: the soft-currency balance and its change, then the hard
// currency's, as the statistics payload carried them.
struct KovelStat : Stat {
    // These four are copied together from the event payload, before the kind's own fields are
    // filled. Without that copy they go out as 0, which cannot be told from a real balance of 0.
    int32_t silver = 0;
    int32_t silverDelta = 0;
    int32_t gold = 0;
    int32_t goldDelta = 0;
    static auto FieldDescription() {
        // The member pointers name KovelStat but also work on every record derived from it, so a
        // derived kind can append this list unchanged.
        return std::tuple_cat(
            std::tuple{Field("silver", &KovelStat::silver), Field("silverDelta", &KovelStat::silverDelta),
                       Field("gold", &KovelStat::gold), Field("goldDelta", &KovelStat::goldDelta)},
            Stat::FieldDescription());
    }
};

// Kinds without fields of their own.
template <const char* Id> struct PlainStat : StatKind<PlainStat<Id>> {
    // The base class depends on the template argument, so the inherited member is found just
    // through this->.
    PlainStat() { this->serversideId = Id; }
};
// A string literal cannot be a template argument, but a named array with linkage can. Being
// inline, each array is one object in the whole program, so PlainStat<shownAd> is the same type
// wherever this header is included. A new plain kind takes one array and one alias.
inline constexpr char clickedSeeOtherGames[] = "clickedSeeOtherGames";
inline constexpr char shownAd[] = "shownAd";
inline constexpr char rewardedAdShown[] = "rewardedAdShown";
inline constexpr char clickedRemoveAds[] = "clickedRemoveAds";
inline constexpr char notificationsAccepted[] = "notificationsAccepted";
inline constexpr char crosspromoShown[] = "crosspromoShown";
inline constexpr char crosspromoClicked[] = "crosspromoClicked";
inline constexpr char adsRemoved[] = "adsRemoved";
inline constexpr char ping[] = "ping";
using SeeOtherGamesClickedStat = PlainStat<clickedSeeOtherGames>;
using AdShownStat = PlainStat<shownAd>;
using RewardedAdShownStat = PlainStat<rewardedAdShown>;
using RemoveAdsClickedStat = PlainStat<clickedRemoveAds>;
using NotificationsAcceptedStat = PlainStat<notificationsAccepted>;
using CrosspromoShownStat = PlainStat<crosspromoShown>;
using CrosspromoClickedStat = PlainStat<crosspromoClicked>;
using AdsRemovedStat = PlainStat<adsRemoved>;
using PingStat = PlainStat<ping>;

// The member names and the JSON keys are written separately, the latter as text in the list.
// Renaming a member leaves the record as it was, while changing the text changes what the receiver
// sees.
struct WaterfallStepTriedStat : StatKind<WaterfallStepTriedStat> {
    WaterfallStepTriedStat() { serversideId = "waterfallStepTried"; }
    std::string stepid;
    int32_t stepnumber = 0;
    std::string steptype;
    static auto FieldDescription() {
        return std::tuple_cat(std::tuple{Field("stepid", &WaterfallStepTriedStat::stepid),
                                         Field("stepnumber", &WaterfallStepTriedStat::stepnumber),
                                         Field("steptype", &WaterfallStepTriedStat::steptype)},
                              Stat::FieldDescription());
    }
};

// "adReason": the reason's name in lower case (kovel_lose).
struct AdShownWithReasonStat : StatKind<AdShownWithReasonStat> {
    AdShownWithReasonStat() { serversideId = "shownAdWithReason"; }
    // Holds text rather than the enum, because the caller converts the reason with
    // AdReasonStatName before storing it.
    std::string adReason;
    static auto FieldDescription() {
        return std::tuple_cat(std::tuple{Field("adReason", &AdShownWithReasonStat::adReason)},
                              Stat::FieldDescription());
    }
};

// The kinds of one "stepid" field.
template <const char* Id> struct StepStat : StatKind<StepStat<Id>> {
    // The id is the sole difference between two instances of this template, so records of both
    // kinds have the same keys and are told apart by serversideId.
    StepStat() { this->serversideId = Id; }
    std::string stepid;
    static auto FieldDescription() {
        return std::tuple_cat(std::tuple{Field("stepid", &StepStat::stepid)}, Stat::FieldDescription());
    }
};
inline constexpr char shownAdSuccessFromCallback[] = "shownAdSuccessFromCallback";
inline constexpr char shownAdSuccessFromTime[] = "shownAdSuccessFromTime";
using AdShownSuccessBasedOnCallbacksStat = StepStat<shownAdSuccessFromCallback>;
using AdShownSuccessBasedOnTimeStat = StepStat<shownAdSuccessFromTime>;

struct ErrorsOccurredStat : StatKind<ErrorsOccurredStat> {
    // The id's spelling differs from the struct's name, and the id is what goes into the record.
    // Renaming the struct does not touch it.
    ErrorsOccurredStat() { serversideId = "errorsOccured"; }
    int32_t count = 0;
    static auto FieldDescription() {
        return std::tuple_cat(std::tuple{Field("count", &ErrorsOccurredStat::count)},
                              Stat::FieldDescription());
    }
};

// The kinds of one "notificationtype" field.
template <const char* Id> struct NotificationStat : StatKind<NotificationStat<Id>> {
    // Works as StepStat does, with the key "notificationtype". The plain and the unique kind are
    // separate records, and queueing one does not queue the other.
    NotificationStat() { this->serversideId = Id; }
    std::string notificationtype;
    static auto FieldDescription() {
        return std::tuple_cat(std::tuple{Field("notificationtype", &NotificationStat::notificationtype)},
                              Stat::FieldDescription());
    }
};
inline constexpr char notificationOpened[] = "notificationOpened";
inline constexpr char notificationOpenedUnique[] = "notificationOpenedUnique";
using NotificationOpenedStat = NotificationStat<notificationOpened>;
using NotificationOpenedUniqueStat = NotificationStat<notificationOpenedUnique>;

// Uses the default Base, so it carries no silver or gold figures. The currency is named in
// currencyName instead, and currencyAmount and currencyDelta belong to that one currency.
struct ItemBoughtWithCurrencyStat : StatKind<ItemBoughtWithCurrencyStat> {
    ItemBoughtWithCurrencyStat() { serversideId = "itemBoughtWithCurrency"; }
    std::string itemid;
    int32_t count = 0;
    std::string currencyName;
    int32_t currencyAmount = 0;
    int32_t currencyDelta = 0;
    static auto FieldDescription() {
        using S = ItemBoughtWithCurrencyStat;
        // The order of this tuple is the order of the keys: itemid, count, currencyName,
        // currencyAmount, currencyDelta, then serversideId from the base list.
        return std::tuple_cat(std::tuple{Field("itemid", &S::itemid), Field("count", &S::count),
                                         Field("currencyName", &S::currencyName),
                                         Field("currencyAmount", &S::currencyAmount),
                                         Field("currencyDelta", &S::currencyDelta)},
                              Stat::FieldDescription());
    }
};

// Has the same three currency fields as ItemBoughtWithCurrencyStat, with source in place of the
// item and its count.
struct CurrencyReceivedStat : StatKind<CurrencyReceivedStat> {
    CurrencyReceivedStat() { serversideId = "currencyReceived"; }
    std::string currencyName;
    int32_t currencyAmount = 0;
    int32_t currencyDelta = 0;
    std::string source;
    static auto FieldDescription() {
        using S = CurrencyReceivedStat;
        return std::tuple_cat(
            std::tuple{Field("currencyName", &S::currencyName), Field("currencyAmount", &S::currencyAmount),
                       Field("currencyDelta", &S::currencyDelta), Field("source", &S::source)},
            Stat::FieldDescription());
    }
};

struct RankingClickedStat : StatKind<RankingClickedStat> {
    RankingClickedStat() { serversideId = "rankingClicked"; }
    // A plain string, so a name that was not filled in is written as empty text and not as null.
    std::string rankingName;
    static auto FieldDescription() {
        return std::tuple_cat(std::tuple{Field("rankingName", &RankingClickedStat::rankingName)},
                              Stat::FieldDescription());
    }
};

struct ChestOpenedStat : StatKind<ChestOpenedStat, KovelStat> {
    ChestOpenedStat() { serversideId = "chestOpenedKovel"; }
    std::string chestId;
    static auto FieldDescription() {
        // Appends the KovelStat list and not Stat's, which would leave the currency fields out.
        // The keys come out as chestId, silver, silverDelta, gold, goldDelta, serversideId.
        return std::tuple_cat(std::tuple{Field("chestId", &ChestOpenedStat::chestId)},
                              KovelStat::FieldDescription());
    }
};

struct StartGameStat : StatKind<StartGameStat, KovelStat> {
    StartGameStat() { serversideId = "startGame"; }
    // Both names are short forms, cut after the last dot of the identifier. They stay empty when
    // no name provider is installed.
    std::string arenaName;
    std::string weaponName;
    // Kept in 64 bits, unlike the counters beside it, to match the identifier in EndGameStat and
    // ChestReceivedStat.
    int64_t gameId = 0;
    int32_t cups = 0;
    int32_t cupsDelta = 0;
    static auto FieldDescription() {
        using S = StartGameStat;
        return std::tuple_cat(std::tuple{Field("arenaName", &S::arenaName),
                                         Field("weaponName", &S::weaponName), Field("gameId", &S::gameId),
                                         Field("cups", &S::cups), Field("cupsDelta", &S::cupsDelta)},
                              KovelStat::FieldDescription());
    }
};

// "result": 1 win, 0 tie, -1 loss.
struct EndGameStat : StatKind<EndGameStat, KovelStat> {
    EndGameStat() { serversideId = "endGame"; }
    std::string arenaName;
    std::string weaponName;
    int64_t gameId = 0;
    int32_t cups = 0;
    int32_t cupsDelta = 0;
    bool botGame = false;
    float score = 0;
    int32_t adsShown = 0;
    // The default 0 reads as a tie, so whoever builds the record has to set the result explicitly.
    int32_t result = 0;
    static auto FieldDescription() {
        using S = EndGameStat;
        // Repeats the five keys of StartGameStat in the same order and then adds four of its own.
        // With the currency fields and serversideId a record has 5 + 4 + 4 + 1 = 14 keys.
        return std::tuple_cat(std::tuple{Field("arenaName", &S::arenaName),
                                         Field("weaponName", &S::weaponName), Field("gameId", &S::gameId),
                                         Field("cups", &S::cups), Field("cupsDelta", &S::cupsDelta),
                                         Field("botGame", &S::botGame), Field("score", &S::score),
                                         Field("adsShown", &S::adsShown), Field("result", &S::result)},
                              KovelStat::FieldDescription());
    }
};

struct WeaponUpgradedStat : StatKind<WeaponUpgradedStat, KovelStat> {
    WeaponUpgradedStat() { serversideId = "weaponUpgraded"; }
    std::string weaponName;
    // Read together with weaponName from the installed name provider. Without one, the record goes
    // out with an empty name and level 0.
    int32_t level = 0;
    static auto FieldDescription() {
        return std::tuple_cat(std::tuple{Field("weaponName", &WeaponUpgradedStat::weaponName),
                                         Field("level", &WeaponUpgradedStat::level)},
                              KovelStat::FieldDescription());
    }
};

struct CollectorTaskStat : StatKind<CollectorTaskStat, KovelStat> {
    CollectorTaskStat() { serversideId = "collectorTask"; }
    std::string rewardType;
    // Filled from the payload's RewardCount; the record and the event use different names for the
    // same figure.
    int32_t rewardAmount = 0;
    static auto FieldDescription() {
        return std::tuple_cat(std::tuple{Field("rewardType", &CollectorTaskStat::rewardType),
                                         Field("rewardAmount", &CollectorTaskStat::rewardAmount)},
                              KovelStat::FieldDescription());
    }
};

// Joins the place reached in a ranking with the reward given for it. The reward pair has the same
// keys as in CollectorTaskStat, so serversideId tells which of the two a record is.
struct RankingRewardStat : StatKind<RankingRewardStat, KovelStat> {
    RankingRewardStat() { serversideId = "rankingReward"; }
    std::string rankingType;
    int32_t rankingPosition = 0;
    std::string rewardType;
    int32_t rewardAmount = 0;
    static auto FieldDescription() {
        using S = RankingRewardStat;
        return std::tuple_cat(
            std::tuple{Field("rankingType", &S::rankingType), Field("rankingPosition", &S::rankingPosition),
                       Field("rewardType", &S::rewardType), Field("rewardAmount", &S::rewardAmount)},
            KovelStat::FieldDescription());
    }
};

struct PackageBoughtStat : StatKind<PackageBoughtStat, KovelStat> {
    PackageBoughtStat() { serversideId = "packageBought"; }
    // Copied whole from the payload, without the cut after the last dot that arena and weapon
    // names get.
    std::string packageName;
    static auto FieldDescription() {
        return std::tuple_cat(std::tuple{Field("packageName", &PackageBoughtStat::packageName)},
                              KovelStat::FieldDescription());
    }
};

struct ChestReceivedStat : StatKind<ChestReceivedStat, KovelStat> {
    ChestReceivedStat() { serversideId = "chestReceived"; }
    // Ties the chest to a match; ChestOpenedStat has no such field and identifies just the chest.
    int64_t gameId = 0;
    std::string chestId;
    bool reroll = false;
    static auto FieldDescription() {
        using S = ChestReceivedStat;
        return std::tuple_cat(std::tuple{Field("gameId", &S::gameId), Field("chestId", &S::chestId),
                                         Field("reroll", &S::reroll)},
                              KovelStat::FieldDescription());
    }
};

} // namespace Common::Managers::StatRecords
