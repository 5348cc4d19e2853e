/*
 * Runs the controller through the life of its icon against the fake server: shown, closed by its
 * X, shown again, tapped, and shown once more. The fixture sets up the controller and counts the
 * shown and clicked callbacks, while the requests and opened pages are read from the runtime. The
 * second test makes the calls that are turned down with a warning.
 */
#include "ads/crosspromo/CrosspromoController.h"
#include "ads/crosspromo/CrosspromoDefinition.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "tests/ads/crosspromo/support/CrosspromoTesting.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The single icon: one campaign at a time, replaced after a tap (which is reported) and after its X.
namespace CrosspromoControllerTests {

using namespace Common::Managers;
using CrosspromoTesting::FakePromotion;

class CrosspromoControllerTest : public ::testing::Test {
protected:
    // The members are initialised before this body runs, and run comes before single, so the
    // runtime exists when get() is called and the controller is set up afterwards.
    CrosspromoControllerTest() { run.SetUpControllers(); }

    CrosspromoTesting::CrosspromoRuntime run;
    CrosspromoController* single = CrosspromoController::get();
    int shown = 0;
    int clicked = 0;
};

TEST_F(CrosspromoControllerTest, TheIconIsReplacedAfterATapAndAfterItsX) {
    // The campaigns are handed out in this order, so b is on the icon first and a takes its place.
    run.promotion->campaigns = {{"b", 1002, "b.png"}, {"a", 1001, "a.png", "games.example.org/a"}};
    single->TryToShowIcon(
        run.canvas, {0.5f, 0.5f}, true, "SEE OTHER GAMES", [this] { ++shown; }, [this] { ++clicked; }, 0);
    ASSERT_TRUE(run.Until([&] { return run.Icons().size() == 1; }));
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(single->definition->campaignId, "b");

    // The X replaces the campaign without a click.
    Engine::GameObject* first = run.Icons()[0];
    auto* close = first->GetComponentInChildren<Engine::Button>();
    ASSERT_NE(close, nullptr);
    close->onClick.Invoke();
    // The old icon's address is only compared, not followed. Counting the icons alone would not
    // do, because one is already there before the replacement.
    ASSERT_TRUE(run.Until([&] { return run.Icons().size() == 1 && run.Icons()[0] != first; }));
    EXPECT_EQ(single->definition->campaignId, "a");
    EXPECT_TRUE(run.promotion->Requests("click").empty());

    // A tap: one click report, the page opened with https in front, and the next campaign.
    run.Press({640, 512}, 0.05);
    ASSERT_TRUE(run.Until([&] { return !run.opened.empty(); }, 60));
    EXPECT_EQ(run.opened, std::vector<std::string>{"https://games.example.org/a"});
    EXPECT_EQ(clicked, 1);
    ASSERT_EQ(run.promotion->Requests("click").size(), 1u);
    // The click of a single icon names no banner.
    EXPECT_FALSE(run.promotion->Requests("click")[0]["params"].contains("bannerId"));
    ASSERT_TRUE(run.Until([&] { return run.promotion->Requests("view").size() == 3 && run.Icons().size() == 1; }));
    // One call for the first icon, one after the X and one after the tap, matching the three view
    // requests.
    EXPECT_EQ(shown, 3);
}

TEST_F(CrosspromoControllerTest, AMissingPivotOrAControllerNotSetUpIsWarned) {
    Testing::LogCapture log;
    // The first call has a null pivot while the controller is set up; the second has a pivot but
    // an empty player id, which counts as not set up. Each gives its own warning and nothing else
    // is logged.
    single->TryToShowIcon(nullptr, false, "", {}, {}, 0);
    single->playerId.clear();
    single->TryToShowIcon(run.canvas, {0.5f, 0.5f}, false, "", {}, {}, 0);
    EXPECT_EQ(log.Texts(Engine::LogLevel::Warning),
              (std::vector<std::string>{"Tried to show crosspromo on null pivot transform!",
                                        "Cannot show crosspromo before setting up Crosspromo Controller!"}));
}

} // namespace CrosspromoControllerTests
