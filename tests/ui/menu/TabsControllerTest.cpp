/*
 * Checks how a tab bar shares its width among its elements, at rest and while the selection moves.
 * Build makes a bar with one button element for each dead zone given; a test then calls Init on
 * the bar to choose the first selected element and SelectTab to change it. Sizes are shares of the
 * bar, so on this bar of 1000 units a share of 0.1 is 100 units, and positions follow from the
 * widths of the elements before.
 */
#include "ui/menu/TabsController.h"

#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "tests/core/support/BuildScene.h"
#include "tests/support/TestRuntime.h"
#include "ui/menu/SizeTransformer.h"
#include "ui/menu/TabElement.h"
#include "ui/menu/TabElementButton.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Engine::GameObject;
using MainMenu::TabElement;
using MainMenu::TabElementButton;
using MainMenu::TabsController;

// A bar 1000 by 100 units wide with button elements, each with a dead zone of its own; the curve
// is linear over 0.5 s (speed 2).
class TabsControllerTest : public ::testing::Test {
protected:
    // Must run before anything else in a test, since it sets `bar` and fills `tabs` in the order
    // of the bar, one element for each entry.
    void Build(const std::vector<float>& deadZones) {
        CoreTesting::BuildScene([&] {
            GameObject* barObject = Engine::CreateUIObject("Bar");
            Engine::GetRectTransform(barObject)->SetSizeDelta({1000, 100});
            bar = barObject->AddComponent<TabsController>();
            for (float deadZone : deadZones) {
                GameObject* element = Engine::CreateUIObject("Tab", barObject);
                auto* button = element->AddComponent<TabElementButton>();
                button->_TabButton = element->AddComponent<Engine::Button>();
                button->deadZone = deadZone;
                GameObject* icon = Engine::CreateUIObject("Icon", element);
                auto* transformer = icon->AddComponent<MainMenu::SizeTransformer>();
                // The curves take the element's width: the icon is half as wide, and its position
                // shifts left by a tenth of the width. AlsoYSize gives the height the same value
                // as the width.
                transformer->Size = Common::Behaviours::AnimationCurve::Linear(0, 0, 1000, 500);
                transformer->PositionX = Common::Behaviours::AnimationCurve::Linear(0, 0, 1000, -100);
                transformer->AlsoYSize = true;
                button->IconSizeTransformer = transformer;
                tabs.push_back(button);
            }
        });
    }
    float X(int index) const { return Engine::GetRectTransform(tabs[index]->gameObject())->anchoredPosition().x; }
    float Width(int index) const { return Engine::GetRectTransform(tabs[index]->gameObject())->sizeDelta().x; }

    Testing::TestRuntime test;
    TabsController* bar = nullptr;
    std::vector<TabElementButton*> tabs;
};

TEST_F(TabsControllerTest, TheSelectedTabGrowsIntoTheFreeWidthAndTheOthersShrink) {
    Build({0, 0, 0});
    bar->Init(0);
    // Each of the two unselected elements keeps the minimum of 0.1, which leaves 1 - 2 x 0.1 = 0.8
    // for the selected one.
    EXPECT_FLOAT_EQ(bar->GetLeftSpace(), 0.8f);
    EXPECT_FLOAT_EQ(tabs[0]->FixedSize(), 0.8f);
    EXPECT_FLOAT_EQ(tabs[1]->FixedSize(), 0.1f);
    EXPECT_FLOAT_EQ(X(1), 800);
    EXPECT_FLOAT_EQ(X(2), 900);
    EXPECT_FLOAT_EQ(Width(2), 100);

    bar->SelectTab(tabs[2]);
    EXPECT_FALSE(tabs[2]->TabButton()->interactable());
    EXPECT_TRUE(tabs[0]->TabButton()->interactable());
    // A quarter of the change: the new tab grows from 0.1 to 0.1 + 0.7 x 0.25 = 0.275 and the old
    // one shrinks from 0.8 to 0.625. With the resting 0.1 the shares still add up to 1.
    test.Frame(0.125);
    EXPECT_NEAR(tabs[2]->FixedSize(), 0.275f, 1e-5);
    EXPECT_NEAR(tabs[0]->FixedSize(), 0.625f, 1e-5);
    EXPECT_NEAR(tabs[1]->FixedSize(), 0.1f, 1e-5);
    // Another 0.625 s, which takes the total past the 0.5 s of the change.
    test.Frames(5, 0.125);
    EXPECT_FALSE(tabs[2]->isAnimating());
    EXPECT_FLOAT_EQ(tabs[2]->FixedSize(), 0.8f);
    EXPECT_FLOAT_EQ(tabs[0]->FixedSize(), 0.1f);
    EXPECT_FLOAT_EQ(X(2), 200);
    // The free width keeps counting the element chosen at Init.
    EXPECT_FLOAT_EQ(bar->GetLeftSpace(), 0.8f);
    // The icon follows the selected element's width: 800 units.
    auto* icon = Engine::GetRectTransform(tabs[2]->IconSizeTransformer.Get()->gameObject());
    EXPECT_FLOAT_EQ(icon->sizeDelta().x, 400);
    EXPECT_FLOAT_EQ(icon->sizeDelta().y, 400);
    EXPECT_FLOAT_EQ(icon->anchoredPosition().x, -80);
}

TEST_F(TabsControllerTest, ADeadZoneOverlapsTheNextElementAndWidensTheFreeWidth) {
    Build({10, 10, 0});
    bar->Init(0);
    // 1 + 10/1000 (the fill element, not the last) + (10/1000 - 0.1) + (0 - 0.1).
    EXPECT_FLOAT_EQ(bar->GetLeftSpace(), 0.82f);
    EXPECT_FLOAT_EQ(X(1), 820 - 10);
    // This starts at 900 and is 100 wide, so the last element ends exactly at the bar's edge of
    // 1000: the wider free share makes up for the two overlaps of 10.
    EXPECT_FLOAT_EQ(X(2), 810 + 100 - 10);
}

TEST_F(TabsControllerTest, ASizeOfZeroOrLessGivesTheMinimum) {
    Build({0});
    // Zero is the boundary and belongs to the refused sizes; 0.4 below shows that a positive size
    // is taken as given.
    for (float size : {-1.0f, 0.0f}) {
        tabs[0]->Init(size);
        EXPECT_FLOAT_EQ(tabs[0]->FixedSize(), 0.1f) << size;
    }
    tabs[0]->Init(0.4f);
    EXPECT_FLOAT_EQ(tabs[0]->FixedSize(), 0.4f);
}

} // namespace
