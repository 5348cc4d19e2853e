/*
 * Checks the popup whose look is picked by template name and whose content is set up by the
 * caller. The start parameter carries the name and a configPopup callback; once the state is
 * pushed it spawns the matching template and hands the resulting popup to the callback, which
 * fills in texts and binds buttons. The fixture offers two templates and records the popup that
 * the callback received, so a test can compare it with the one the state holds.
 */
#include "ui/popups/UniversalPopupState.h"

#include "core/states/StateMachineManager.h"
#include "engine/object/GameObject.h"
#include "engine/object/Type.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "tests/core/support/ManagersScene.h"
#include "tests/support/TestRuntime.h"
#include "tests/ui/popups/PopupsScene.h"
#include "ui/popups/DefaultUniversalPopup.h"
#include "ui/popups/UniversalPopupTemplates.h"

#include <gtest/gtest.h>

namespace {

using States::DefaultUniversalPopup;
using States::UniversalPopupState;
using States::UniversalPopupStateStartParameter;

using PopupsTesting::Home;

class UniversalPopupTest : public ::testing::Test {
protected:
    UniversalPopupTest() {
        Engine::Resources::RegisterPrefab(UniversalPopupState::viewTemplate, States::BuildUniversalPopupStateView);
        Engine::Resources::RegisterPrefab(States::GenericPopupTemplatePath, States::BuildGenericPopupView);
        Engine::Resources::RegisterPrefab(States::GenericAdPopupTemplatePath, States::BuildGenericAdPopupView);
        machine = PopupsTesting::LoadPopups([&](Engine::GameObject*, Engine::GameObject* states) {
            popup = CoreTesting::AddManager<UniversalPopupState>(states);
            // The order counts: the first entry is the one shown when no name is given. Load comes
            // after RegisterPrefab, as it looks the templates up by the registered paths.
            popup->availablePopups = {Engine::Resources::Load<Engine::Prefab>(States::GenericPopupTemplatePath),
                                      Engine::Resources::Load<Engine::Prefab>(States::GenericAdPopupTemplatePath)};
        });
        test.Frame();
    }
    // Pushes the popup with that template and a set-up that records the popup it was given.
    void Show(const std::string& templateName) {
        auto parameter = std::make_shared<UniversalPopupStateStartParameter>();
        parameter->templateToSpawn = templateName;
        // `configured` is set from inside the callback, so it stays null if the state never gets
        // as far as spawning a popup.
        parameter->configPopup = [this](DefaultUniversalPopup& shown) { configured = &shown; };
        machine->PushState<UniversalPopupState>(parameter);
        test.Frame();
    }

    Testing::TestRuntime test;
    Common::Managers::StateMachineManager* machine = nullptr;
    UniversalPopupState* popup = nullptr;
    DefaultUniversalPopup* configured = nullptr;
};

TEST_F(UniversalPopupTest, TheNamedTemplateIsShownAndItsElementsAreFoundIgnoringCase) {
    // This is the second template in the list, so falling back to the first one could not pass for
    // a match.
    Show("GenericAdPopup");
    ASSERT_TRUE(machine->IsCurrentStateA<UniversalPopupState>());
    ASSERT_NE(configured, nullptr);
    EXPECT_EQ(configured, popup->GetPopup());
    EXPECT_EQ(configured->GetGameObject().GetName(), "GenericAdPopup");
    // Two spellings must give the same button, so the lookup ignores case and does not create
    // anything per name.
    Engine::Button* confirm = configured->GetActionButton("confirmbutton");
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm, configured->GetActionButton("ConfirmButton"));
    ASSERT_NE(configured->GetObject("TITLETEXT"), nullptr);
    EXPECT_NE(configured->GetObject("TitleText")->GetComponent<Engine::Text>(), nullptr);
    // An unknown name gives null, so a caller has to check the result before binding to it.
    EXPECT_EQ(configured->GetActionButton("Cancel"), nullptr);
    EXPECT_NE(configured->returnButton.Get(), nullptr);
}

TEST_F(UniversalPopupTest, ThePopupBindsNoButtonTheCallerDoes) {
    Show("GenericPopup");
    // Nothing has been bound yet, so the click has no effect and the popup stays open. A caller
    // that forgets to bind the return button leaves it without a function.
    configured->returnButton.Get()->onClick.Invoke();
    test.Frame();
    EXPECT_TRUE(machine->IsCurrentStateA<UniversalPopupState>());

    // Close is static, so the listener needs no pointer to the state or the popup.
    configured->returnButton.Get()->onClick.AddListener([] { UniversalPopupState::Close(); });
    configured->returnButton.Get()->onClick.Invoke();
    test.Frame();
    EXPECT_TRUE(machine->IsCurrentStateA<Home>());
}

TEST_F(UniversalPopupTest, ATemplateNameMustMatchExactlyOtherwiseNothingIsShown) {
    Testing::LogCapture log;
    // This differs from "GenericAdPopup" in case alone. Template names are compared exactly,
    // unlike the names of the elements inside a popup.
    Show("genericadpopup");
    // Show has already run one frame; this second one gives the popup time to close itself again.
    test.Frame();
    // The callback was not called, so a caller's set-up code never sees a missing popup.
    EXPECT_EQ(configured, nullptr);
    EXPECT_TRUE(machine->IsCurrentStateA<Home>());
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error,
                             "The universal popup has no template named \"genericadpopup\"; add it to the universal "
                             "popup's templates. The popup closes again"));
}

TEST_F(UniversalPopupTest, WithoutANameOrAParameterTheFirstTemplateIsShown) {
    Show("");
    ASSERT_NE(configured, nullptr);
    EXPECT_EQ(configured->GetGameObject().GetName(), "GenericPopup");
    // Closes the first popup, so that the next push starts from Home again.
    machine->PopState();
    test.Frame();

    // Without a parameter there is no callback, and `configured` still holds the pointer from the
    // first popup. That is why the checks below ask the state itself for its popup.
    machine->PushState<UniversalPopupState>();
    test.Frame();
    ASSERT_NE(popup->GetPopup(), nullptr);
    EXPECT_EQ(popup->GetPopup()->GetGameObject().GetName(), "GenericPopup");
}

} // namespace
