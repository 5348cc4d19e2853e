/*
 * Pushes and pops a plain screen on a real state machine and records in one event list what its
 * start parameter makes it run. The helper adds its own entry between the push and the pop, which
 * separates actions run at start from those run at finish. The same screen object is reused for
 * each parameter, so the test also shows that nothing of an earlier parameter remains.
 */
#include "core/screens/DummyState.h"

#include "core/managers/ManagersContainer.h"
#include "core/screens/LoadLevelStartParameters.h"
#include "core/screens/views/DummyStateView.h"
#include "core/states/CanvasManager.h"
#include "core/states/StateMachineManager.h"
#include "engine/object/GameObject.h"
#include "engine/resources/Resources.h"
#include "tests/core/support/BuildScene.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

using Common::Managers::StateMachineManager;
using Common::Managers::States::StartParameter;
using States::DummyState;
using States::DummyStateStartParameter;

namespace {

class DummyStateTest : public ::testing::Test {
protected:
    // The view template is registered before the scene is built, and the machine is created before
    // the screen because the screen's object becomes its child.
    void SetUp() override {
        Engine::Resources::RegisterPrefab(DummyState::viewTemplate, States::BuildDummyStateView);
        CoreTesting::BuildScene([this] {
            Engine::GameObject* root = Engine::GameObject::Create("Managers");
            root->AddComponent<Common::Managers::ManagersContainer>();
            Engine::GameObject::Create("CanvasManager", root)
                ->AddComponent<Common::Managers::CanvasManager>();
            machine = Engine::GameObject::Create("States", root)->AddComponent<StateMachineManager>();
            dummy =
                Engine::GameObject::Create("DummyState", machine->gameObject())->AddComponent<DummyState>();
        });
        test.Frame();
    }
    // Pushes and pops the screen with that parameter.
    void PushAndPop(std::shared_ptr<StartParameter> parameter) {
        // A push is a request that the following frame carries out, so the current state is
        // checked only after that frame. The same holds for the pop below.
        machine->PushState<DummyState>(std::move(parameter));
        test.Frame();
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_EQ(machine->currentState(), dummy);
        ASSERT_NE(dummy->connector(), nullptr);
        events.push_back("started");
        machine->PopState();
        test.Frame();
        ASSERT_EQ(machine->currentState(), nullptr);
    }

    Testing::TestRuntime test;
    StateMachineManager* machine = nullptr;
    DummyState* dummy = nullptr;
    std::vector<std::string> events;
};

TEST_F(DummyStateTest, ItsParameterActionsRunAtStartAndFinishAndOtherParametersRunNothing) {
    auto both = std::make_shared<DummyStateStartParameter>();
    both->doOnStart = [this] { events.push_back("start"); };
    both->doOnFinish = [this] {
        // The view still exists while the finish action runs.
        events.push_back(dummy->connector() ? "finish with view" : "finish without view");
    };
    auto empty = std::make_shared<DummyStateStartParameter>();
    auto other = std::make_shared<States::LoadLevelOnlyStateStartParameter>();

    struct Case {
        std::shared_ptr<StartParameter> parameter;
        std::vector<std::string> events;
    };
    // The null parameter and the one of a foreign kind must behave like the one whose actions are
    // unset: the screen starts normally and the helper's own entry is the only event.
    for (const Case& c : {Case{both, {"start", "started", "finish with view"}}, Case{empty, {"started"}},
                          Case{nullptr, {"started"}}, Case{other, {"started"}}}) {
        SCOPED_TRACE(c.events.size());
        events.clear();
        PushAndPop(c.parameter);
        EXPECT_EQ(events, c.events);
        // The cast gives null for the last two cases, so the parameter stored by the round before
        // them has to be replaced by null and not kept.
        EXPECT_EQ(dummy->startParameter, std::dynamic_pointer_cast<DummyStateStartParameter>(c.parameter));
    }
}

} // namespace
