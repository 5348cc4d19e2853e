#include "core/managers/Manager.h"
#include "core/screens/LoadingState.h"
#include "core/screens/StartingPolicyShowState.h"
#include "core/states/StateMachineManager.h"
#include "engine/object/GameObject.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/scenes/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/GameContent.h"
#include "game/scenes/MainScene.h"
#include "services/translations/TranslateText.h"
#include "services/translations/TranslationsManager.h"
#include "tests/support/FakeGameServer.h" // PumpUntil
#include "tests/support/LocalGameServer.h"
#include "tests/support/TestRuntime.h"
#include "ui/menu/MenuState.h"

#include <gtest/gtest.h>

// The running game against the game server, which hands out the translation documents of
// data/Translations: the menu is relabelled when the language changes, and a label whose key no
// language has keeps its default text.
namespace {

using Common::Managers::Manager;
using Common::Managers::TranslateText;
using Common::Managers::TranslationsManager;

TEST(LanguageChangeRunTest, TheMenuIsRelabelledAndAMissingKeyKeepsItsDefaultText) {
    Testing::LocalGameServer server;
    Engine::RuntimeConfig config;
    config.persistentPreferences = false;
    config.serverUrl = server.BaseUrl();
    Testing::TestRuntime test(config);
    // Consent was given in an earlier run.
    Engine::PlayerPrefs::SetInt(States::LoadingState::keyDefaultRodoShown, 1);
    States::StartingPolicyShowState::SetWasInitialPolicyShown(true);

    Game::RegisterGameContent();
    Engine::SceneManager::LoadScene(Game::MainSceneName);
    auto* machine = Manager::Get<Common::Managers::StateMachineManager>();
    ASSERT_TRUE(Testing::PumpUntil(
        test, [&] { return machine->IsCurrentStateA<MainMenu::MenuState>(); }, 5000, 0.05));
    auto* menu = machine->GetStateInstance<MainMenu::MenuState>();
    // A label of the menu translated as the game's views translate theirs.
    Engine::GameObject* titleObject = Engine::CreateUIObject("Title", menu->instantiatedTemplate());
    Engine::Text* title = titleObject->AddComponent<Engine::Text>();
    TranslateText::Add(titleObject, "menu.title", "MENU", TranslateText::TransformationMode::TO_UPPER);
    auto* translations = Manager::Get<TranslationsManager>();
    ASSERT_TRUE(Testing::PumpUntil(test, [&] { return translations->translationsDownloaded(); }));
    EXPECT_EQ(title->text, "MAIN MENU");

    Engine::GameObject* note = Engine::CreateUIObject("Note", menu->instantiatedTemplate());
    Engine::Text* noteText = note->AddComponent<Engine::Text>();
    TranslateText::Add(note, "menu.no.such.key", "Coming soon");
    EXPECT_EQ(noteText->text, "Coming soon");

    translations->UpdateCurrentLanguage(Common::Connection::SystemLanguage::Polish);
    ASSERT_TRUE(Testing::PumpUntil(test, [&] { return title->text == "MENU GŁÓWNE"; }));
    EXPECT_EQ(noteText->text, "Coming soon");
    EXPECT_EQ(translations->GetText("policy.popup.apply", "AGREE"), "ZGADZAM SIĘ");
}

} // namespace
