/*
 * Drives the toast queue frame by frame and checks what is on screen, when it changes and where it
 * is drawn. The fixture loads a canvas manager and a toast manager whose toaster is built from a
 * prefab. Watch then advances time in fixed frames and records each change of text, and
 * ExpectQueue compares the gaps between those changes with the expected ones. Changes are timed in
 * real time, so the paused game is measured in the same way. The last test has its own runtime and
 * a manager without a template.
 */
#include "ui/toasts/ToastManager.h"

#include "core/states/CanvasManager.h"
#include "engine/animation/Animator.h"
#include "engine/object/GameObject.h"
#include "engine/resources/Asset.h"
#include "engine/time/Time.h"
#include "engine/transform/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/core/support/ManagersScene.h"
#include "tests/support/TestRuntime.h"
#include "ui/toasts/Toast.h"
#include "ui/toasts/views/ToasterView.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Common::GameUI::Toast;
using Common::GameUI::ToastManager;

constexpr double Step = 0.01;

struct Change {
    std::string shown;
    double at;
};

class ToastManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        CoreTesting::LoadManagers([&](Engine::GameObject* root) {
            canvases = CoreTesting::AddManager<Common::Managers::CanvasManager>(root);
            canvases->mainCanvas = Common::Managers::CanvasManager::CreateDefaultCanvas();
            toasts = CoreTesting::AddManager<ToastManager>(root);
            toasts->mainToasterTemplate =
                std::make_shared<Engine::Prefab>("Toaster", Common::GameUI::BuildToasterView);
        });
    }

    // What the toaster shows now: its text while it is on, "" while it is off.
    std::string Shown() {
        // Needs an existing toaster: without a template toasterInstance() is null, as the last
        // test expects, so that test cannot use this helper.
        Toast* toaster = toasts->toasterInstance();
        return toaster->gameObject()->activeInHierarchy()
                   ? toaster->GetComponentInChildren<Engine::Text>()->text
                   : std::string();
    }
    // Every change of what is shown, with the real time it happened, over `seconds`.
    std::vector<Change> Watch(double seconds) {
        // The first entry is the state before any frame has run, so the list is never empty and
        // back() below is valid.
        std::vector<Change> changes{{Shown(), Engine::Time::realtimeSinceStartup()}};
        for (double t = 0; t < seconds; t += Step) {
            test.Frame(Step);
            // Only a difference in text counts. Two toasts with the same text, one right after the
            // other, would be recorded as one, so the texts within a test have to differ.
            if (Shown() != changes.back().shown) {
                changes.push_back({Shown(), Engine::Time::realtimeSinceStartup()});
            }
        }
        return changes;
    }

    Testing::TestRuntime test;
    Common::Managers::CanvasManager* canvases = nullptr;
    ToastManager* toasts = nullptr;
};

// Each toast stays for its own time; the next follows once the hide animation (0.18 s) is over.
// Each of the two real-time waits ends in the first frame at or after its time.
void ExpectQueue(const std::vector<Change>& changes, double start) {
    // Each number is the gap since the entry before it, so it belongs to the stay of the previous
    // toast: "second" comes 1.68 s after "first", "third" 2.68 s after that, and the toaster goes
    // off 1.18 s later. That makes 5.54 s in all.
    const std::vector<std::pair<std::string, double>> expected = {
        {"first", 0}, {"second", 1.5 + 0.18}, {"third", 2.5 + 0.18}, {"", 1 + 0.18}};
    ASSERT_EQ(changes.size(), expected.size());
    double previous = start;
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(changes[i].shown, expected[i].first);
        EXPECT_NEAR(changes[i].at - previous, expected[i].second, 2.5 * Step) << expected[i].first;
        // Measuring from the actual change keeps the lateness of one toast from adding to the
        // next.
        previous = changes[i].at;
    }
}

TEST_F(ToastManagerTest, ToastsAskedForTogetherFollowEachOtherForTheirOwnTimes) {
    const double start = Engine::Time::realtimeSinceStartup();
    toasts->ShowToast("first");
    toasts->ShowToast("second", 2.5f);
    toasts->ShowToast("third", 1);
    // Watch reads the toaster before its first frame, so "first" has to be up as soon as ShowToast
    // returns.
    ExpectQueue(Watch(6), start);
}

TEST_F(ToastManagerTest, AToastAskedForDuringTheHideAnimationFollowsIt) {
    const double start = Engine::Time::realtimeSinceStartup();
    toasts->ShowToast("first");
    std::vector<Change> changes = Watch(1.55); // "Hide" has been set, the panel is still on
    EXPECT_TRUE(toasts->toasterInstance()->showing());
    toasts->ShowToast("second", 2.5f);
    toasts->ShowToast("third", 1);
    std::vector<Change> rest = Watch(4.5);
    // The second watch starts with the state it found, still "first", which the list already ends
    // with, so that entry is skipped.
    changes.insert(changes.end(), rest.begin() + 1, rest.end());
    ExpectQueue(changes, start);
}

TEST_F(ToastManagerTest, APausedGameStillHidesItsToastsOnTime) {
    Engine::Time::SetTimeScale(0);
    const double start = Engine::Time::realtimeSinceStartup();
    toasts->ShowToast("paused");
    const std::vector<Change> changes = Watch(2);
    // Restored before the assertions, because a failed ASSERT_EQ leaves the test body at once.
    Engine::Time::SetTimeScale(1);
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_NEAR(changes[1].at - start, 1.5 + 0.18, 2.5 * Step);
}

TEST_F(ToastManagerTest, AToastIsCentredOnTheMainCanvasAboveEverythingAndAnimated) {
    Toast* toaster = toasts->toasterInstance();
    Engine::GameObject* canvas = canvases->canvas()->gameObject();
    toasts->ShowToast("one");
    test.Frames(200, Step);
    ASSERT_EQ(Shown(), "");
    // A screen opened later is drawn above the toaster, until the next toast lifts it again.
    Engine::GameObject* screen = Engine::CreateUIObject("Screen", canvas);
    // Moved off centre so that the position check below proves the second toast centres it again.
    toaster->transform().SetLocalPosition({300, -200, 0});
    toasts->ShowToast("two");
    test.Frames(30, Step);
    EXPECT_EQ(Shown(), "two");
    EXPECT_EQ(toaster->gameObject()->parent(), canvas);
    EXPECT_GT(toaster->gameObject()->GetSiblingIndex(), screen->GetSiblingIndex());
    EXPECT_EQ(toaster->transform().localPosition(), Engine::Vector3(0, 0, 0));
    EXPECT_FLOAT_EQ(toaster->GetComponent<Engine::CanvasGroup>()->alpha(), 1);
    EXPECT_EQ(toaster->GetComponent<Engine::Animator>()->GetCurrentAnimatorStateInfo().name, "Show");

    test.Frames(130, Step); // 1.6 s after "two" came up: hiding
    EXPECT_EQ(Shown(), "two");
    EXPECT_EQ(toaster->GetComponent<Engine::Animator>()->GetCurrentAnimatorStateInfo().name, "Hide");
    EXPECT_LT(toaster->GetComponent<Engine::CanvasGroup>()->alpha(), 1);
}

TEST_F(ToastManagerTest, HidingAtOnceDropsTheWaitingToastsAndLeavesTheNextOneItsTime) {
    toasts->ShowToast("first");
    toasts->ShowToast("dropped");
    test.Frames(50, Step);
    toasts->HideNotificationImmediately();
    EXPECT_EQ(Shown(), "");
    toasts->ShowToast("next", 2);
    // The first toast's timer ends at 1.5 s and must not hide "next", which stays 2 s.
    const std::vector<Change> changes = Watch(3);
    // Two entries also mean that "dropped" never came up after "next".
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[0].shown, "next");
    // "next" starts at 0.5 s, so a leftover timer of the first toast would end its stay after 1 s
    // instead of 2 s.
    EXPECT_NEAR(changes[1].at - changes[0].at, 2 + 0.18, 2.5 * Step);
}

TEST(ToastManagerWithoutTemplateTest, ShowsNothingAndRaisesNoError) {
    Testing::TestRuntime test;
    Testing::LogCapture log;
    ToastManager* toasts = nullptr;
    CoreTesting::LoadManagers(
        [&](Engine::GameObject* root) { toasts = CoreTesting::AddManager<ToastManager>(root); });
    toasts->ShowToast("nobody sees this");
    toasts->HideNotificationImmediately();
    // 2 s, longer than the default stay of 1.5 s and the hide animation together.
    test.Frames(200, Step);
    EXPECT_EQ(toasts->toasterInstance(), nullptr);
    EXPECT_TRUE(log.Texts(Engine::LogLevel::Error).empty());
    EXPECT_TRUE(log.Texts(Engine::LogLevel::Warning).empty());
}

} // namespace
