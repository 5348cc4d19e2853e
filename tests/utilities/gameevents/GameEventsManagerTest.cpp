/*
 * Registers listeners with the event manager, sends events through it and reads what the listeners
 * logged. The manager's listener list is static and therefore shared by the tests, while the
 * recorders it points to are local. Each test must remove its listeners before it ends, or a later
 * event would call into destroyed recorders.
 */
#include "utilities/gameevents/GameEventsManager.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace Common::Utils::GameEvents;

struct Scored : GameEvent {
    int points = 0;
};

// The digit in the log names the listener, so one string shows who was called and in which order.
struct Recorder {
    std::string log;
    void First(const GameEvent& ev) {
        // The cast is not checked at run time, so this listener may be given `Scored` events only.
        log += "1:" + std::to_string(static_cast<const Scored&>(ev).points) + " ";
    }
    void Second(const GameEvent&) { log += "2 "; }
    void Fail(const GameEvent&) { throw std::runtime_error("listener failed"); }
};

TEST(GameEventsManagerTest, ListenersHearEventsInOrderUntilRemoved) {
    GameEventsManager::Propagate(Scored{}); // nobody listens: nothing happens
    Recorder recorder;
    auto first = GameEventsManager::OnGameEvent::Bind(&recorder, &Recorder::First);
    auto second = GameEventsManager::OnGameEvent::Bind(&recorder, &Recorder::Second);
    GameEventsManager::AddListener(first);
    GameEventsManager::AddListener(second);
    Scored ev;
    ev.points = 5;
    GameEventsManager::Propagate(ev);
    EXPECT_EQ(recorder.log, "1:5 2 ");

    // A newly bound delegate removes the earlier one, so removal goes by object and method, not by
    // the delegate instance.
    GameEventsManager::RemoveListener(GameEventsManager::OnGameEvent::Bind(&recorder, &Recorder::First));
    recorder.log.clear();
    GameEventsManager::Propagate(ev);
    EXPECT_EQ(recorder.log, "2 ");
    GameEventsManager::RemoveListener(second);
    // Removing a listener that is no longer registered does nothing.
    GameEventsManager::RemoveListener(second);
    recorder.log.clear();
    GameEventsManager::Propagate(ev);
    EXPECT_EQ(recorder.log, "");
}

// The failing listener is added first, so the empty log proves that the second was not reached.
// Both are still registered after the exception and have to be removed.
TEST(GameEventsManagerTest, AFailingListenerStopsTheRestAndReachesTheCaller) {
    Recorder recorder;
    auto fail = GameEventsManager::OnGameEvent::Bind(&recorder, &Recorder::Fail);
    auto second = GameEventsManager::OnGameEvent::Bind(&recorder, &Recorder::Second);
    GameEventsManager::AddListener(fail);
    GameEventsManager::AddListener(second);
    EXPECT_THROW(GameEventsManager::Propagate(Scored{}), std::runtime_error);
    EXPECT_EQ(recorder.log, "");
    GameEventsManager::RemoveListener(fail);
    GameEventsManager::RemoveListener(second);
}

TEST(GameEventsManagerTest, RegistrationFromManyThreadsLosesNoListener) {
    constexpr int threads = 4;
    constexpr int perThread = 200;
    // Sized once and never resized, because the listeners keep pointers to its elements.
    std::vector<Recorder> recorders(threads * perThread);
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t) {
        // `t` is captured by value, as the loop changes it while the threads run. It gives each
        // thread its own range of recorders.
        workers.emplace_back([&recorders, t] {
            for (int i = 0; i < perThread; ++i) {
                GameEventsManager::AddListener(
                    GameEventsManager::OnGameEvent::Bind(&recorders[t * perThread + i], &Recorder::Second));
            }
        });
    }
    // All registrations must be finished before the event is sent, or a missing log entry would
    // prove nothing.
    for (auto& worker : workers) {
        worker.join();
    }
    GameEventsManager::Propagate(Scored{});
    for (auto& recorder : recorders) {
        EXPECT_EQ(recorder.log, "2 ");
    }
    workers.clear();
    for (int t = 0; t < threads; ++t) {
        workers.emplace_back([&recorders, t] {
            for (int i = 0; i < perThread; ++i) {
                GameEventsManager::RemoveListener(
                    GameEventsManager::OnGameEvent::Bind(&recorders[t * perThread + i], &Recorder::Second));
            }
        });
    }
    for (auto& worker : workers) {
        worker.join();
    }
    GameEventsManager::Propagate(Scored{});
    for (auto& recorder : recorders) {
        // Still one entry from the first event: each of the 800 listeners was removed, so the
        // second event added nothing.
        EXPECT_EQ(recorder.log, "2 ");
    }
}

} // namespace
