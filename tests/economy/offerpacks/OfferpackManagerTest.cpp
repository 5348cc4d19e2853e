#include "economy/offerpacks/Offerpack.h"
#include "economy/offerpacks/OfferpackManager.h"
#include "economy/offerpacks/OfferpackUniversalState.h"
#include "engine/prefs/PreferenceStore.h"
#include "tests/core/support/ManagersScene.h"
#include "tests/support/TestRuntime.h"
#include "utilities/json/JsonReader.h"
#include "utilities/time/LocalTicks.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// Which offers are listed as the local clock runs: first listing, expiry, renewal after expiry and
// after obtaining, and the stored states.
namespace {

using Offers::Offerpack;
using Offers::OfferpackManager;

constexpr double Minute = 60;

std::shared_ptr<Offerpack> Offer(const std::string& name, double activeTime) {
    auto offer = std::make_shared<Offerpack>(name);
    offer->activeTime = activeTime;
    return offer;
}

class OfferpackManagerTest : public ::testing::Test {
protected:
    void Start(std::vector<std::shared_ptr<Offerpack>> offers) {
        CoreTesting::LoadManagers([&](Engine::GameObject* container) {
            manager = CoreTesting::AddManager<OfferpackManager>(container);
            manager->offerpacks = std::move(offers);
        });
    }
    std::vector<std::string> Listed() {
        std::vector<std::string> names;
        for (const auto& offer : manager->GetActiveOfferpacks()) {
            names.push_back(offer->GetName());
        }
        return names;
    }
    void Wait(double minutes) { test.clock().Advance(minutes * Minute); }

    Testing::TestRuntime test; // local time is UTC, from 2026-01-01 00:00:00
    OfferpackManager* manager = nullptr;
};

TEST_F(OfferpackManagerTest, AFirstListingActivatesEveryOfferWhichThenStaysForItsActiveTime) {
    Start({Offer("hour", 60), Offer("day", 1440)});
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey(OfferpackManager::PrefsKey)) << "nothing stored before the first listing";
    EXPECT_EQ(Listed(), (std::vector<std::string>{"hour", "day"}));
    const auto stored = Common::Utils::ParseJson(Engine::PlayerPrefs::GetString(OfferpackManager::PrefsKey));
    ASSERT_EQ(stored["Offerpacks"].size(), 2u);
    EXPECT_EQ(stored["Offerpacks"][0]["WasActivated"], true);
    EXPECT_EQ(stored["Offerpacks"][0]["StartTime"], Common::Utils::LocalTicksNow());
    EXPECT_EQ(stored["Offerpacks"][0]["BoughtTime"], -1);
    EXPECT_EQ(stored["Offerpacks"][0]["WasBought"], false);

    Wait(59);
    EXPECT_EQ(Listed(), (std::vector<std::string>{"hour", "day"}));
    EXPECT_EQ(Offers::OfferpackUniversalStateConnector::RemainingText(manager->GetRemainingTime(*manager->offerpacks[0])),
              "0d:00h:01m:00s");
    EXPECT_EQ(Offers::OfferpackUniversalStateConnector::RemainingText(manager->GetRemainingTime(*manager->offerpacks[1])),
              "0d:23h:01m:00s");
    Wait(1);
    EXPECT_EQ(Listed(), std::vector<std::string>{"day"});
}

// An expired renewable offer is renewed by the first listing after its renewal time and listed
// from the next one, with its full active time again.
TEST_F(OfferpackManagerTest, AnExpiredRenewableOfferComesBackAfterItsRenewalTime) {
    auto offer = Offer("weekly", 60);
    offer->renewable = true;
    offer->renewableTime = 1440;
    Start({offer});
    EXPECT_EQ(Listed(), std::vector<std::string>{"weekly"});
    Wait(1439);
    EXPECT_TRUE(Listed().empty());
    Wait(1);
    EXPECT_TRUE(Listed().empty()) << "renewed by this listing, shown from the next";
    EXPECT_EQ(Listed(), std::vector<std::string>{"weekly"});
    EXPECT_EQ(Offers::OfferpackUniversalStateConnector::RemainingText(manager->GetRemainingTime(*offer)),
              "0d:01h:00m:00s");
}

// Obtained 10 minutes before this start (as the stored state says): not listed; one renewable after
// obtaining comes back 120 minutes after it was obtained, the other never.
TEST_F(OfferpackManagerTest, AnObtainedOfferIsNotListedUntilItsRenewalAfterObtaining) {
    const int64_t bought = Common::Utils::LocalTicksNow();
    Wait(10);
    const std::string state = R"({"WasActivated": true, "StartTime": )" + std::to_string(bought) +
                              R"(, "BoughtTime": )" + std::to_string(bought) + R"(, "WasBought": true})";
    Engine::PlayerPrefs::SetString(OfferpackManager::PrefsKey, R"({"Offerpacks": [)" + state + "," + state + "]}");
    auto again = Offer("again", 60);
    again->renewableAfterBought = true;
    again->renewableTime = 120;
    auto once = Offer("once", 60);
    once->renewable = true; // renewal after expiry does not bring back what was obtained
    once->renewableTime = 30;
    Start({again, once, Offer("added later", 100000)});
    EXPECT_EQ(Listed(), std::vector<std::string>{"added later"});
    Wait(109);
    EXPECT_EQ(Listed(), std::vector<std::string>{"added later"});
    Wait(1);
    Listed();
    EXPECT_EQ(Listed(), (std::vector<std::string>{"again", "added later"}));
    Wait(10000);
    Listed();
    EXPECT_EQ(Listed(), std::vector<std::string>{"added later"});
}

} // namespace
