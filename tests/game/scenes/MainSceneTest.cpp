/*
 * Loads the real main scene with the game's content registered and checks what hangs together only
 * in the whole scene: the order of the managers, the audio groups behind the names that code
 * plays, and the view templates of the screens. Each test creates a test runtime first, then
 * registers the content, then loads the scene by name. After that the managers are looked up from
 * the loaded scene instead of being built by hand.
 */
#include "game/scenes/MainScene.h"

#include "core/connection/PlayerSession.h"
#include "core/managers/ManagersContainer.h"
#include "core/states/StateMachineManager.h"
#include "core/states/UIConnectedStateBase.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/resources/Resources.h"
#include "engine/scenes/SceneManager.h"
#include "game/GameContent.h"
#include "gameplay/audio/AudioManager.h"
#include "tests/support/TestRuntime.h"
#include "ui/widgets/IInterfaceSounds.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace {

TEST(MainSceneTest, BuildsTheContainerInitialisesItsManagersAndCountsTheSession) {
    Testing::TempFolder data;
    // Preferences go into a new temporary folder, so the session count starts from nothing and
    // this one load must bring it to 1. The folder is declared before the runtime and is therefore
    // destroyed after it.
    Testing::TestRuntime test({.persistentPreferences = true, .dataFolder = data.path()});
    Testing::LogCapture log;
    Game::RegisterGameContent();
    ASSERT_TRUE(Engine::SceneManager::LoadScene(Game::MainSceneName));

    auto* container = Engine::FindObjectOfType<Common::Managers::ManagersContainer>();
    ASSERT_TRUE(container);
    // The streamed message is evaluated only when the check fails, so front() is not reached on an
    // empty list.
    EXPECT_TRUE(log.Texts(Engine::LogLevel::Error).empty()) << log.Texts(Engine::LogLevel::Error).front();
    // The tree order is the one the managers' declared dependencies need: each comes after every
    // service it needs.
    const std::vector<Common::Managers::Manager*> managers = container->GetManagers();
    // With fewer than two managers the loop below would prove nothing about their order.
    ASSERT_GT(managers.size(), 1u);
    for (size_t at = 0; at < managers.size(); ++at) {
        for (const Engine::Type* dependency : managers[at]->GetDependencies()) {
            // Only the range before the manager is searched: at index 2 that is entries 0 and 1.
            // The manager itself and later ones do not count, and for the first manager the range
            // is empty, so any dependency it declared would fail.
            const auto before = std::find_if(managers.begin(), managers.begin() + static_cast<long>(at),
                                             [dependency](const Common::Managers::Manager* manager) {
                                                 return dependency->IsInstance(manager);
                                             });
            EXPECT_NE(before, managers.begin() + static_cast<long>(at))
                << managers[at]->GetType().FullName() << " needs " << dependency->FullName() << " before it";
        }
    }
    EXPECT_EQ(Common::Utils::PlayerSession::GetSessionNo(), 1);
    EXPECT_TRUE(Common::Managers::Manager::Contains<Common::Managers::StateMachineManager>());
}

TEST(MainSceneTest, EverySoundThatCodePlaysHasAGroupWithAClip) {
    Testing::TestRuntime test;
    Game::RegisterGameContent();
    ASSERT_TRUE(Engine::SceneManager::LoadScene(Game::MainSceneName));
    auto* audio = Common::Managers::Manager::Get<AudioManager>();
    ASSERT_TRUE(audio);
    // The interface widgets' clicks and counter bumps go through it too.
    EXPECT_EQ(Common::GameUI::IInterfaceSounds::Find(),
              static_cast<Common::GameUI::IInterfaceSounds*>(audio));

    for (const char* name : {"weaponHit", "land", "jump", "walk", "glide", "weaponSkill", "weaponSkillLoop",
                             "weaponSkillEnd", "hurryUp", "arenaTheme", "MenuMusic", "buttonClick"}) {
        std::shared_ptr<Engine::AudioClip> clip;
        bool found = false;
        for (const auto& group : audio->audioGroups) {
            for (const auto& entry : group.audioClips) {
                // The first entry holding the name decides. If its clip is null the check fails,
                // even when a later group has a usable clip under the same name.
                if (!found && entry.audioClipName == name) {
                    found = true;
                    clip = entry.audioClip;
                }
            }
        }
        ASSERT_TRUE(found) << name;
        EXPECT_TRUE(clip && clip->length() > 0) << name;
    }
    // A group answers for all its names, so this also shows that "walk" and "glide" are in
    // different groups; in a shared one "glide" would report playing too.
    audio->PlayAudioLoop("walk");
    EXPECT_TRUE(audio->IsAudioGroupPlaying("walk"));
    EXPECT_FALSE(audio->IsAudioGroupPlaying("glide")) << "the movement loops stop independently";
}

// Every screen below the state machine, and every tab below the menu, finds its view template, so
// no push fails for a template the assembly forgot to register.
TEST(MainSceneTest, EveryScreenFindsItsViewTemplate) {
    Testing::TestRuntime test;
    Game::RegisterGameContent();
    ASSERT_TRUE(Engine::SceneManager::LoadScene(Game::MainSceneName));
    auto* machine = Common::Managers::Manager::Get<Common::Managers::StateMachineManager>();
    ASSERT_NE(machine, nullptr);
    size_t screens = 0;
    for (auto* screen :
         machine->gameObject()->GetComponentsInChildren<Common::Managers::States::UI::UIConnectedStateBase>(true)) {
        ++screens;
        // A template set on the screen itself is enough; the resource path is tried only without
        // one.
        EXPECT_TRUE(screen->uiTemplate || Engine::Resources::Load<Engine::Prefab>(screen->uiTemplateResource))
            << Engine::Type::OfObject(*screen).FullName() << " has no template at " << screen->uiTemplateResource;
    }
    // Keeps the loop from passing because it found few screens or none.
    EXPECT_GT(screens, 10u);
}

} // namespace
