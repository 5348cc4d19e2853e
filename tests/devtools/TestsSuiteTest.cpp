/*
 * Drives the tests suite through the interface it draws: opening and closing, the tab row, the
 * log, the model dump and the ad waterfall. The fixture starts a state machine with the suite as
 * one of its states and a settings model in the managers tree. Tests tap buttons by their label
 * and then look up the items of the last frame, so a change has to be drawn by a frame before it
 * can be checked. The filter splitting and the Tapjoy naming and masking are called directly,
 * without a runtime.
 */
#include "ads/waterfall/AdWaterfall.h"
#include "core/model/EngineSettingsModule.h"
#include "devtools/testssuite/LogsTestsTab.h"
#include "devtools/testssuite/ShowModelTestsTab.h"
#include "devtools/testssuite/TapjoyTestsTab.h"
#include "devtools/testssuite/WaterfallTestsTab.h"
#include "engine/log/Log.h"
#include "tests/devtools/support/DevtoolsScene.h"
#include "tests/support/ModuleModelManager.h"
#include "utilities/time/TimeScaleHelper.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

using namespace Engine;
using namespace DevtoolsTesting;
using Common::Behaviours::DeveloperModeBehaviour;
using Common::Managers::StateMachineManager;
using Common::Utils::TimeScaleHelper;
using namespace Common::Utils::TestsSuite;
namespace Gui = Engine::DevGui;

namespace {

using SuiteModel = Testing::ModuleModelManager<Common::Managers::EngineSettingsModule>;

class TestsSuiteTest : public ::testing::Test {
protected:
    // The model manager is added through the fill callback, so it joins the managers tree while
    // the state machine is being built. One frame then runs before a test begins.
    TestsSuiteTest() : test(Config(true)) {
        machine = StartDevtools([](GameObject* managers) {
            GameObject::Create("Model", managers)->AddComponent<SuiteModel>();
        });
        test.Frame();
    }
    // A failed ASSERT in this helper returns only from the helper, and the calling test goes on.
    void Open() {
        DeveloperModeBehaviour::get()->ShowSuite();
        test.Frames(3);
        ASSERT_TRUE(machine->IsCurrentStateA<TestsSuiteState>());
    }
    TestsSuiteState* suite() { return machine->GetStateInstance<TestsSuiteState>(); }
    bool Shows(Gui::Item::Kind kind, const std::string& text) { return Gui::FindItem(kind, text).has_value(); }
    // Returns the first label with that prefix, or an empty string when there is none, so callers
    // use empty() as "not found". It serves labels whose remaining text can't be known in advance.
    std::string LabelStartingWith(const std::string& start) {
        for (const Gui::Item& item : Gui::LastFrameItems()) {
            if (item.kind == Gui::Item::Kind::Label && item.text.rfind(start, 0) == 0) {
                return item.text;
            }
        }
        return {};
    }

    Testing::TestRuntime test;
    StateMachineManager* machine = nullptr;
};

TEST_F(TestsSuiteTest, OpeningPausesTheGameAndClosingBringsBackTheScaleItHad) {
    // A scale other than the usual 1 shows that closing restores the earlier value and doesn't
    // simply reset it.
    TimeScaleHelper::SetValue(0.5f);
    Open();
    EXPECT_EQ(TimeScaleHelper::value(), 0);
    EXPECT_TRUE(Shows(Gui::Item::Kind::Button, "RETURN"));
    ASSERT_TRUE(TapButton(test, "RETURN"));
    EXPECT_FALSE(machine->IsCurrentStateA<TestsSuiteState>());
    EXPECT_EQ(TimeScaleHelper::value(), 0.5f);
    // Closed, it draws nothing.
    EXPECT_FALSE(Shows(Gui::Item::Kind::Button, "RETURN"));
}

TEST_F(TestsSuiteTest, TheTabRowShowsTheSelectedTabUpperCasedAndATapSelectsAnother) {
    Open();
    for (const char* name : {"LOGS", "model", "waterfall", "tapjoy ads"}) {
        EXPECT_TRUE(Shows(Gui::Item::Kind::Button, name)) << name;
    }
    // The label depends on the selection, so a tab must be tapped by the text it has at that
    // moment: "model" while another tab is open, "MODEL" once it is chosen.
    ASSERT_TRUE(TapButton(test, "model"));
    EXPECT_TRUE(Shows(Gui::Item::Kind::Button, "MODEL"));
    EXPECT_TRUE(Shows(Gui::Item::Kind::Button, "logs"));
    EXPECT_EQ(suite()->choosenTab()->name(), "Model");
    // Each opening starts on the logs again.
    ASSERT_TRUE(TapButton(test, "RETURN"));
    Open();
    EXPECT_EQ(suite()->choosenTab()->name(), "Logs");
}

TEST_F(TestsSuiteTest, TheDeveloperButtonClosesTheSuiteTurnsTheModeOnAndRunsTheActivationAgainLater) {
    int activations = 0;
    // The lambda counts through a reference to a local variable, so it must not be run after this
    // test has returned.
    DeveloperModeBehaviour::get()->AddOnActivatedCallback(
        DeveloperModeBehaviour::OnDeveloperModeActivated::FromLambda([&] { ++activations; }));
    Open();
    ASSERT_TRUE(TapButton(test, "Activate Developer Mode"));
    test.Frame();
    EXPECT_TRUE(DeveloperModeBehaviour::get()->isDeveloper());
    EXPECT_EQ(activations, 1);
    EXPECT_FALSE(machine->IsCurrentStateA<TestsSuiteState>());
    // With the mode already on, the same button reads "Activated", and a tap runs the callbacks a
    // second time.
    Open();
    ASSERT_TRUE(TapButton(test, "Activated"));
    EXPECT_EQ(activations, 2);
}

TEST_F(TestsSuiteTest, ATapOnALoggedMessageShowsItsStackTraceAndTheLogKeepsTheLast250) {
    Open();
    Log::Warning("look here");
    Log::Error("and here");
    test.Frame();
    const std::string entry = "[Warning] look here";
    EXPECT_TRUE(Shows(Gui::Item::Kind::Button, "[Error] and here"));
    // The front of the snapshot is the oldest entry kept. It is the warning only as long as
    // nothing was logged before it.
    const std::string trace = LogsTestsTab::logs().Snapshot().front().stacktrace;
    ASSERT_FALSE(trace.empty());
    EXPECT_FALSE(Shows(Gui::Item::Kind::Label, trace));
    ASSERT_TRUE(TapButton(test, entry));
    EXPECT_TRUE(Shows(Gui::Item::Kind::Label, trace));
    // A second tap on the same entry hides the trace again.
    ASSERT_TRUE(TapButton(test, entry));
    EXPECT_FALSE(Shows(Gui::Item::Kind::Label, trace));

    // With the warning and the error, 252 messages have been logged. The two oldest drop out,
    // which leaves "message 0" at the front.
    for (int i = 0; i < 250; ++i) {
        Log::Info("message " + std::to_string(i));
    }
    const std::deque<LogsTestsTab::Log> logs = LogsTestsTab::logs().Snapshot();
    ASSERT_EQ(logs.size(), 250u);
    EXPECT_EQ(logs.front().condition, "message 0");
    EXPECT_EQ(logs.back().condition, "message 249");
}

TEST(ShowModelTestsTabTest, SplitsFiltersAtSemicolonsWithoutWhiteSpace) {
    using Split = std::optional<std::vector<std::string>>;
    struct Case {
        std::string filter;
        Split split;
    };
    // A blank filter gives no list at all, which differs from a list with an empty entry. White
    // space goes first, so " ads ; fps" becomes "ads;fps" and then two words. An empty part in the
    // middle stays an empty string, but one after a last semicolon becomes NoMatch, so a filter
    // still being typed doesn't match every line.
    const std::vector<Case> cases = {
        {"", std::nullopt},
        {"  ", std::nullopt},
        {"ads", Split{{"ads"}}},
        {" ads ; fps", Split{{"ads", "fps"}}},
        {"ads;", Split{{"ads", ShowModelTestsTab::NoMatch}}},
        {"ads;;fps", Split{{"ads", "", "fps"}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ShowModelTestsTab::SplitStringBy(c.filter), c.split) << c.filter;
    }
}

TEST_F(TestsSuiteTest, TheModelDumpFollowsTheFiltersOnceTheyRestForOneAndAHalfSeconds) {
    Open();
    ASSERT_TRUE(TapButton(test, "model"));
    auto* tab = dynamic_cast<ShowModelTestsTab*>(suite()->choosenTab());
    ASSERT_NE(tab, nullptr);
    // Both settings are in the dump while no filter is set, so a later absence is the work of the
    // filters.
    EXPECT_NE(tab->dump().find("engine.mintargetfps : 23 (int)"), std::string::npos);
    EXPECT_NE(tab->dump().find("engine.default.fov"), std::string::npos);

    tab->allowed = "fov";
    test.Run(1.0);
    EXPECT_NE(tab->dump().find("engine.mintargetfps"), std::string::npos);
    // This edit restarts the wait. After the next second the filters have changed 2 seconds ago in
    // all but rested for only 1, so the old dump stays; 0.6 seconds more make 1.6 and pass the
    // limit.
    tab->allowed = "fov;";
    test.Run(1.0);
    EXPECT_NE(tab->dump().find("engine.mintargetfps"), std::string::npos);
    test.Run(0.6);
    EXPECT_EQ(tab->dump().find("engine.mintargetfps"), std::string::npos);
    EXPECT_NE(tab->dump().find("engine.default.fov : 70 (int)"), std::string::npos);
    // An empty entry between two forbidden words forbids every line.
    tab->allowed.clear();
    tab->forbidden = "fov;;fps";
    test.Run(1.6);
    EXPECT_EQ(tab->dump(), "");
}

// Records the tags it is asked with and answers within the call: an interstitial always fails and
// a rewarded ad always completes with true. That gives the tab one outcome of each kind to show.
class FakeStep : public Common::Waterfall::IAdWaterfallStep {
public:
    void ShowInterstitialAd(const std::string& tag, Common::Waterfall::OnShowAdFailed failed) override {
        tags.push_back(tag);
        failed();
    }
    void ShowRewardedAd(const std::string& tag, Common::Waterfall::OnShowRewardedAdCompleted completed,
                        Common::Waterfall::OnShowAdFailed) override {
        tags.push_back(tag);
        completed(true);
    }
    void ShowBanner(const std::string& tag, Common::Waterfall::OnShowAdFailed) override { tags.push_back(tag); }
    void HideBanner() override { tags.push_back("hidden"); }
    std::vector<std::string> tags;
};

TEST_F(TestsSuiteTest, TheWaterfallTabAsksEachStepForItsAdAndShowsTheOutcome) {
    using namespace Common::Waterfall;
    // The test keeps its own shared pointers, so it can read the recorded tags after handing the
    // steps to the waterfall.
    auto interstitial = std::make_shared<FakeStep>();
    auto rewarded = std::make_shared<FakeStep>();
    AdWaterfall& waterfall = AdWaterfall::get();
    waterfall.RegisterSteps(AdWaterfallType::INTERSTITIAL, {{{"mediation", AdWaterfallType::INTERSTITIAL, 1, interstitial}}});
    waterfall.RegisterSteps(AdWaterfallType::REWARDED, {{{"offerwall", AdWaterfallType::REWARDED, 2, rewarded}}});
    Open();
    ASSERT_TRUE(TapButton(test, "waterfall"));
    for (const char* label : {"INTERSTITIAL", "REWARDED", "BANNER", "1: mediation ", "2: offerwall "}) {
        EXPECT_TRUE(Shows(Gui::Item::Kind::Label, label)) << label;
    }
    // No step is registered for banners, so their heading is drawn without a button.
    EXPECT_FALSE(Shows(Gui::Item::Kind::Button, "Show Banner"));
    ASSERT_TRUE(TapButton(test, "Show Interst."));
    ASSERT_TRUE(TapButton(test, "Show Rewarded"));
    EXPECT_EQ(interstitial->tags, std::vector<std::string>{"Common"});
    EXPECT_EQ(rewarded->tags, std::vector<std::string>{"Common"});
    EXPECT_FALSE(LabelStartingWith("FAILED ").empty());
    const std::string completed = LabelStartingWith("COMPLETED ");
    ASSERT_FALSE(completed.empty());
    // The "COMPLETED " prefix guarantees more than five characters, so the subtraction can't wrap
    // below zero. The ending is the true that the fake step passed on.
    EXPECT_EQ(completed.substr(completed.size() - 5), " True");
}

TEST(TapjoyTestsTabTest, NamesThePlacementAfterTheScreenAndMasksTheKeys) {
    // The "State" ending is dropped and letters after the first become lower case:
    // "TestsSuiteState" gives "TestsSuite", then "Testssuite". A name without that ending is kept.
    EXPECT_EQ(TapjoyTestsTab::PlacementBase("TestsSuiteState"), "Testssuite");
    EXPECT_EQ(TapjoyTestsTab::PlacementBase("MenuState"), "Menu");
    EXPECT_EQ(TapjoyTestsTab::PlacementBase("Common"), "Common");
    // Only the first four characters are shown, followed by the full length, here 16.
    EXPECT_EQ(TapjoyTestsTab::Masked("0123456789abcdef"), "0123... (16 characters)");
    EXPECT_EQ(TapjoyTestsTab::Masked(""), "(none)");
}

} // namespace
