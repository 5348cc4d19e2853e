/*
 * Takes one menu tab through its life: the managers are loaded with a minimal tab and view, the
 * tab is started with a parent to place its view under, then finished, and finally started without
 * a parameter. The template must be registered and its name set on the tab before the start, since
 * that is when the view is created.
 */
#include "ui/menu/MainMenuSubstate.h"

#include "core/managers/ConfigurationException.h"
#include "core/states/CanvasManager.h"
#include "core/states/StateMachineManager.h"
#include "core/states/UIConnector.h"
#include "engine/object/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "tests/core/support/ManagersScene.h"
#include "tests/support/TestRuntime.h"
#include "ui/menu/SubMenuStartParameter.h"

#include <gtest/gtest.h>
#include <memory>

namespace MenuTabTests {

// Empty subclasses are enough: the behaviour under test comes from the bases.
class TabView : public Common::Managers::States::UI::UIConnector {};
class Tab : public MainMenu::MainMenuSubstate<TabView> {};

using namespace Engine;

TEST(MainMenuSubstateTest, AMenuTabPlacesItsViewUnderItsParentAndLeavesItAtFinish) {
    Testing::TestRuntime test;
    Resources::RegisterPrefab("Connectors/Tab", [](GameObject* parent) {
        GameObject* root = CreateUIObject("TabView", parent);
        root->AddComponent<TabView>();
        return root;
    });
    Common::Managers::CanvasManager* canvases = nullptr;
    Tab* tab = nullptr;
    CoreTesting::LoadManagers([&](GameObject* root) {
        canvases = CoreTesting::AddManager<Common::Managers::CanvasManager>(root);
        auto* machine = CoreTesting::AddManager<Common::Managers::StateMachineManager>(root);
        tab = CoreTesting::AddManager<Tab>(machine->gameObject());
        // Must match the name the prefab was registered under above.
        tab->uiTemplateResource = "Connectors/Tab";
    });
    test.Frame();

    GameObject* content = CreateUIObject("Content", canvases->canvas()->gameObject());
    tab->_Name = "ARENA";
    tab->StartState(std::make_shared<MainMenu::SubMenuStartParameter>(GetRectTransform(content), nullptr));
    // Held in a Ref so the view can still be tested for existence after the tab has let go of it.
    Ref<GameObject> view = tab->instantiatedTemplate();
    EXPECT_EQ(view->parent(), content);
    EXPECT_EQ(tab->ConnectorTransform(), GetRectTransform(view.Get()));
    EXPECT_EQ(tab->Name(), "ARENA");

    tab->FinishState();
    // A frame passes before the check, so a destruction put off by FinishState would show. The
    // view must survive while the tab drops its connector and transform.
    test.Frame();
    EXPECT_TRUE(view);
    EXPECT_EQ(tab->ConnectorTransform(), nullptr);
    EXPECT_EQ(tab->connector(), nullptr);
    // The start parameter carries the parent, so starting without one is reported as a
    // configuration error.
    EXPECT_THROW(tab->StartState(nullptr), Common::Managers::ConfigurationException);
}

} // namespace MenuTabTests
