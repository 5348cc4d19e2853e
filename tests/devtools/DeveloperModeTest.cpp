/*
 * Taps the left and right halves of the screen and calls the developer mode directly, then checks
 * when the tests suite opens over the first screen. The suite is a state of the state machine, so
 * its checks run a frame first to let a push take effect. The same set-up is used with and without
 * a developer build, as only a developer build may open the suite. Further tests read the text of
 * the warning strip from the items drawn in a frame, and check whether an object tied to the
 * development server survives.
 */
#include "core/connection/ConnectionInfoManager.h"
#include "devtools/developermode/CheckConnectionInfoLink.h"
#include "devtools/developermode/DeveloperModeBehaviour.h"
#include "devtools/developermode/DeveloperWarning.h"
#include "tests/core/support/BuildScene.h"
#include "tests/devtools/support/DevtoolsScene.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Engine;
using namespace DevtoolsTesting;
using Common::Behaviours::DeveloperModeBehaviour;
using Common::Behaviours::DeveloperWarning;
using Common::Managers::StateMachineManager;
using Common::Utils::TestsSuite::TestsSuiteState;

namespace {

class DeveloperModeTest : public ::testing::Test {
protected:
    // The default argument serves tests of a developer build, while a derived fixture can pass
    // false. The runtime is built from the configuration before the body starts the scene, and one
    // frame is run so that each test begins with the scene started.
    explicit DeveloperModeTest(bool developerBuild = true) : test(Config(developerBuild)) {
        machine = StartDevtools();
        test.Frame();
        developer = DeveloperModeBehaviour::get();
    }
    bool SuiteIsCurrent() const { return machine->IsCurrentStateA<TestsSuiteState>(); }
    // Every callback writes its name to the list, which shows both which ones ran and in what
    // order.
    void Add(const std::string& name) {
        developer->AddOnActivatedCallback(
            DeveloperModeBehaviour::OnDeveloperModeActivated::FromLambda([this, name] { calls.push_back(name); }));
    }

    Testing::TestRuntime test;
    StateMachineManager* machine = nullptr;
    DeveloperModeBehaviour* developer = nullptr;
    std::vector<std::string> calls;
};

TEST_F(DeveloperModeTest, TheWholeSequenceOpensTheSuiteOnceAndOnlyItTurnsNothingOn) {
    const auto& sequence = DeveloperModeBehaviour::leftRightTapCheatSequence;
    // Stops one tap short of the end. The index is that of the last entry matched, starting from
    // -1, so it equals i after tap i.
    for (int i = 0; i + 1 < DeveloperModeBehaviour::SequenceLength; ++i) {
        TapHalf(test, sequence[static_cast<size_t>(i)]);
        EXPECT_EQ(developer->currentCorrectSequenceIndex(), i);
    }
    EXPECT_FALSE(SuiteIsCurrent());
    TapHalf(test, sequence.back());
    test.Frame();
    EXPECT_TRUE(SuiteIsCurrent());
    // Completing the sequence sets the index back to the start, so it can be entered again.
    EXPECT_EQ(developer->currentCorrectSequenceIndex(), -1);
    EXPECT_FALSE(developer->isDeveloper());

    // Again over the suite: no second suite is pushed, so one pop leaves it.
    TapSequence(test);
    test.Frame();
    // If the second run had pushed another suite, this pop would uncover the first one and the
    // check below would fail.
    machine->PopState();
    test.Frame();
    EXPECT_FALSE(SuiteIsCurrent());
}

TEST_F(DeveloperModeTest, AWrongTapRestartsAtTheFirstEntryWhenItMatchesItElseBeforeIt) {
    const auto& sequence = DeveloperModeBehaviour::leftRightTapCheatSequence;
    // The sequence ends on the side opposite its first entry: seventeen right taps and a wrong
    // last one restart at 0, as the wrong tap is the first entry.
    ASSERT_NE(sequence.back(), sequence.front());
    for (int i = 0; i + 1 < DeveloperModeBehaviour::SequenceLength; ++i) {
        TapHalf(test, sequence[static_cast<size_t>(i)]);
    }
    TapHalf(test, !sequence.back());
    EXPECT_EQ(developer->currentCorrectSequenceIndex(), 0);
    // Where the first entry's side is expected, a wrong tap is the other side: back to -1.
    size_t same = 1;
    // Finds the next entry after the first that lies on the same side.
    while (sequence[same] != sequence.front()) {
        ++same;
    }
    // The wrong tap above already counted as entry 0, so the taps go on from entry 1. If the
    // sequence began left, right, left, `same` would be 2, and only the right tap would be made
    // here.
    for (size_t i = 1; i < same; ++i) {
        TapHalf(test, sequence[i]);
    }
    // This tap matches neither the expected entry nor the first one, so nothing of it can be kept.
    TapHalf(test, !sequence[same]);
    EXPECT_EQ(developer->currentCorrectSequenceIndex(), -1);
    // The exact middle of the screen is the left half.
    Tap(test, {640, 300});
    // True stands for the right half. The tap in the middle counts as left, so it matches the
    // first entry only if that is false.
    EXPECT_EQ(developer->currentCorrectSequenceIndex(), sequence.front() ? -1 : 0);
    EXPECT_FALSE(SuiteIsCurrent());
    // Whatever the middle tap left matched, a full run still opens the suite.
    TapSequence(test);
    test.Frame();
    EXPECT_TRUE(SuiteIsCurrent());
}

TEST_F(DeveloperModeTest, TurningTheModeOnRunsEveryCallbackOnceInOrderEachTimeAndOpensTheSuite) {
    Add("first");
    Add("second");
    auto repeated = DeveloperModeBehaviour::OnDeveloperModeActivated::FromLambda([this] { calls.push_back("third"); });
    developer->AddOnActivatedCallback(repeated);
    // The same callback is added twice but must run once, so "third" is expected a single time.
    developer->AddOnActivatedCallback(repeated);
    // While the mode is off, adding a callback only stores it.
    EXPECT_TRUE(calls.empty());

    developer->DeveloperOn();
    EXPECT_TRUE(developer->isDeveloper());
    // The callbacks run inside DeveloperOn, so no frame is needed before this check. The suite
    // needs one.
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "third"}));
    test.Frame();
    EXPECT_TRUE(SuiteIsCurrent());

    // A callback added while the mode is on runs every callback at once.
    calls.clear();
    Add("late");
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "third", "late"}));
    calls.clear();
    // Turning on a mode that is already on runs all four callbacks again.
    developer->DeveloperOn();
    EXPECT_EQ(calls.size(), 4u);
}

TEST_F(DeveloperModeTest, ACallbackThatThrowsStopsTheRestAndTheSuiteButTheModeStaysOn) {
    Add("first");
    developer->AddOnActivatedCallback(DeveloperModeBehaviour::OnDeveloperModeActivated::FromLambda(
        [] { throw std::runtime_error("grant failed"); }));
    Add("after");
    // The exception reaches the caller. The mode was already on by then, but the later callback
    // and the opening of the suite are skipped.
    EXPECT_THROW(developer->DeveloperOn(), std::runtime_error);
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
    EXPECT_TRUE(developer->isDeveloper());
    // Gives a push the chance to take effect, so that the check below would notice one.
    test.Frame();
    EXPECT_FALSE(SuiteIsCurrent());
}

// The same scene and tests' helpers without a developer build. The developer behaviour still
// exists here, but must ignore its input.
class PlayerBuildTest : public DeveloperModeTest {
protected:
    PlayerBuildTest() : DeveloperModeTest(false) {}
};

TEST_F(PlayerBuildTest, TheSequenceIsNotFollowedAndTheModeCannotBeTurnedOn) {
    Add("grant");
    TapSequence(test);
    test.Frames(2);
    // A completed sequence also ends at -1, so this alone would not show that the taps were
    // ignored. The check that no suite opened does.
    EXPECT_EQ(developer->currentCorrectSequenceIndex(), -1);
    EXPECT_FALSE(SuiteIsCurrent());
    // Both direct calls are refused without an exception, and the stored callback does not run
    // either.
    developer->DeveloperOn();
    developer->ShowSuite();
    test.Frame();
    EXPECT_FALSE(developer->isDeveloper());
    EXPECT_FALSE(SuiteIsCurrent());
    EXPECT_TRUE(calls.empty());
}

TEST(DevelopmentBuildTest, TheSuiteOpensAtStartOverTheFirstScreenInADeveloperBuildOnly) {
    for (bool developerBuild : {true, false}) {
        // Built anew in each round, as the configuration is given when the runtime is made.
        Testing::TestRuntime test(Config(developerBuild, /*developmentBuild=*/true));
        StateMachineManager* machine = StartDevtools();
        test.Frames(2);
        EXPECT_EQ(machine->IsCurrentStateA<TestsSuiteState>(), developerBuild);
        // Holds in both rounds: the suite is pushed over the first screen and does not replace it.
        EXPECT_TRUE(machine->IsStateInStack(Engine::Type::Of<PlainScreen>()));
    }
}

// The strip's text in a frame after the set-up, none when it is not drawn.
std::optional<std::string> Strip(Testing::TestRuntime& test) {
    // Runs the frame itself, so the items looked at belong to the current state of the scene.
    test.Frame();
    for (const DevGui::Item& item : DevGui::LastFrameItems()) {
        if (item.kind == DevGui::Item::Kind::OverlayBox) {
            // The bottom tenth of a 1280 x 1024 screen.
            EXPECT_FLOAT_EQ(item.screenRect.y, 0);
            // A tenth of 1024 is 102.4, and a whole number of 102 is expected.
            EXPECT_FLOAT_EQ(item.screenRect.height, 102);
            EXPECT_FLOAT_EQ(item.screenRect.width, 1280);
            return item.text;
        }
    }
    return std::nullopt;
}

TEST(DeveloperWarningTest, TheStripNamesTheFirstReasonAndIsNotDrawnWithoutOne) {
    // One set-up and the reason expected from it, where no reason means that no strip is drawn.
    struct Case {
        bool developmentBuild;
        std::string server;
        bool developerMode;
        bool duplicated;
        std::optional<std::string> reason;
    };
    // In the last case the development build, the 'devs' server and the duplicated container all
    // apply, and the duplicate is the one named. The fourth case shows that the developer mode
    // gives the same text as a development build.
    const std::vector<Case> cases = {
        {false, "https://game.example.com/", false, false, std::nullopt},
        {true, "https://game.example.com/", false, false, "development build"},
        {false, "https://devs.example.com/", false, false, "build uses 'devs' server"},
        {false, "https://game.example.com/", true, false, "development build"},
        {true, "https://devs.example.com/", false, true, "more than one ManagersContainer (wrong!)"},
    };
    for (const Case& c : cases) {
        Testing::TestRuntime test(Config(true, c.developmentBuild, c.server));
        StartDevtools([](Engine::GameObject* managers) {
            Engine::GameObject::Create("Connection", managers)->AddComponent<Common::Managers::ConnectionInfoManager>();
        });
        test.Frames(2);
        if (c.developerMode) {
            DeveloperModeBehaviour::get()->DeveloperOn();
            DevtoolsTesting::Tap(test, {4, 4}); // the suite it opens does not hide the strip's reason
        }
        if (c.duplicated) {
            DeveloperWarning::get()->DuplicatedManagersContainer();
        }
        DeveloperWarning::get();
        const std::optional<std::string> strip = Strip(test);
        if (c.reason) {
            // An absent strip compares unequal to any text, so it fails the check without being
            // read.
            EXPECT_EQ(strip, "NON-PRODUCTION INSTANCE!\n(reason: " + *c.reason + ")") << c.server;
        } else {
            // The message is evaluated only when the check fails, which is when the strip holds a
            // text.
            EXPECT_FALSE(strip) << *strip;
        }
    }
}

TEST(CheckConnectionInfoLinkTest, KeepsItsObjectOnlyWithTheDevelopmentServer) {
    for (const std::string server : {"https://dev.example.com/", "https://game.example.com/"}) {
        Testing::TestRuntime test(Config(false, false, server));
        // The object may be destroyed during the test. The reference then answers null, where a
        // plain pointer would dangle.
        Engine::Ref<Engine::GameObject> link;
        CoreTesting::BuildScene([&] {
            Engine::GameObject* root = Engine::GameObject::Create("Managers");
            root->AddComponent<Common::Managers::ManagersContainer>();
            Engine::GameObject::Create("Connection", root)->AddComponent<Common::Managers::ConnectionInfoManager>();
        });
        // Created after the scene is loaded, so the connection info is already there when the link
        // looks at it.
        link = Engine::GameObject::Create("Link");
        link.Get()->AddComponent<Common::Behaviours::CheckConnectionInfoLink>();
        test.Frame();
        // Only the first address contains "dev.", so its object must remain and the other must be
        // gone after one frame.
        EXPECT_EQ(link.Get() != nullptr, server.find("dev.") != std::string::npos) << server;
    }
}

} // namespace
