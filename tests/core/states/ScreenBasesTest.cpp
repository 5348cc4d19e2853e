/*
 * Tests how screens obtain, show and give up their views, together with the canvas that those
 * views live under. Templates are registered as counted builders, screens are pushed and popped on
 * a real machine, and the resulting objects are compared by identity, name and activity. Broken
 * setups are started directly so that their exceptions can be read. The last test builds its own
 * smaller scene without any screens, to see what the canvas manager creates when it finds nothing.
 */
#include "core/managers/ConfigurationException.h"
#include "core/managers/ManagersContainer.h"
#include "core/states/CanvasManager.h"
#include "core/states/NimboUIState.h"
#include "core/states/StateMachineManager.h"
#include "core/states/UIConnectedState.h"
#include "core/states/UIConnector.h"
#include "engine/object/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/StandaloneInputModule.h"
#include "tests/core/support/BuildScene.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

using namespace Engine;
using Common::Managers::CanvasManager;
using Common::Managers::ConfigurationException;
using Common::Managers::StateMachineManager;
using Common::Managers::States::UI::UIConnectedState;
using Common::Managers::States::UI::UIConnector;

namespace ScreenTests {

class ViewConnector : public UIConnector {
public:
    // Nothing fills this when a template is built, which the check for empty references relies on.
    Ref<Image> picture;
};
class Screen : public UIConnectedState<ViewConnector> {};
class Cover : public States::NimboUIState<ViewConnector> {};
// A valid connector of the wrong type: a template holding it can be built, but a screen that
// expects ViewConnector does not find one.
class Bare : public UIConnector {};

} // namespace ScreenTests

namespace {

using namespace ScreenTests;

// A view template "name" whose root holds the connector C and whose builds are counted.
template <class C> Prefab::Builder CountedView(std::string name, int& builds) {
    // The name is captured by value because the builder outlives this call. The counter is
    // captured by reference, so it has to live for as long as the template may still be built.
    return [name, &builds](GameObject* parent) {
        ++builds;
        GameObject* root = CreateUIObject(name, parent);
        root->AddComponent<C>();
        return root;
    };
}

class ScreenBasesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The three registered templates share one counter, so it tells how often any registered
        // template was built, whichever it was.
        Resources::RegisterPrefab("Connectors/Screen", CountedView<ViewConnector>("ScreenView", builds));
        Resources::RegisterPrefab("Connectors/Cover", CountedView<ViewConnector>("CoverView", builds));
        Resources::RegisterPrefab("Connectors/Bare", CountedView<Bare>("BareView", builds));
        CoreTesting::BuildScene([this] {
            GameObject* root = GameObject::Create("Managers");
            root->AddComponent<Common::Managers::ManagersContainer>();
            canvases = GameObject::Create("CanvasManager", root)->AddComponent<CanvasManager>();
            machine = GameObject::Create("StateMachineManager", root)->AddComponent<StateMachineManager>();
            screen = GameObject::Create("Screen", machine->gameObject())->AddComponent<Screen>();
            screen->uiTemplateResource = "Connectors/Screen";
            cover = GameObject::Create("Cover", machine->gameObject())->AddComponent<Cover>();
            cover->uiTemplateResource = "Connectors/Cover";
        });
        // The first frame passes with no screen pushed, so each test starts from an empty stack.
        test.Frame();
    }

    Testing::TestRuntime test;
    Testing::LogCapture log;
    int builds = 0;
    CanvasManager* canvases = nullptr;
    StateMachineManager* machine = nullptr;
    Screen* screen = nullptr;
    Cover* cover = nullptr;
};

TEST_F(ScreenBasesTest, TheViewLivesUnderTheCanvasIsHiddenWhileCoveredAndDestroyedAtFinish) {
    machine->PushState<Screen>();
    test.Frame();
    // A Ref is held instead of a plain pointer, since it can still be asked after the view has
    // been destroyed.
    Ref<GameObject> view = screen->instantiatedTemplate();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->parent(), canvases->canvas()->gameObject());
    EXPECT_EQ(screen->connector()->gameObject(), view.Get());
    EXPECT_TRUE(view->activeInHierarchy());

    machine->PushState<Cover>();
    test.Frame();
    // Covering a screen only deactivates its view. The object survives, and the pop below switches
    // the same one back on.
    EXPECT_FALSE(view->activeSelf());
    EXPECT_TRUE(cover->connector()->gameObject()->activeInHierarchy());

    machine->PopState();
    test.Frame();
    EXPECT_TRUE(view->activeSelf());

    machine->PopState();
    test.Frame();
    // Once the screen finishes, the view is destroyed and the screen forgets both the view and its
    // connector, so neither may be kept across a finish.
    EXPECT_FALSE(view);
    EXPECT_EQ(screen->connector(), nullptr);
    EXPECT_EQ(screen->instantiatedTemplate(), nullptr);
}

TEST_F(ScreenBasesTest, AResourcePathReloadsTheTemplateAtEveryStartEvenOverAnEditorTemplate) {
    struct Case {
        std::string resource;
        std::string secondView;
    };
    // With a path, the first start still shows the editor template and the second one shows the
    // template found at the path. With an empty path there is nothing to reload, so both starts
    // show the editor template.
    for (const Case& c : {Case{"Connectors/Screen", "ScreenView"}, Case{"", "EditorView"}}) {
        SCOPED_TRACE(c.resource);
        // The editor template refers to this local, so the pushes that build it stay within the
        // round. It has its own counter to keep these builds out of the shared one.
        int editorBuilds = 0;
        screen->uiTemplate =
            std::make_shared<Prefab>("Editor", CountedView<ViewConnector>("EditorView", editorBuilds));
        screen->uiTemplateResource = c.resource;
        for (const std::string& expected : {std::string("EditorView"), c.secondView}) {
            machine->PushState<Screen>();
            test.Frame();
            EXPECT_EQ(screen->instantiatedTemplate()->GetName(), expected);
            machine->PopState();
            test.Frame();
        }
    }
    // Of the four starts, three used the editor template; only the second start with a path built
    // a registered one.
    EXPECT_EQ(builds, 1);
}

TEST_F(ScreenBasesTest, AMissingTemplateOrConnectorFailsWithTheirTexts) {
    screen->uiTemplateResource = "Connectors/Nothing";
    try {
        // The start is called directly and not through the machine, so that the exception reaches
        // the handler here.
        screen->StartState(nullptr);
        FAIL() << "no exception";
    } catch (const ConfigurationException& error) {
        EXPECT_EQ(
            std::string(error.what()),
            "No view template provided for ScreenTests.Screen UIState (none at \"Connectors/Nothing\")!");
    }
    // This path does lead to a template, so the start gets past the first check and fails at the
    // search for the connector.
    screen->uiTemplateResource = "Connectors/Bare";
    try {
        screen->StartState(nullptr);
        FAIL() << "no exception";
    } catch (const ConfigurationException& error) {
        EXPECT_EQ(std::string(error.what()),
                  "No ScreenTests.ViewConnector connector found in ScreenTests.Screen UIState!");
    }
}

TEST_F(ScreenBasesTest, AConnectorWithAnEmptyReferenceFailsItsCheck) {
    machine->PushState<Screen>();
    test.Frame();
    ViewConnector* view = screen->connector();
    try {
        // The connector is passed along with the reference, and its type is what the message
        // names.
        view->AssertNotNull(view, view->picture);
        FAIL() << "no exception";
    } catch (const ConfigurationException& error) {
        EXPECT_EQ(std::string(error.what()), "All params in ScreenTests.ViewConnector has to be filled!");
    }
    // Filling the one empty reference is enough to make the same call pass.
    view->picture = view->gameObject()->AddComponent<Image>();
    EXPECT_NO_THROW(view->AssertNotNull(view, view->picture));
}

TEST(CanvasManagerTest, MakesTheDefaultCanvasAndEventSystemOnceWhenNoneIsLoaded) {
    Testing::TestRuntime test;
    CanvasManager* canvases = nullptr;
    CoreTesting::BuildScene([&] {
        GameObject* root = GameObject::Create("Managers");
        root->AddComponent<Common::Managers::ManagersContainer>();
        canvases = GameObject::Create("CanvasManager", root)->AddComponent<CanvasManager>();
    });
    // The canvas is asked for right after the build, before any frame has run, and must already be
    // there.
    Canvas* canvas = canvases->canvas();
    ASSERT_TRUE(canvas);
    EXPECT_EQ(canvas->gameObject()->GetName(), "Canvas");
    EXPECT_EQ(canvas->renderMode, Canvas::RenderMode::ScreenSpaceOverlay);
    auto* scaler = canvas->GetComponent<CanvasScaler>();
    ASSERT_TRUE(scaler);
    EXPECT_EQ(scaler->uiScaleMode(), CanvasScaler::ScaleMode::ScaleWithScreenSize);
    EXPECT_EQ(scaler->referenceResolution(), Vector2(1280, 1024));
    EXPECT_EQ(scaler->screenMatchMode(), CanvasScaler::ScreenMatchMode::Expand);
    EXPECT_TRUE(canvas->GetComponent<GraphicRaycaster>());
    // Asking again must return the same canvas and not make another.
    EXPECT_EQ(canvases->canvas(), canvas);
    test.Frame();
    // Counting after a frame shows that neither the request nor the manager's own start added a
    // second canvas or event system.
    EXPECT_EQ(FindObjectsOfType<Canvas>().size(), 1u);
    ASSERT_EQ(FindObjectsOfType<EventSystem>().size(), 1u);
    EXPECT_TRUE(FindObjectOfType<EventSystem>()->GetComponent<StandaloneInputModule>());
}

} // namespace
