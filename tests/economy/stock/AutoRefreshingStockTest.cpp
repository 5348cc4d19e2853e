/*
 * Checks a stock that refills with time, keyed by name and kept as text in the preferences.
 * Nothing ticks between calls here: the tests move the clock, and the next read works out how many
 * cooldowns have passed, adds that many units up to the maximum and stores the result. The time
 * stored with the count is the base for the next refill, so the tests compare the whole text and
 * not just the count.
 */
#include "economy/stock/AutoRefreshingStock.h"

#include "engine/prefs/PreferenceStore.h"
#include "tests/support/TestRuntime.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

using Gameplay::AutoRefreshingStock;
using Engine::PlayerPrefs;

constexpr float Hour = 3600;

class AutoRefreshingStockTest : public ::testing::Test {
protected:
    void Wait(double seconds) { test.clock().Advance(seconds); }
    // The stored text holds the maximum, the count, the cooldown in seconds and the time from
    // which the next refill is measured.
    std::string Stored(const std::string& key) { return PlayerPrefs::GetString(std::string("stock.") + key); }

    Testing::TestRuntime test; // local time is UTC, from 2026-01-01 00:00:00
};

TEST_F(AutoRefreshingStockTest, AStockRefillsOneUnitPerCooldownUpToItsMaximum) {
    // The first call creates the stock with 3 units of at most 5; later calls need only the key.
    EXPECT_EQ(AutoRefreshingStock::GetStockCount("ads", Hour, 5, 3), 3);
    EXPECT_EQ(Stored("ads"), "5;3;3600;1/1/2026 12:00:00 AM");

    // Two whole cooldowns add two units and fill the stock. The left-over half hour is dropped, so
    // the stored time is 2:30 and not 2:00.
    Wait(2.5 * Hour);
    EXPECT_EQ(AutoRefreshingStock::GetStockCount("ads"), 5);
    // Full: the clock restarts at the read.
    EXPECT_EQ(Stored("ads"), "5;5;3600;1/1/2026 2:30:00 AM");

    for (int i = 0; i < 4; ++i) {
        AutoRefreshingStock::DecrementStockCount("ads");
    }
    // From 5 units four were taken, and one whole cooldown makes it 2. The stored time moves by
    // one hour to 3:30 although it is now 4:00, which keeps the half hour.
    Wait(1.5 * Hour);
    EXPECT_EQ(AutoRefreshingStock::GetStockCount("ads"), 2);
    // Half a cooldown of progress is kept.
    EXPECT_EQ(Stored("ads"), "5;2;3600;1/1/2026 3:30:00 AM");
    // With units in hand the wait is zero, even though the next refill is still half an hour away.
    EXPECT_FLOAT_EQ(AutoRefreshingStock::GetNextItemCooldown("ads"), 0);
}

TEST_F(AutoRefreshingStockTest, TheNextUnitOfAnEmptyStockIsWhatIsLeftOfItsCooldown) {
    AutoRefreshingStock::GetStockCount("hard", Hour, 3, 0);
    Wait(600);
    // 3600 less the 600 seconds waited.
    EXPECT_FLOAT_EQ(AutoRefreshingStock::GetNextItemCooldown("hard"), 3000);
}

TEST_F(AutoRefreshingStockTest, CooldownsOfZeroRefillAtOnceAndNaNNever) {
    // A zero cooldown must fill even the largest maximum without dividing by zero or overflowing.
    AutoRefreshingStock::GetStockCount("instant", 0, std::numeric_limits<int32_t>::max(), 0);
    EXPECT_EQ(AutoRefreshingStock::GetStockCount("instant"), std::numeric_limits<int32_t>::max());
    AutoRefreshingStock::GetStockCount("stopped", std::numeric_limits<float>::quiet_NaN(), 5, 1);
    Wait(100 * Hour);
    EXPECT_EQ(AutoRefreshingStock::GetStockCount("stopped"), 1);
    EXPECT_EQ(Stored("stopped"), "5;1;NaN;1/1/2026 12:00:00 AM");
}

TEST_F(AutoRefreshingStockTest, ConsumingBelowZeroIsAllowedAndLogged) {
    AutoRefreshingStock::GetStockCount("ads", Hour, 5, 0);
    Testing::LogCapture log;
    AutoRefreshingStock::DecrementStockCount("ads");
    // The count is not held at zero, so a later refill first has to make up the missing unit.
    EXPECT_EQ(Stored("ads"), "5;-1;3600;1/1/2026 12:00:00 AM");
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "You reduced this item: ads under 0!!!"));
}

TEST_F(AutoRefreshingStockTest, AStockNotInMemoryIsAnError) {
    Testing::LogCapture log;
    // -1 sets a missing stock apart from an empty one.
    EXPECT_EQ(AutoRefreshingStock::GetStockCount("unknown"), -1);
    EXPECT_EQ(AutoRefreshingStock::GetStockItem("unknown"), nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error,
                             "Tried to get stock item unknown, but it wasn't avaible. Init it first"));
}

TEST_F(AutoRefreshingStockTest, AStoredStockKeepsItsOwnMaximumAndCooldown) {
    PlayerPrefs::SetString("stock.ads", "5;2;600;3/7/2026 5:04:09 PM");
    // The stored values win over the arguments. The stored time lies ahead of the test clock, and
    // no unit is added or taken for it.
    EXPECT_EQ(AutoRefreshingStock::GetStockCount("ads", Hour, 10, 3), 2);
    const AutoRefreshingStock::StockItem* item = AutoRefreshingStock::GetStockItem("ads");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->maxStock, 5);
    EXPECT_EQ(item->cooldown, 600);
    EXPECT_EQ(AutoRefreshingStock::ToString(*item), "5;2;600;3/7/2026 5:04:09 PM");
}

TEST_F(AutoRefreshingStockTest, TheStoredTextReadsBackToTheSecond) {
    struct Case {
        const char* text;
        bool readable;
    };
    // The refused texts lack the time, have a maximum that is no number, name a thirteenth month,
    // or give the hour without AM or PM. Fractional and NaN cooldowns are accepted.
    for (const Case& c : {Case{"5;2;600;12/18/2026 2:50:36 AM", true}, Case{"3;0;1.5;1/1/2026 12:00:00 PM", true},
                          Case{"3;0;NaN;2/28/2030 11:59:59 PM", true}, Case{"3;0;600", false},
                          Case{"x;0;600;1/1/2026 1:00:00 AM", false}, Case{"3;0;600;13/1/2026 1:00:00 AM", false},
                          Case{"3;0;600;1/1/2026 13:00:00", false}}) {
        const auto item = AutoRefreshingStock::FromString(c.text);
        // Stops at the first mismatch, and the text is written back only when there is an item to
        // read.
        ASSERT_EQ(item.has_value(), c.readable) << c.text;
        if (item) {
            EXPECT_EQ(AutoRefreshingStock::ToString(*item), c.text);
        }
    }
}

TEST_F(AutoRefreshingStockTest, AnUnreadableStoredStockStartsAnew) {
    PlayerPrefs::SetString("stock.ads", "garbage");
    Testing::LogCapture log;
    EXPECT_EQ(AutoRefreshingStock::GetStockCount("ads", Hour, 5, 3), 3);
    // The arguments of the call take the place of the garbage, in the store as well, at the cost
    // of one warning.
    EXPECT_EQ(Stored("ads"), "5;3;3600;1/1/2026 12:00:00 AM");
    EXPECT_EQ(log.Texts(Engine::LogLevel::Warning).size(), 1u);
}

} // namespace
