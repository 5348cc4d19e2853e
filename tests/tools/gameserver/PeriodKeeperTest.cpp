/*
 * Runs a PeriodKeeper at a one-millisecond interval with a callback that throws on its first call,
 * and waits on a promise for the third call instead of sleeping for a guessed time.
 */
#include "tools/gameserver/PeriodKeeper.h"

#include <atomic>
#include <chrono>
#include <future>
#include <gtest/gtest.h>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Tools::GameServer::PeriodKeeper;

// The keeper rolls on its own thread, again and again, and a failed roll is logged and does not
// end it; destroying it stops the rolls.
TEST(PeriodKeeperTest, RollsOnItsOwnThreadEveryIntervalAndGoesOnAfterAFailure) {
    std::mutex mutex;
    std::vector<std::string> logged;
    std::atomic<int> calls = 0;
    std::promise<std::thread::id> third;
    {
        PeriodKeeper keeper(
            [&] {
                const int call = ++calls;
                if (call == 1) {
                    throw std::runtime_error("disk full");
                }
                // Only the third call may set the promise, since setting it twice throws.
                if (call == 3) {
                    third.set_value(std::this_thread::get_id());
                }
            },
            [&](const std::string& line) {
                std::lock_guard lock(mutex);
                logged.push_back(line);
            },
            std::chrono::milliseconds(1));
        auto rolled = third.get_future();
        ASSERT_EQ(rolled.wait_for(std::chrono::seconds(20)), std::future_status::ready);
        EXPECT_NE(rolled.get(), std::this_thread::get_id());
    }
    // The keeper was destroyed with the block above, while the counter, the mutex and the log it
    // refers to are still alive.
    const int afterStop = calls.load();
    EXPECT_GE(afterStop, 3);
    std::lock_guard lock(mutex);
    // One line in all: the rolls that succeed log nothing.
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("disk full"), std::string::npos) << logged[0];
}

} // namespace
