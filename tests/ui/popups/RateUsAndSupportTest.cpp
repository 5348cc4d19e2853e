/*
 * Follows the rating popup and the support form through the state machine. The fixture opens Home
 * and puts the rating popup over it; choosing stars and pressing apply then leads either to the
 * store page and back to Home, or to the form, whose return or send button leads back to the
 * rating popup. The rated flag is kept in the preferences, where a test can read it. Pressing a
 * button is followed by a frame before the current state is checked.
 */
#include "ui/popups/SupportState.h"
#include "ui/rateus/RateUsState.h"

#include "core/model/Settings.h"
#include "engine/animation/Animator.h"
#include "engine/object/GameObject.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/resources/Resources.h"
#include "engine/transform/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "tests/core/support/ManagersScene.h"
#include "tests/support/ModuleModelManager.h"
#include "tests/support/TestRuntime.h"
#include "tests/ui/popups/PopupsScene.h"
#include "ui/rateus/TimeBasedRateUsReminderModule.h"

#include <gtest/gtest.h>

namespace {

using Common::GameUI::RateUsState;
using Common::GameUI::SupportState;
using PopupsTesting::Home;

class RateUsAndSupportTest : public ::testing::Test {
protected:
    // The members are initialised before this body runs, so the test runtime is in place when the
    // prefabs are registered and the scene is loaded.
    RateUsAndSupportTest() {
        Engine::Resources::RegisterPrefab(RateUsState::viewTemplate, Common::GameUI::BuildRateUsStateView);
        Engine::Resources::RegisterPrefab(SupportState::viewTemplate, Common::GameUI::BuildSupportStateView);
        machine = PopupsTesting::LoadPopups([&](Engine::GameObject* managers, Engine::GameObject* states) {
            CoreTesting::AddManager<Testing::ModuleModelManager<Common::Managers::TimeBasedRateUsReminderModule>>(managers);
            CoreTesting::AddManager<RateUsState>(states);
            support = CoreTesting::AddManager<SupportState>(states);
        });
        // This frame lets the machine open Home first, so that the rating popup has a screen below
        // it to return to.
        test.Frame();
        machine->PushState<RateUsState>();
        test.Frame();
    }
    // Asks the machine again on each call, because coming back from the form brings a fresh popup
    // and a stored connector would belong to the old one.
    Common::GameUI::RateUsStateConnector* RateUs() {
        return machine->GetStateInstance<RateUsState>()->connector();
    }
    static void Press(const Engine::Ref<Engine::Button>& button) { button.Get()->onClick.Invoke(); }
    // A star is lit when its first child is active. Stars count from 0, so 4 is the fifth star.
    bool Lit(int star) {
        return RateUs()->starsButtons[static_cast<size_t>(star)].Get()->GetGameObject().transform().GetChild(0)->GetGameObject().activeSelf();
    }

    Testing::TestRuntime test;
    Common::Managers::StateMachineManager* machine = nullptr;
    SupportState* support = nullptr;
};

TEST_F(RateUsAndSupportTest, FiveStarsOpenTheStorePageAndCountAsRated) {
    EXPECT_FALSE(RateUs()->applyButton.Get()->interactable());
    Press(RateUs()->starsButtons[2]);
    Press(RateUs()->starsButtons[4]); // the last choice counts
    test.Frame();
    EXPECT_TRUE(RateUs()->applyButton.Get()->interactable());
    EXPECT_TRUE(Lit(4));
    // Created just before the press, so the captured log covers the opening of the store page.
    Testing::LogCapture log;
    Press(RateUs()->applyButton);
    test.Frame();
    // The text stops at "id=", so the test does not depend on the application's own identifier.
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "Opening market://details?id="));
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(Common::Managers::TimeBasedRateUsReminderModule::ratedAlreadyPrefID), 1);
    EXPECT_TRUE(machine->IsCurrentStateA<Home>());
}

TEST_F(RateUsAndSupportTest, FewerStarsOpenTheFormWithoutMailWhoseReturnBringsAFreshPopupBack) {
    // Index 3 is the fourth star, the highest rating that still leads to the form.
    Press(RateUs()->starsButtons[3]);
    EXPECT_TRUE(Lit(3));
    Press(RateUs()->applyButton);
    test.Frame();
    ASSERT_TRUE(machine->IsCurrentStateA<SupportState>());
    EXPECT_FALSE(support->connector()->yourEmail.Get()->GetGameObject().activeInHierarchy());

    Press(support->connector()->returnButton);
    test.Frame();
    ASSERT_TRUE(machine->IsCurrentStateA<RateUsState>());
    // -1 means that no star is chosen; together with the unlit star and the disabled button it
    // shows that the earlier choice was not carried over.
    EXPECT_EQ(RateUs()->lastSelected, -1);
    EXPECT_FALSE(Lit(0));
    EXPECT_FALSE(RateUs()->applyButton.Get()->interactable());
    // A single pop has to reach Home. Had the form been stacked on the popup, another screen would
    // still lie in between.
    machine->PopState();
    test.Frame();
    EXPECT_TRUE(machine->IsCurrentStateA<Home>()); // the form replaced the popup, not piled on it
}

TEST_F(RateUsAndSupportTest, TheFormRefusesAnEmptyMessageOrABadAddressAndShakesTheField) {
    auto parameter = std::make_shared<Common::GameUI::SupportStateStartParameter>();
    machine->PushState<SupportState>(parameter);
    test.Frame();
    // The pointer is kept across frames because a refused form stays open with the same view.
    auto* form = support->connector();
    // The address has no @ while the message is fine, so the address alone causes this refusal.
    form->yourEmail.Get()->SetText("player.example.com");
    form->yourMessage.Get()->SetText("More arenas, please");
    Press(form->sendButton);
    test.Frame();
    EXPECT_TRUE(machine->IsCurrentStateA<SupportState>());
    EXPECT_EQ(form->yourEmail.Get()->GetComponent<Engine::Animator>()->GetCurrentAnimatorStateInfo().IsName("Shake"), true);

    // Now the address holds an @, so the refusal has to come from the message, and the shaking
    // moves to that field.
    form->yourEmail.Get()->SetText("player@example.com");
    form->yourMessage.Get()->SetText("");
    Press(form->sendButton);
    test.Frame();
    EXPECT_TRUE(machine->IsCurrentStateA<SupportState>());
    EXPECT_TRUE(form->yourMessage.Get()->GetComponent<Engine::Animator>()->GetCurrentAnimatorStateInfo().IsName("Shake"));
    EXPECT_EQ(form->yourEmail.Get()->text(), "player@example.com"); // the texts stay

    form->yourMessage.Get()->SetText("More arenas, please");
    Press(form->sendButton);
    test.Frame();
    // The fixture had opened the rating popup before the form, so sending leads back to it and not
    // to Home.
    EXPECT_TRUE(machine->IsCurrentStateA<RateUsState>());
}

TEST(SupportCheckTest, AnAddressIsNotEmptyAndHoldsAnAt) {
    // An @ is enough: this address passes without a dot or a longer domain.
    EXPECT_TRUE(SupportState::CheckEmail("a@b"));
    EXPECT_FALSE(SupportState::CheckEmail(""));
    EXPECT_FALSE(SupportState::CheckEmail("ab"));
    EXPECT_FALSE(SupportState::CheckFeedback(""));
}

} // namespace
