/*
 * Drives the event bus through complete raises: who is called and in what order, which raises are
 * kept as history, and what a change of active scene removes. Listeners append their names to one
 * journal, so a single comparison checks both the audience and the order. A raise carries lifetime
 * bits and a registration carries a mask; delivery needs a bit in common, while storage depends on
 * the raise alone. The bus belongs to the current runtime, so the fixture sets up its runtime
 * before it asks for the bus.
 */
#include "core/events/UniversalEventsMagistral.h"

#include "core/events/payloads/EconomyEvents.h"
#include "core/events/payloads/MatchEvents.h"
#include "core/events/payloads/MultiplayerEvents.h"
#include "engine/scenes/SceneManager.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

using UEM::EventCallback;
using UEM::EventContext;
using Bus = UEM::UniversalEventsMagistral;
using LifeTime = Bus::EventLifeTime;
using ListenerLife = Bus::ListenerLifeTime;

namespace {

// A bus listener that writes its name into a shared journal each time it is called.
struct Recorder {
    std::string name;
    std::vector<std::string>* journal;
    void On(const EventContext&) { journal->push_back(name); }
    // Binds the address of this Recorder, so call it on a named variable that outlives the raises.
    // Two bindings of the same object and method count as equal, which is what lets a test
    // unregister with a new one.
    EventCallback callback() { return EventCallback::Bind(this, &Recorder::On); }
};

class BusTest : public ::testing::Test {
protected:
    Recorder Make(const std::string& name) { return Recorder{name, &journal}; }
    static void ChangeActiveScene() {
        Engine::SceneManager::SetActiveScene(Engine::SceneManager::CreateScene("Arena"));
    }
    // Wraps the arguments in a fresh payload with no sender. The payload's pointer is not handed
    // back, so tests that depend on object identity call the bus directly.
    template <class T, class... Args> void Raise(LifeTime lifetime, Args&&... args) {
        bus.RaiseEvent<T>(std::make_shared<T>(std::forward<Args>(args)...), nullptr, lifetime);
    }

    Testing::TestRuntime test;
    // Must stay below the runtime: members are initialised in declaration order, and Instance
    // answers for the runtime that is current at that moment.
    Bus& bus = Bus::Instance();
    std::vector<std::string> journal;
};

// Uses no fixture, because BusTest's own bus member would have created the instance before the
// first Exist check.
TEST(BusInstance, IsMadeOncePerRuntime) {
    Testing::TestRuntime first;
    EXPECT_FALSE(Bus::Exist());
    Bus& bus = Bus::Instance();
    EXPECT_TRUE(Bus::Exist());
    EXPECT_EQ(&Bus::Instance(), &bus);
    // Leaves an entry in the first bus's game history, so the empty list under the second runtime
    // shows that a separate bus was made.
    bus.RaiseEvent<Events::GameOverEvent>(nullptr, nullptr, LifeTime::Game);
    {
        Testing::TestRuntime second;
        EXPECT_FALSE(Bus::Exist());
        EXPECT_TRUE(Bus::Instance().GetEventContexts().empty());
    }
}

TEST_F(BusTest, DeliversToTheOwnTypeThenEachBaseInRegistrationOrder) {
    Recorder root = Make("Object"), event = Make("Event"), multi1 = Make("MultiEvent#1"),
             multi2 = Make("MultiEvent#2"), search1 = Make("StartRoomSearch#1"),
             search2 = Make("StartRoomSearch#2"), ask = Make("MultiAsk");
    // Listeners are registered mostly from the base down, the reverse of the expected delivery, so
    // the order of types in the journal must come from the class chain and not from registration.
    // Registration order counts within one type, as with MultiEvent#1 and #2.
    bus.RegisterForEvent<Engine::Object>(root.callback(), LifeTime::All, ListenerLife::Game);
    bus.RegisterForEvent<Events::Event>(event.callback(), LifeTime::All, ListenerLife::Game);
    bus.RegisterForEvent<Events::MultiEvent>(multi1.callback(), LifeTime::All, ListenerLife::Game);
    bus.RegisterForEvent<Events::StartRoomSearchEvent>(search1.callback(), LifeTime::All, ListenerLife::Game);
    bus.RegisterForEvent<Events::MultiAsk>(ask.callback(), LifeTime::All, ListenerLife::Game);
    bus.RegisterForEvent<Events::MultiEvent>(multi2.callback(), LifeTime::All, ListenerLife::Game);
    // The form that takes a runtime type feeds the same list as the template form, so this
    // listener comes right after the first one.
    bus.RegisterForEvent(Engine::Type::Of<Events::StartRoomSearchEvent>(), search2.callback(), LifeTime::All,
                         ListenerLife::Game);

    Raise<Events::StartRoomSearchEvent>(LifeTime::OneTime, 2);
    EXPECT_EQ(journal, (std::vector<std::string>{"StartRoomSearch#1", "StartRoomSearch#2", "MultiEvent#1",
                                                 "MultiEvent#2", "Event", "Object"}));

    journal.clear();
    // Nothing listens to SendScoreAsk itself; delivery starts at its nearest base with a listener,
    // MultiAsk.
    Raise<Events::SendScoreAsk>(LifeTime::OneTime, 10.0f, true);
    EXPECT_EQ(journal,
              (std::vector<std::string>{"MultiAsk", "MultiEvent#1", "MultiEvent#2", "Event", "Object"}));
}

TEST_F(BusTest, AListenerRemovingItselfDuringARaiseStillLetsTheOthersHearIt) {
    struct SelfRemover {
        std::vector<std::string>* journal;
        void On(const EventContext&) {
            journal->push_back("remover");
            // Removes the entry that is being called at this moment. The listeners behind it must
            // not be skipped when the list shrinks.
            Bus::Instance().UnregisterForEvent<Events::GameEndedEvent>(
                EventCallback::Bind(this, &SelfRemover::On));
        }
    } remover{&journal};
    Recorder after = Make("after"), late = Make("late");
    struct Registrar {
        Recorder* late;
        void On(const EventContext&) {
            Bus::Instance().RegisterForEvent<Events::GameEndedEvent>(late->callback(), LifeTime::All,
                                                                     ListenerLife::Game);
        }
    } registrar{&late};
    bus.RegisterForEvent<Events::GameEndedEvent>(EventCallback::Bind(&remover, &SelfRemover::On),
                                                 LifeTime::All, ListenerLife::Game);
    bus.RegisterForEvent<Events::GameEndedEvent>(EventCallback::Bind(&registrar, &Registrar::On),
                                                 LifeTime::All, ListenerLife::Game);
    bus.RegisterForEvent<Events::GameEndedEvent>(after.callback(), LifeTime::All, ListenerLife::Game);

    Raise<Events::GameEndedEvent>(LifeTime::OneTime, Events::GameEndedFields{.won = true});
    // The registrar ran too and added "late", but a listener added during a raise has to wait for
    // the next one.
    EXPECT_EQ(journal, (std::vector<std::string>{"remover", "after"}));

    journal.clear();
    Raise<Events::GameEndedEvent>(LifeTime::OneTime, Events::GameEndedFields{.won = true});
    // The registrar runs again here and registers "late" a second time, yet it is heard once.
    EXPECT_EQ(journal, (std::vector<std::string>{"after", "late"}));
}

// One row of the lifetime table: the bits of the raise, the listener's mask, and the expected
// results. The two counts are kept apart from "heard", because an event nobody hears can still be
// stored.
struct LifetimeCase {
    uint32_t raised;
    uint32_t mask;
    bool heard;
    size_t storedBeforeSceneChange;
    size_t storedAfterSceneChange;
};

// Takes the parameter through the interface class, since BusTest already derives from Test and
// TestWithParam would bring in a second Test base.
class BusLifetimeTest : public BusTest, public ::testing::WithParamInterface<LifetimeCase> {};

TEST_P(BusLifetimeTest, MaskDecidesDeliveryAndLifetimeDecidesStorage) {
    const LifetimeCase& c = GetParam();
    Recorder listener = Make("listener");
    // Passes raw bits instead of enumerators, so that combined masks and zero can be tried.
    bus.RegisterForEvent<Events::GemCollectedEvent>(listener.callback(), c.mask,
                                                    static_cast<uint32_t>(ListenerLife::Game));
    bus.RaiseEvent<Events::GemCollectedEvent>(std::make_shared<Events::GemCollectedEvent>(nullptr), nullptr,
                                              c.raised);

    EXPECT_EQ(journal.size(), c.heard ? 1u : 0u);
    EXPECT_EQ(bus.GetStoredEventsAlloc<Events::GemCollectedEvent>().size(), c.storedBeforeSceneChange);
    ChangeActiveScene();
    EXPECT_EQ(bus.GetStoredEventsAlloc<Events::GemCollectedEvent>().size(), c.storedAfterSceneChange);
}

constexpr uint32_t ONE_TIME = 1, SCENE = 2, GAME = 4, ALL = 0xFFFFFFFFu;
// A listener hears a raise when raised & mask is not zero. SCENE | GAME is 6 and shares bits with
// ALL, so it is heard, and it is stored once, not twice, and outlives the scene. SCENE against
// ONE_TIME gives 2 & 1 = 0, so nobody hears it, but the scene history still grows by one.
INSTANTIATE_TEST_SUITE_P(Lifetimes, BusLifetimeTest,
                         ::testing::Values(LifetimeCase{ONE_TIME, ALL, true, 0, 0}, // delivered, kept nowhere
                                           LifetimeCase{SCENE, ALL, true, 1, 0},    // scene history
                                           LifetimeCase{GAME, ALL, true, 1, 1},     // game history
                                           LifetimeCase{SCENE | GAME, ALL, true, 1, 1}, // game history only
                                           LifetimeCase{ALL, ALL, true, 1, 1}, // every bit: game history
                                           LifetimeCase{0, ALL, false, 0, 0},  // reaches nobody
                                           LifetimeCase{SCENE, ONE_TIME, false, 1,
                                                        0},                     // mask misses the raise
                                           LifetimeCase{ALL, 0, false, 1, 1})); // empty mask hears nothing

TEST_F(BusTest, AnActiveSceneChangeDropsSceneListenersAndTheSceneHistory) {
    Recorder sceneListener = Make("scene"), gameListener = Make("game"), instanceListener = Make("instance");
    auto gem = std::make_shared<const Events::GemCollectedEvent>(nullptr);
    bus.RegisterForEvent<Events::GemCollectedEvent>(sceneListener.callback(), LifeTime::All,
                                                    ListenerLife::Scene);
    bus.RegisterForEvent<Events::GemCollectedEvent>(gameListener.callback(), LifeTime::All,
                                                    ListenerLife::Game);
    // Bound to this very gem object, so the raises below must pass the same pointer to reach it.
    bus.RegisterForEvent<Events::GemCollectedEvent>(instanceListener.callback(), gem, ListenerLife::Scene);
    bus.RaiseEvent<Events::GemCollectedEvent>(gem, nullptr, LifeTime::Scene);
    Raise<Events::RewardClaimedEvent>(LifeTime::Game, nullptr, 5.0f);
    EXPECT_EQ(journal, (std::vector<std::string>{"scene", "game", "instance"}));

    ChangeActiveScene();
    journal.clear();
    // The same gem is raised again, so the silence of the instance listener means it was dropped,
    // not that the object failed to match. OneTime keeps this raise out of the history counted
    // below.
    bus.RaiseEvent<Events::GemCollectedEvent>(gem, nullptr, LifeTime::OneTime);
    EXPECT_EQ(journal, (std::vector<std::string>{"game"}));
    EXPECT_TRUE(bus.GetStoredEventsAlloc<Events::GemCollectedEvent>().empty());
    ASSERT_EQ(bus.GetStoredEventsAlloc<Events::RewardClaimedEvent>().size(), 1u);
    // What remains is the reward raised with Game lifetime.
    EXPECT_EQ(bus.GetEventContexts().size(), 1u);
}

TEST_F(BusTest, ACallbackIsListedOncePerTypeAndUnregistersWithAFreshBinding) {
    Recorder listener = Make("listener");
    auto first = std::make_shared<const Events::GemCollectedEvent>(nullptr);
    auto second = std::make_shared<const Events::GemCollectedEvent>(nullptr);
    bus.RegisterForEvent<Events::GemCollectedEvent>(listener.callback(), LifeTime::OneTime,
                                                    ListenerLife::Game);
    bus.RegisterForEvent<Events::GemCollectedEvent>(listener.callback(), LifeTime::All, ListenerLife::Game);
    // The callback is already listed for this type, so the instance form is ignored too. Otherwise
    // the raise of "second" below would be heard.
    bus.RegisterForEvent<Events::GemCollectedEvent>(listener.callback(), second, ListenerLife::Game);

    bus.RaiseEvent<Events::GemCollectedEvent>(second, nullptr, LifeTime::Scene); // the first mask stays
    // Matches the first mask, 1 & 1, and accounts for the single journal entry; the Scene raise
    // before it gave 2 & 1 = 0.
    bus.RaiseEvent<Events::GemCollectedEvent>(first, nullptr, LifeTime::OneTime);
    EXPECT_EQ(journal.size(), 1u);

    bus.UnregisterForEvent<Events::GemCollectedEvent>(EventCallback::Bind(&listener, &Recorder::On));
    bus.RaiseEvent<Events::GemCollectedEvent>(first, nullptr, LifeTime::OneTime);
    EXPECT_EQ(journal.size(), 1u);
}

TEST_F(BusTest, AnInstanceListenerHearsOnlyItsObjectAndLeavesOnlyByTheInstanceForm) {
    Recorder bound = Make("bound");
    auto mine = std::make_shared<const Events::GemCollectedEvent>(nullptr);
    auto other = std::make_shared<const Events::GemCollectedEvent>(nullptr);
    bus.RegisterForEvent<Events::GemCollectedEvent>(bound.callback(), mine, ListenerLife::Game);

    bus.RaiseEvent<Events::GemCollectedEvent>(other, nullptr, LifeTime::OneTime);
    // A raise without a payload has no object to match, so an instance listener stays silent.
    bus.RaiseEvent<Events::GemCollectedEvent>(nullptr, nullptr, LifeTime::OneTime);
    bus.RaiseEvent<Events::GemCollectedEvent>(mine, nullptr, LifeTime::OneTime);
    EXPECT_EQ(journal.size(), 1u);

    // Neither call removes the listener: the first names no object and the second names the wrong
    // one. The next raise of "mine" therefore brings the count to 2.
    bus.UnregisterForEvent<Events::GemCollectedEvent>(bound.callback());
    bus.UnregisterForEvent<Events::GemCollectedEvent>(bound.callback(), other);
    bus.RaiseEvent<Events::GemCollectedEvent>(mine, nullptr, LifeTime::OneTime);
    EXPECT_EQ(journal.size(), 2u);

    bus.UnregisterForEvent<Events::GemCollectedEvent>(bound.callback(), mine);
    bus.RaiseEvent<Events::GemCollectedEvent>(mine, nullptr, LifeTime::OneTime);
    EXPECT_EQ(journal.size(), 2u);
}

TEST_F(BusTest, AThrowingListenerIsLoggedAndTheRaiseGoesOn) {
    struct Thrower {
        void On(const EventContext&) { throw std::runtime_error("gem table missing"); }
    } thrower;
    Recorder after = Make("after");
    bus.RegisterForEvent<Events::GemCollectedEvent>(EventCallback::Bind(&thrower, &Thrower::On),
                                                    LifeTime::All, ListenerLife::Game);
    // Listens on the base type, so its turn comes after the thrower's. Its entry in the journal
    // shows that the exception stopped neither the list nor the walk up to the bases.
    bus.RegisterForEvent<Events::Event>(after.callback(), LifeTime::All, ListenerLife::Game);
    Testing::LogCapture log;

    EXPECT_NO_THROW(Raise<Events::GemCollectedEvent>(LifeTime::Scene, nullptr));
    EXPECT_EQ(journal, (std::vector<std::string>{"after"}));
    EXPECT_EQ(bus.GetStoredEventsAlloc<Events::GemCollectedEvent>().size(), 1u);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "gem table missing"));
}

TEST_F(BusTest, QueriesReturnStoredPayloadsOfTheTypeAndItsSubtypes) {
    Raise<Events::StartRoomSearchEvent>(LifeTime::Game, 0);
    Raise<Events::StartRoomSearchEvent>(LifeTime::Scene, 1);
    Raise<Events::LeftRoomEvent>(LifeTime::Scene, true);
    Raise<Events::StartRoomSearchEvent>(LifeTime::Scene, 2);
    Raise<Events::StartRoomSearchEvent>(LifeTime::OneTime, 3);
    Raise<Events::ConnectedEvent>(LifeTime::OneTime);

    // First-stored type first; per type the scene entries, then the game entries.
    auto all = bus.GetStoredEventsAlloc<Events::MultiEvent>();
    // Indexes 1 and 2 come from the scene history and 0 from the game history, followed by the
    // LeftRoomEvent. Index 3 was raised as OneTime and is not stored.
    ASSERT_EQ(all.size(), 4u);
    EXPECT_EQ(dynamic_cast<const Events::StartRoomSearchEvent&>(*all[0]).ArenaIndex, 1);
    EXPECT_EQ(dynamic_cast<const Events::StartRoomSearchEvent&>(*all[1]).ArenaIndex, 2);
    EXPECT_EQ(dynamic_cast<const Events::StartRoomSearchEvent&>(*all[2]).ArenaIndex, 0);
    EXPECT_NE(dynamic_cast<const Events::LeftRoomEvent*>(all[3].get()), nullptr);
    EXPECT_TRUE(bus.GetStoredEventsAlloc<Events::ConnectedEvent>().empty());

    // The size of the vector is the limit: three events match, but two slots take indexes 1 and 2,
    // and the return value counts the slots filled.
    std::vector<std::shared_ptr<const Events::StartRoomSearchEvent>> two(2);
    EXPECT_EQ(bus.GetStoredEvents<Events::StartRoomSearchEvent>(two), 2u);
    EXPECT_EQ(two[1]->ArenaIndex, 2);

    std::vector<std::shared_ptr<const Events::StartRoomSearchEvent>> room(5);
    auto even = [](const Events::StartRoomSearchEvent* e) { return e->ArenaIndex % 2 == 0; };
    // The filter sees 1, 2, 0 in that order and keeps 2 and 0. Slots past the returned count stay
    // null.
    EXPECT_EQ(bus.GetStoredEvents<Events::StartRoomSearchEvent>(room, even), 2u);
    EXPECT_EQ(room[0]->ArenaIndex, 2);
    EXPECT_EQ(room[1]->ArenaIndex, 0);
    EXPECT_EQ(room[2], nullptr);
}

TEST_F(BusTest, TranslateAnswersNullWithoutPayloadAndFailsOnAnotherType) {
    std::vector<EventContext> heard;
    struct Keeper {
        std::vector<EventContext>* heard;
        // Copies the context, so it can be examined after the raise has returned.
        void On(const EventContext& context) { heard->push_back(context); }
    } keeper{&heard};
    bus.RegisterForEvent<Events::Event>(EventCallback::Bind(&keeper, &Keeper::On), LifeTime::All,
                                        ListenerLife::Game);
    bus.RaiseEvent<Events::ConnectedEvent>(nullptr, nullptr, LifeTime::OneTime);
    Raise<Events::LeftRoomEvent>(LifeTime::Scene, false);

    ASSERT_EQ(heard.size(), 2u);
    // Without a payload there is nothing to cast, so the answer is null and not an exception; the
    // type is still known from the raise.
    EXPECT_EQ(heard[0].Translate<Events::ConnectedEvent>(), nullptr);
    EXPECT_EQ(heard[0].Type(), Engine::Type::Of<Events::ConnectedEvent>());
    EXPECT_EQ(&heard[1].Translate<Events::MultiEvent>()->GetType(),
              &Engine::Type::Of<Events::LeftRoomEvent>());
    // Both classes derive from MultiEvent but not from each other, so the cast to the base above
    // works and this one throws.
    EXPECT_THROW(heard[1].Translate<Events::StartRoomSearchEvent>(), std::bad_cast);
    EXPECT_EQ(heard[1].ToString(),
              "At 0 null send Events.LeftRoomEvent of type Events.LeftRoomEvent with Scene lifetime");
}

TEST_F(BusTest, ADelayedRaiseWaitsRealSecondsWithoutBlocking) {
    Recorder listener = Make("listener");
    bus.RegisterForEvent<Events::SendScoreAsk>(listener.callback(), LifeTime::All, ListenerLife::Game);
    bus.RaiseEventDelayed<Events::SendScoreAsk>(std::make_shared<Events::SendScoreAsk>(4.0f, false), nullptr,
                                                0.5f, LifeTime::Scene);
    // Nothing is delivered inside the call itself. After 0.4 s the 0.5 s delay is still running;
    // the next 0.2 s brings the total to 0.6 and passes it.
    EXPECT_TRUE(journal.empty());
    test.Run(0.4);
    EXPECT_TRUE(journal.empty());
    test.Run(0.2);
    EXPECT_EQ(journal.size(), 1u);
    // The lifetime given to the delayed call is applied when the raise happens, so the event is in
    // the scene history.
    EXPECT_EQ(bus.GetStoredEventsAlloc<Events::SendScoreAsk>().size(), 1u);
}

} // namespace
