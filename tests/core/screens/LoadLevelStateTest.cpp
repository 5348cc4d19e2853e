/*
 * Drives the loading screen through its whole course in simulated time: it is pushed with a
 * parameter, waits, loads a scene or polls a custom condition, and then hands over to a target
 * state. The kind of parameter decides which of these steps take place. Load times, event entries
 * and the machine's current state are recorded along the way, and the tests check their order and
 * their distance from the start. Because time moves in fixed frames, the limits are given as the
 * screen's delay plus a few frames.
 */
#include "core/screens/LoadLevelState.h"

#include "core/managers/ManagersContainer.h"
#include "core/screens/DummyState.h"
#include "core/screens/LoadLevelStartParameters.h"
#include "core/screens/views/DummyStateView.h"
#include "core/screens/views/LoadLevelStateView.h"
#include "core/states/CanvasManager.h"
#include "core/states/StateMachineManager.h"
#include "engine/object/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/scenes/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/core/support/BuildScene.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using Common::Managers::StateMachineManager;
using Common::Managers::States::StartParameter;
using Engine::Time;

namespace LoadLevelTests {

// A second empty screen, for pushes made from a loaded action.
class Overlay : public States::DummyState {};

} // namespace LoadLevelTests

namespace {

using LoadLevelTests::Overlay;
using States::DummyState;
using States::DummyStateStartParameter;
using States::LoadLevelState;

// Real seconds per simulated frame; the upper limits in the tests are multiples of it.
constexpr double frame = 0.1;

class LoadLevelStateTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Resources::RegisterPrefab(DummyState::viewTemplate, States::BuildDummyStateView);
        Engine::Resources::RegisterPrefab(LoadLevelState::viewTemplate, States::BuildLoadLevelStateView);
        // The builder runs when the scene is loaded, so the time it notes marks the load itself,
        // and an unset time means that no load happened.
        Engine::SceneManager::RegisterScene("Arena", -1, [this](Engine::Scene&) {
            arenaLoadedAt = Time::realtimeSinceStartup();
            Engine::GameObject::Create("ArenaFloor");
        });
        CoreTesting::BuildScene([this] {
            Engine::GameObject* root = Engine::GameObject::Create("Managers");
            root->AddComponent<Common::Managers::ManagersContainer>();
            Engine::GameObject::Create("CanvasManager", root)
                ->AddComponent<Common::Managers::CanvasManager>();
            machine = Engine::GameObject::Create("States", root)->AddComponent<StateMachineManager>();
            loader = Engine::GameObject::Create("LoadLevelState", machine->gameObject())
                         ->AddComponent<LoadLevelState>();
            target =
                Engine::GameObject::Create("DummyState", machine->gameObject())->AddComponent<DummyState>();
            // Pushes name a state by its type, so the second empty screen needs a type of its own
            // to be told apart from the target.
            overlay = Engine::GameObject::Create("Overlay", machine->gameObject())->AddComponent<Overlay>();
        });
        test.Frame(frame);
    }

    // Pushes the loading screen and answers the real time of its start.
    double Push(std::shared_ptr<StartParameter> parameter) {
        // The frame carries out the push, and the clock is read after it. The result is thus the
        // time of the frame in which the screen started, from which the delays are measured.
        machine->PushState<LoadLevelState>(std::move(parameter));
        test.Frame(frame);
        return Time::realtimeSinceStartup();
    }
    // Steps frames until `state` is current (at most `seconds` of real time); answers when it was.
    std::optional<double> RunUntilCurrent(const Common::Managers::States::State* state, double seconds) {
        // The limit keeps a change that never comes from looping forever. A frame is run before
        // each check, so a state that is already current is still reported one frame later, and
        // the last frame may end slightly past the limit.
        const double end = Time::realtimeSinceStartup() + seconds;
        while (Time::realtimeSinceStartup() < end) {
            test.Frame(frame);
            if (machine->currentState() == state) {
                return Time::realtimeSinceStartup();
            }
        }
        return std::nullopt;
    }
    // A target parameter that records the target's start.
    std::shared_ptr<DummyStateStartParameter> Recording(const std::string& entry) {
        auto parameter = std::make_shared<DummyStateStartParameter>();
        // The entry is captured by value because the action runs long after this call has
        // returned.
        parameter->doOnStart = [this, entry] { events.push_back(entry); };
        return parameter;
    }

    // Members are built in order of declaration, so the runtime exists before the log capture and
    // is destroyed after it.
    Testing::TestRuntime test;
    Testing::LogCapture log;
    StateMachineManager* machine = nullptr;
    LoadLevelState* loader = nullptr;
    DummyState* target = nullptr;
    Overlay* overlay = nullptr;
    std::optional<double> arenaLoadedAt;
    std::vector<std::string> events;
};

TEST_F(LoadLevelStateTest, SceneKindsLoadTheSceneAdditivelyAfterTheWaitThenSetTheTarget) {
    auto withDefault = std::make_shared<States::LoadLevelDefaultStartParameter>();
    withDefault->sceneToLoadName = "Arena";
    withDefault->stateType = &Engine::Type::Of<DummyState>();
    auto withInit = std::make_shared<States::LoadLevelAndInitStateStartParameter>();
    withInit->sceneToLoadName = "Arena";
    withInit->stateType = &Engine::Type::Of<DummyState>();
    withInit->parameter = Recording("target");

    struct Case {
        std::shared_ptr<States::LoadLevelStateStartParameter> parameter;
        std::vector<std::string> targetEvents;
    };
    // The default kind carries no parameter for the target, so its start records nothing; the
    // other kind passes one on and the target records its entry.
    for (const Case& c : {Case{withDefault, {}}, Case{withInit, {"target"}}}) {
        SCOPED_TRACE(c.targetEvents.size());
        // Both rounds share the machine and the records. Without clearing the load time, the
        // second round could pass on the time noted in the first.
        machine->Reset();
        test.Frame(frame);
        arenaLoadedAt.reset();
        events.clear();
        // Comparing with the count before the push keeps the check independent of scenes that are
        // already loaded.
        const int scenesBefore = Engine::SceneManager::sceneCount();

        const double start = Push(c.parameter);
        EXPECT_EQ(machine->currentState(), loader);
        EXPECT_EQ(loader->parameter, c.parameter);
        EXPECT_EQ(loader->startParameter, c.parameter);
        const std::optional<double> current = RunUntilCurrent(target, 4);
        ASSERT_TRUE(arenaLoadedAt);
        ASSERT_TRUE(current);
        // The load may not come before the delay has passed, and with frames of 0.1 s it must come
        // less than 0.4 s after it.
        EXPECT_GT(*arenaLoadedAt, start + LoadLevelState::loadDelay);
        EXPECT_LT(*arenaLoadedAt, start + LoadLevelState::loadDelay + 4 * frame);
        EXPECT_GE(*current, *arenaLoadedAt);
        // The target takes the place of the loading screen instead of covering it, so the loader
        // is no longer on the stack.
        EXPECT_FALSE(machine->IsStateInStack(Engine::Type::Of<LoadLevelState>()));
        // One scene more than before means that Arena was added and did not replace what was
        // loaded.
        EXPECT_EQ(Engine::SceneManager::sceneCount(), scenesBefore + 1);
        EXPECT_EQ(events, c.targetEvents);
        EXPECT_EQ(target->startParameter != nullptr, !c.targetEvents.empty());
    }
}

TEST_F(LoadLevelStateTest, TheStateOnlyKindSetsTheTargetInTheFirstFrameAfterTheWaitWithoutLoading) {
    auto parameter = std::make_shared<States::LoadLevelOnlyStateStartParameter>();
    parameter->stateType = &Engine::Type::Of<DummyState>();
    const double start = Push(parameter);
    const std::optional<double> current = RunUntilCurrent(target, 4);
    ASSERT_TRUE(current);
    // The limits here are narrower than for a scene load: later than the delay, but by no more
    // than two frames, which is 0.2 s. The small extra margin absorbs the rounding of summed frame
    // times.
    EXPECT_GT(*current, start + LoadLevelState::loadDelay);
    // Requested in the frame after the wait, applied at the next transition pass.
    EXPECT_LE(*current, start + LoadLevelState::loadDelay + 2 * frame + 1e-6);
    EXPECT_FALSE(arenaLoadedAt);
}

TEST_F(LoadLevelStateTest, TheCallbackRunsAfterTheChangeIsRequestedAndBeforeItHappens) {
    auto parameter = std::make_shared<States::LoadLevelAndCallbackStartParameter>();
    parameter->sceneToLoadName = "Arena";
    parameter->stateType = &Engine::Type::Of<DummyState>();
    parameter->parameter = Recording("target");
    // At this point the change to the target is only requested, so the loader is still current.
    // The push made here queues behind that request.
    parameter->onLoadAction = [this] {
        events.push_back(machine->currentState() == loader ? "callback on loader" : "callback elsewhere");
        // Applied after the requested change, so it ends on top of the target.
        machine->PushState<Overlay>(Recording("overlay"));
    };
    Push(parameter);
    // The wait is for the overlay and not for the target, because the target may be covered before
    // a frame ends and then would never be seen as current.
    ASSERT_TRUE(RunUntilCurrent(overlay, 4));
    EXPECT_TRUE(arenaLoadedAt);
    EXPECT_EQ(events, (std::vector<std::string>{"callback on loader", "target", "overlay"}));
    // The overlay was pushed on top, so the target stays on the stack beneath it while the loader
    // has been replaced.
    EXPECT_TRUE(machine->IsStateInStack(Engine::Type::Of<DummyState>()));
    EXPECT_FALSE(machine->IsStateInStack(Engine::Type::Of<LoadLevelState>()));
}

TEST_F(LoadLevelStateTest, ACustomKindPollsFromTheFirstFrameAndRunsItsActionOnce) {
    for (bool withStartLoading : {false, true}) {
        SCOPED_TRACE(withStartLoading);
        machine->Reset();
        test.Frame(frame);
        int polls = 0;
        int actions = 0;
        std::optional<double> startedAt;
        bool ready = false;
        auto parameter = std::make_shared<States::LoadLevelCustomStartParameter>();
        // The lambdas refer to locals of this round. That works because polling stops before the
        // round ends, as the last checks confirm.
        parameter->isLoaded = [&] {
            ++polls;
            return ready;
        };
        parameter->onLoadAction = [&] { ++actions; };
        // In the first round startLoading stays unset, which shows that it is optional and that
        // polling works without it.
        if (withStartLoading) {
            parameter->startLoading = [&] { startedAt = Time::realtimeSinceStartup(); };
        }
        const double start = Push(parameter);
        // The condition is already asked in the frame that starts the screen, before the delay has
        // passed; the delay holds back only startLoading.
        EXPECT_EQ(polls, 1);
        // This stretch has to outlast the delay, or startLoading would not have been called yet.
        // The condition stays false throughout, so the action must not run.
        test.Run(3, frame);
        EXPECT_EQ(startedAt.has_value(), withStartLoading);
        if (startedAt) {
            EXPECT_GT(*startedAt, start + LoadLevelState::loadDelay);
            EXPECT_LT(*startedAt, start + LoadLevelState::loadDelay + 2 * frame);
        }
        EXPECT_EQ(actions, 0);
        ready = true;
        test.Frame(frame);
        // The count is taken after the frame that saw the condition turn true. Five more frames
        // must neither raise it nor run the action again.
        const int pollsWhenLoaded = polls;
        test.Frames(5, frame);
        EXPECT_EQ(actions, 1);
        EXPECT_EQ(polls, pollsWhenLoaded);
        // This kind does not change the state by itself, so the loader stays current after its
        // action has run.
        EXPECT_EQ(machine->currentState(), loader);
    }
}

TEST_F(LoadLevelStateTest, AStartWithoutALoadingParameterFailsAndLoadsNothing) {
    // The two wrong starts are no parameter at all and a parameter that exists but belongs to
    // another kind of state.
    for (std::shared_ptr<StartParameter> parameter :
         {std::shared_ptr<StartParameter>(), std::shared_ptr<StartParameter>(Recording("wrong"))}) {
        SCOPED_TRACE(parameter != nullptr);
        machine->Reset();
        test.Frame(frame);
        Push(parameter);
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "States.LoadLevelState needs a "
                                                          "States.LoadLevelStateStartParameter to start!"));
        // Running on past the start shows that the failed start leaves no delayed load or change
        // of state behind.
        test.Run(3, frame);
        EXPECT_FALSE(arenaLoadedAt);
        EXPECT_NE(machine->currentState(), target);
    }
}

TEST_F(LoadLevelStateTest, TheViewShowsTheTitlePictureHidesTheSubtitleAndReleasesThePictureWithTheView) {
    auto parameter = std::make_shared<States::LoadLevelOnlyStateStartParameter>();
    parameter->stateType = &Engine::Type::Of<DummyState>();
    Push(parameter);
    States::LoadLevelStateConnector* view = loader->connector();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->sprite);
    EXPECT_EQ(view->backgroundImage->sprite, view->sprite);
    EXPECT_EQ(view->backgroundImage->color, Engine::Color::white());
    // No subtitle text has been given yet, so its object stays inactive until Init supplies one.
    EXPECT_FALSE(view->subtitle->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(view->progressBar->fillAmount(), 0);

    view->UpdateLoadProgress(0.5f);
    EXPECT_FLOAT_EQ(view->progressBar->fillAmount(), 0.5f);
    // Init also starts the bar afresh, taking it from 0.5 back to 0.
    view->Init("Arena");
    EXPECT_TRUE(view->subtitle->gameObject()->activeSelf());
    EXPECT_EQ(view->subtitle->text, "Arena");
    EXPECT_FLOAT_EQ(view->progressBar->fillAmount(), 0);

    // A weak pointer observes the picture without keeping it alive, so it expires once the last
    // owner lets go. It must be taken now, because the view is gone after the change of state.
    std::weak_ptr<Engine::Sprite> picture = view->sprite;
    ASSERT_TRUE(RunUntilCurrent(target, 4));
    // The picture is checked one frame after the change, not in the frame of the change itself.
    test.Frame(frame);
    EXPECT_TRUE(picture.expired());
}

} // namespace
