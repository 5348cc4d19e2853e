/*
 * Runs a state machine one frame at a time and compares the exact order of the hooks it calls on
 * its states. The recorded states append to one shared list, which the fixture clears before each
 * frame and answers afterwards. Push, pop and set requests wait in a queue until the machine's
 * pass in a frame, which applies them in order and then updates the top state. Actions placed in a
 * hook run inside that pass, so a test can look at the stack or queue more requests midway. An
 * exception in the pass does not reach the test but is read back from the captured log.
 */
#include "core/states/StateMachineManager.h"

#include "core/states/StartParameter.h"
#include "core/states/State.h"
#include "engine/object/GameObject.h"
#include "tests/core/support/StateMachineScene.h"
#include "tests/support/TestRuntime.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

using namespace Engine;
using Common::Managers::StateMachineManager;
using Common::Managers::States::StartParameter;
using Common::Managers::States::State;

namespace StateTests {

// Shared by all recorded states and by the actions of the tests, so that hooks and observations
// stand in one order. It outlives a test, so both fixtures clear it in SetUp.
std::vector<std::string> calls;

// Records every state hook as "<short type name>.<hook>" and runs the action set for it.
class Recorded : public State {
public:
    // Empty actions are skipped. A set action stays in place and runs at every call of its hook.
    std::function<void()> onStart, onUpdate, onFreeze, onUnfreeze, onFinish;
    // The pointer given to the last start, kept so that a test can check that the very same object
    // arrived.
    std::shared_ptr<StartParameter> received;

    void StartState(std::shared_ptr<StartParameter> startParameter) override {
        received = startParameter;
        Record("Start", onStart);
    }
    void UpdateState() override { Record("Update", onUpdate); }
    void FreezeState() override { Record("Freeze", onFreeze); }
    void UnfreezeState() override { Record("Unfreeze", onUnfreeze); }
    void FinishState() override { Record("Finish", onFinish); }
    void PrepareState() override { calls.push_back(Type::OfObject(*this).Name() + ".Prepare"); }

private:
    void Record(const char* hook, const std::function<void()>& action) {
        // The hook is recorded before its action runs: an action that throws still leaves its
        // entry, and what the action adds comes after it. The name is that of the object's actual
        // class, so a Menu records "Menu.Start" and not "Recorded.Start".
        calls.push_back(Type::OfObject(*this).Name() + "." + hook);
        if (action) {
            action();
        }
    }
};
// The machine finds states by type and refuses two of the same type, so each state needs a class
// of its own.
class Loading : public Recorded {};
class Menu : public Recorded {};
class Popup : public Recorded {};
// The main fixture never adds this one, so a request for it is a request for an unregistered
// state.
class Missing : public Recorded {};

// Another component whose per-frame update runs before the transition pass.
class Requester : public Component {
public:
    std::function<void()> onUpdate;

protected:
    void Update() override {
        if (onUpdate) {
            // The field is emptied before the action is called, so a request is made in one frame
            // only.
            std::exchange(onUpdate, nullptr)();
        }
    }
};

// Carries no data, as only its identity is compared.
class Parameter : public StartParameter {};

} // namespace StateTests

namespace {

using namespace StateTests;
using Calls = std::vector<std::string>;

template <class T> T* AddState(const std::string& name, GameObject* parent) {
    return GameObject::Create(name, parent)->AddComponent<T>();
}

// Answers the message of the first exception logged from the machine's pass, or an empty string if
// there is none. An error "<prefix>start failed" gives "start failed".
std::string PassFailure(const Testing::LogCapture& log) {
    const std::string prefix = "Exception in Common.Managers.StateMachineManager.LateUpdate: ";
    for (const std::string& text : log.Texts(LogLevel::Error)) {
        // Searching backwards from position 0 can match only at the start of the text.
        if (text.rfind(prefix, 0) == 0) {
            return text.substr(prefix.size());
        }
    }
    return {};
}

class StateMachineManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        calls.clear();
        // The lambda runs while the scene is being built, so the states and the starting state are
        // in place before the objects get Awake.
        CoreTesting::BuildStateMachine([this](StateMachineManager* created) {
            machine = created;
            GameObject* states = machine->gameObject();
            loading = AddState<Loading>("Loading", states);
            menu = AddState<Menu>("Menu", states);
            // Lies below Menu and not beside it, so the tests also need states deeper in the tree
            // to be found.
            popup = AddState<Popup>("Popup", menu->gameObject());
            machine->startingState = loading;
            requester = GameObject::Create("Requester")->AddComponent<Requester>();
        });
    }
    // Runs one frame and answers the hooks it called.
    Calls Frame() {
        // Drops what was recorded since the last frame. Requests already made are not lost, as the
        // machine holds them itself.
        calls.clear();
        test.Frame();
        return calls;
    }

    // Declared before the log capture, so the runtime is built first and destroyed last.
    Testing::TestRuntime test;
    Testing::LogCapture log;
    StateMachineManager* machine = nullptr;
    Loading* loading = nullptr;
    Menu* menu = nullptr;
    Popup* popup = nullptr;
    Requester* requester = nullptr;
};

TEST_F(StateMachineManagerTest, TheStartingStateTakesTheScreenAtTheEndOfTheFirstFrame) {
    EXPECT_EQ(machine->currentState(), nullptr);
    EXPECT_EQ(Frame(), (Calls{"Loading.Start", "Loading.Update"}));
    EXPECT_EQ(machine->currentState(), loading);
    EXPECT_EQ(Frame(), (Calls{"Loading.Update"}));
}

TEST_F(StateMachineManagerTest, OnePassFreezesStartsStacksFinishesAndUnfreezesInRequestOrder) {
    Frame();
    auto parameter = std::make_shared<Parameter>();
    menu->onStart = [&] {
        // Asked from inside StartState, where the new state is not on the stack yet.
        calls.push_back(machine->IsStateInStack(Type::Of<Menu>()) ? "stacked" : "not stacked");
    };
    // A finishing state is still the current one. It is gone by the time the state below is
    // unfrozen.
    menu->onFinish = [&] { calls.push_back(machine->currentState() == menu ? "current" : "not current"); };
    loading->onUnfreeze = [&] {
        calls.push_back(machine->IsStateInStack(Type::Of<Menu>()) ? "menu stacked" : "menu gone");
    };
    machine->PushState<Menu>();
    // Replaces the top: Menu is finished, Loading is unfrozen for a moment and frozen again, and
    // Popup starts with the parameter.
    machine->SetState<Popup>(parameter);
    // Menu comes and goes within one pass and so gets no update, as only the state on top at the
    // end has one.
    EXPECT_EQ(Frame(),
              (Calls{"Loading.Freeze", "Menu.Start", "not stacked", "Menu.Finish", "current",
                     "Loading.Unfreeze", "menu gone", "Loading.Freeze", "Popup.Start", "Popup.Update"}));
    EXPECT_EQ(popup->received, parameter);
    EXPECT_EQ(machine->currentState(), popup);
    EXPECT_TRUE(machine->IsStateInStack(Type::Of<Loading>()));
    EXPECT_FALSE(machine->IsStateInStack(Type::Of<Menu>()));
}

TEST_F(StateMachineManagerTest, TransitionsQueuedDuringThePassRunInItBeforeTheTopIsUpdated) {
    // Each start queues the next push, and the pass goes on until the queue is empty. Three states
    // are started in one frame, but only Popup is updated.
    loading->onStart = [&] { machine->PushState<Menu>(); };
    menu->onStart = [&] { machine->PushState(Type::Of<Popup>()); };
    EXPECT_EQ(Frame(), (Calls{"Loading.Start", "Loading.Freeze", "Menu.Start", "Menu.Freeze", "Popup.Start",
                              "Popup.Update"}));
}

TEST_F(StateMachineManagerTest, RequestsFromTheTopsUpdateWaitButOtherUpdatesApplyInTheSameFrame) {
    Frame();
    machine->PushState<Menu>();
    Frame();
    menu->onUpdate = [&] {
        menu->onUpdate = nullptr;
        machine->PopState();
    };
    // The top is updated after the queue was emptied, so a pop requested there has to wait for the
    // next frame.
    EXPECT_EQ(Frame(), (Calls{"Menu.Update"}));
    EXPECT_EQ(Frame(), (Calls{"Menu.Finish", "Loading.Unfreeze", "Loading.Update"}));

    requester->onUpdate = [&] { machine->PushState<Popup>(); };
    EXPECT_EQ(Frame(), (Calls{"Loading.Freeze", "Popup.Start", "Popup.Update"}));
}

TEST_F(StateMachineManagerTest, PopStatesUntilStopsAtTheTargetOrPopsEverythingAndWarns) {
    Frame();
    machine->PushState<Menu>();
    machine->PushState<Popup>();
    Frame();

    // Popup lies above the target and is finished. The target itself stays and is unfrozen.
    machine->PopStatesUntil<Menu>();
    EXPECT_EQ(Frame(), (Calls{"Popup.Finish", "Menu.Unfreeze", "Menu.Update"}));
    machine->PopStatesUntil<Recorded>(); // the current state already is one
    EXPECT_EQ(Frame(), (Calls{"Menu.Update"}));
    EXPECT_TRUE(log.Texts(LogLevel::Warning).empty());

    machine->PopStatesUntil<Missing>();
    // No state matches, so the stack is emptied. There is no update at the end, because no state
    // is left on top.
    EXPECT_EQ(Frame(), (Calls{"Menu.Finish", "Loading.Unfreeze", "Loading.Finish"}));
    EXPECT_EQ(log.Texts(LogLevel::Warning), Calls{"Popped, but couldn't get to StateTests.Missing!"});
    EXPECT_EQ(machine->currentState(), nullptr);
    machine->PopState(); // nothing to pop
    EXPECT_EQ(Frame(), Calls{});
}

TEST_F(StateMachineManagerTest, AFailedPushLeavesTheTopCurrentUnfrozenAndUpdatedFromTheNextFrame) {
    Frame();
    machine->PushState<Menu>();
    Frame();

    // The lookup fails before Menu is frozen, and the exception ends the pass with the push of
    // Popup still queued.
    machine->PushState<Missing>();
    machine->PushState<Popup>();
    EXPECT_EQ(Frame(), Calls{}); // the pass stopped at the failure, before the update
    EXPECT_EQ(PassFailure(log), "Requested use of nonexisting state: StateTests.Missing");
    EXPECT_EQ(machine->currentState(), menu);
    // The rest of the queue runs in the next pass, over a consistent stack.
    EXPECT_EQ(Frame(), (Calls{"Menu.Freeze", "Popup.Start", "Popup.Update"}));
    machine->PopState();
    EXPECT_EQ(Frame(), (Calls{"Popup.Finish", "Menu.Unfreeze", "Menu.Update"}));

    // The overload taking a type fails in the same way. Nothing else is queued this time, so the
    // next frame only updates Menu.
    machine->PushState(Type::Of<Missing>());
    EXPECT_EQ(Frame(), Calls{});
    EXPECT_EQ(Frame(), Calls{"Menu.Update"});
    machine->PopState();
    EXPECT_EQ(Frame(), (Calls{"Menu.Finish", "Loading.Unfreeze", "Loading.Update"}));
}

TEST_F(StateMachineManagerTest, AStateWhoseStartFailedIsStillOnTheStack) {
    Frame();
    menu->onStart = [] { throw std::runtime_error("start failed"); };
    machine->PushState<Menu>();
    // The exception also skips the update at the end of the pass, so there is no "Menu.Update".
    EXPECT_EQ(Frame(), (Calls{"Loading.Freeze", "Menu.Start"}));
    EXPECT_EQ(PassFailure(log), "start failed");
    // Although a state is not on the stack during its start, it is put there even when the start
    // throws. A later pop therefore finishes it and unfreezes Loading as usual.
    EXPECT_EQ(machine->currentState(), menu);
    EXPECT_TRUE(machine->IsStateInStack(Type::Of<Menu>()));
    machine->PopState();
    EXPECT_EQ(Frame(), (Calls{"Menu.Finish", "Loading.Unfreeze", "Loading.Update"}));
}

TEST_F(StateMachineManagerTest, QueriesFollowTheRegisteredTypesAndTheStack) {
    // With an empty stack the answer is false and not an exception.
    EXPECT_FALSE(machine->IsCurrentStateA<Recorded>());
    Frame();
    EXPECT_TRUE(machine->IsCurrentStateA<Recorded>());
    EXPECT_TRUE(machine->IsCurrentStateA<Loading>());
    EXPECT_FALSE(machine->IsCurrentStateA<Menu>());

    // Only subclasses of Recorded are registered: the first of them answers.
    EXPECT_TRUE(machine->ContainsState<Recorded>());
    // Loading was added first, so it is the first registered type that fits Recorded.
    EXPECT_EQ(machine->GetStateInstance<Recorded>(), loading);
    EXPECT_EQ(machine->GetStateInstance<Popup>(), popup);
    EXPECT_FALSE(machine->ContainsState<Missing>());
    // Asking about an unregistered type is allowed here, while asking for its instance throws.
    EXPECT_FALSE(machine->IsStateInStack(Type::Of<Missing>()));
    try {
        machine->GetStateInstance<Missing>();
        ADD_FAILURE() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Requested use of nonexisting state: StateTests.Missing");
    }
}

TEST_F(StateMachineManagerTest, ResetFinishesTheCurrentStateAndForgetsStackAndQueue) {
    Frame();
    machine->PushState<Menu>();
    Frame();
    // Still queued when the machine is reset, and must not start afterwards.
    machine->PushState<Popup>();
    calls.clear();
    // Acts at once, without waiting for a frame. Only the current state is finished: Loading,
    // frozen below it, leaves the stack without a hook.
    machine->Reset();
    EXPECT_EQ(calls, Calls{"Menu.Finish"});
    EXPECT_EQ(machine->currentState(), nullptr);
    EXPECT_FALSE(machine->IsStateInStack(Type::Of<Loading>()));
    // The finished state is neither updated nor frozen any more.
    EXPECT_EQ(Frame(), Calls{});
    // The machine stays usable. The stack is empty, so nothing is frozen before Popup starts.
    machine->PushState<Popup>();
    EXPECT_EQ(Frame(), (Calls{"Popup.Start", "Popup.Update"}));
}

// Builds no scene itself, because these tests check what happens while differently filled scenes
// load.
class StateRegistrationTest : public ::testing::Test {
protected:
    void SetUp() override { calls.clear(); }
    Testing::TestRuntime test;
    Testing::LogCapture log;
};

TEST_F(StateRegistrationTest, ActiveStatesAreRegisteredDepthFirstAndPreparedOnRequest) {
    StateMachineManager* machine = CoreTesting::BuildStateMachine([](StateMachineManager* created) {
        created->prepareStates = true;
        GameObject* states = created->gameObject();
        Menu* menu = AddState<Menu>("Menu", states);
        AddState<Popup>("Popup", menu->gameObject());
        AddState<Loading>("Loading", states);
        // States on inactive objects are not registered, and so are not prepared either.
        AddState<Missing>("Inactive", states)->gameObject()->SetActive(false);
    });
    // Popup comes before Loading because the children of Menu are visited before its next sibling.
    EXPECT_EQ(calls, (Calls{"Menu.Prepare", "Popup.Prepare", "Loading.Prepare"}));
    EXPECT_FALSE(machine->ContainsState<Missing>());
    EXPECT_EQ(machine->GetStateInstance<Recorded>(), machine->GetStateInstance<Menu>());
    test.Frame();
    EXPECT_EQ(machine->currentState(), nullptr); // no starting state
}

// Different object names do not help, as the type is the key. The exception ends up in the log, so
// loading the scene does not throw in the test.
TEST_F(StateRegistrationTest, ADuplicateStateTypeStopsTheStart) {
    CoreTesting::BuildStateMachine([](StateMachineManager* machine) {
        AddState<Menu>("Menu", machine->gameObject());
        AddState<Menu>("Again", machine->gameObject());
    });
    EXPECT_EQ(
        log.Texts(LogLevel::Error),
        Calls{
            "Exception in Common.Managers.ManagersContainer.Awake: Duplicated state of type StateTests.Menu "
            "was found inside the state manager hierarchy!"});
}

} // namespace
