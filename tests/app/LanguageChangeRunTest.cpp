#include "app/GameContent.h"
#include "app/scenes/MainScene.h"
#include "core/managers/Manager.h"
#include "core/states/LoadingState.h"
#include "core/states/StateMachineManager.h"
#include "engine/object/GameObject.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/resources/Resources.h"
#include "engine/scenes/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "services/policy/StartingPolicyShowState.h"
#include "services/translations/TranslateText.h"
#include "services/translations/TranslationsManager.h"
#include "tests/support/FakeGameServer.h"
#include "tests/support/TestRuntime.h"
#include "ui/menu/MenuState.h"
#include "utilities/extensions/TransformExtensions.h"

#include <gtest/gtest.h>

// The running game against a game server that hands out the translation documents of data/:
// the menu is relabelled when the language changes, and a label whose key no language has keeps
// its default text.
namespace {

using Common::Managers::Manager;
using Common::Managers::TranslateText;
using Common::Managers::TranslationsManager;

std::string Document(const std::string& language) {
    auto file = Engine::Resources::Load<Engine::TextAsset>("Translations/" + language);
    return file ? file->text() : std::string();
}

TEST(LanguageChangeRunTest, TheMenuIsRelabelledAndAMissingKeyKeepsItsDefaultText) {
    Testing::FakeGameServer server;
    Engine::RuntimeConfig config;
    config.persistentPreferences = false;
    config.serverUrl = server.BaseUrl();
    Testing::TestRuntime test(config);
    // The device's language first, then the one chosen in the game.
    server.QueueReplies("/game/getTranslationsURL", {{200, server.Url("translations/English.json")},
                                                     {200, server.Url("translations/Polish.json")}});
    server.SetReply("/translations/English.json", {200, Document("English"), "application/json"});
    server.SetReply("/translations/Polish.json", {200, Document("Polish"), "application/json"});
    ASSERT_NE(Document("Polish"), "");
    // Consent was given in an earlier run.
    Engine::PlayerPrefs::SetInt(States::LoadingState::keyDefaultRodoShown, 1);
    States::StartingPolicyShowState::SetWasInitialPolicyShown(true);

    App::RegisterGameContent();
    Engine::SceneManager::LoadScene(App::MainSceneName);
    auto* machine = Manager::Get<Common::Managers::StateMachineManager>();
    ASSERT_TRUE(Testing::PumpUntil(
        test, [&] { return machine->IsCurrentStateA<MainMenu::MenuState>(); }, 5000, 0.05));
    auto* menu = machine->GetStateInstance<MainMenu::MenuState>();
    Engine::Transform* titleObject = Common::Utils::TransformExtensions::FindChildRecursively(
        menu->instantiatedTemplate()->transform(), "Title");
    ASSERT_TRUE(titleObject);
    Engine::Text* title = titleObject->GetComponent<Engine::Text>();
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
    ASSERT_EQ(server.RequestsTo("/game/getTranslationsURL").size(), 2u);
    EXPECT_EQ(server.RequestsTo("/game/getTranslationsURL")[1].form.back(),
              (std::pair<std::string, std::string>{"language", "Polish"}));
}

} // namespace
