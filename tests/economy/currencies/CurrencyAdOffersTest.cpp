/*
 * Checks the offers that give currency for a watched ad: whether an offer is open, what it says,
 * what it pays and how long it makes the player wait. The callback for an ended ad pays out and
 * takes a unit from a stock, and the offer's text is then made from that stock and the cooldown
 * setting. Settings are therefore written before the calls that depend on them.
 */
#include "economy/currencies/CurrencyAdOffers.h"

#include "ads/watchads/WatchXAdsPopUpState.h"
#include "economy/stock/AutoRefreshingStock.h"
#include "tests/economy/support/EconomyScene.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

namespace {

using Gameplay::AutoRefreshingStock;
using Gameplay::CurrencyAdOffers;

class CurrencyAdOffersTest : public ::testing::Test {
protected:
    CurrencyAdOffersTest() {
        scene.Build(false);
        test.Frame();
    }

    Testing::TestRuntime test;
    EconomyTesting::EconomyScene scene;
};

TEST_F(CurrencyAdOffersTest, AWatchedAdPaysFiftyCoinsAndUsesUpAUnitAndAnEmptyStockSaysHowLongToWait) {
    // 3725 seconds are 3600 + 2 * 60 + 5, which the offer has to show as 01:02:05 once the stock
    // is empty.
    scene.Settings().SetInt("currency.soft.ad.cooldown", 3725);
    Gameplay::MoreCurrencyInfo info = CurrencyAdOffers::CoinsInfo(); // a new stock: 3 units
    EXPECT_TRUE(info.hasAd);
    EXPECT_EQ(info.textDescription, "Watch ad to get 50 coins");

    CurrencyAdOffers::OnCoinsAdWatched(false); // skipped: nothing paid, nothing used up
    EXPECT_EQ(scene.coins->GetCurrencyAmount(), 0);
    EXPECT_EQ(AutoRefreshingStock::GetStockCount("softForAd"), 3);
    for (int watched = 0; watched < 3; ++watched) {
        CurrencyAdOffers::OnCoinsAdWatched(true);
    }
    EXPECT_EQ(scene.coins->GetCurrencyAmount(), 150);
    info = CurrencyAdOffers::CoinsInfo();
    EXPECT_FALSE(info.hasAd);
    EXPECT_EQ(info.textDescription, "You need wait 01:02:05");
}

TEST_F(CurrencyAdOffersTest, WithoutACooldownTheCoinsOfferIsAlwaysOpen) {
    // Five ads are more than the three units of the stock, yet each one pays: 5 * 50 = 250.
    for (int watched = 0; watched < 5; ++watched) {
        ASSERT_TRUE(CurrencyAdOffers::CoinsInfo().hasAd);
        CurrencyAdOffers::OnCoinsAdWatched(true);
    }
    EXPECT_EQ(scene.coins->GetCurrencyAmount(), 250);
}

TEST_F(CurrencyAdOffersTest, OutsideTheMenuAShortageOfCoinsOpensTheAdOffer) {
    // The balance is 0 and the price 40, so the success callback must not run.
    scene.coins->TryToBuySomething(
        40, [] { FAIL(); }, nullptr, nullptr);
    test.Frame();
    EXPECT_TRUE(scene.machine->IsCurrentStateA<States::WatchXAdsPopUpState>());
}

TEST_F(CurrencyAdOffersTest, HardCurrencyForAnAdOnlyWhenSwitchedOnExactlyByOne) {
    // Any other number than 1, even a positive one, leaves the offer closed.
    scene.Settings().SetInt("free.hc.enabled", 2);
    EXPECT_FALSE(CurrencyAdOffers::CanGetHardCurrencyForAd());
    scene.Settings().SetInt("free.hc.enabled", 1);
    EXPECT_TRUE(CurrencyAdOffers::CanGetHardCurrencyForAd());
    CurrencyAdOffers::OnHardCurrencyAdWatched(true, true);
    EXPECT_EQ(scene.stones->GetCurrencyAmount(), 25);
    EXPECT_EQ(AutoRefreshingStock::GetStockCount("hardForAd"), 2);
    // A negative amount must not be taken from the player: the balance stays at 25 instead of
    // falling to 20, and a warning is logged.
    scene.Settings().SetInt("currency.hard.per.ad", -5);
    Testing::LogCapture log;
    CurrencyAdOffers::OnHardCurrencyAdWatched(true, false);
    EXPECT_EQ(scene.stones->GetCurrencyAmount(), 25);
    EXPECT_EQ(log.Texts(Engine::LogLevel::Warning).size(), 1u);
}

TEST(CurrencyAdOffersClockTest, TheWaitReadsHoursMinutesAndSeconds) {
    EXPECT_EQ(CurrencyAdOffers::Clock(3725), "01:02:05");
    // A started second counts as a whole one, so the clock does not read zero while there is still
    // time to wait; below zero it stays at zero.
    EXPECT_EQ(CurrencyAdOffers::Clock(0.2), "00:00:01");
    EXPECT_EQ(CurrencyAdOffers::Clock(-4), "00:00:00");
}

} // namespace
