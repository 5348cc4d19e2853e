#include "game/scenes/MainScene.h"

#include "app/AppRunner.h"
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

#include <atomic>
#include <gtest/gtest.h>

namespace {

TEST(MainSceneTest, BuildsTheContainerInitialisesItsManagersAndCountsTheSession) {
    Testing::TempFolder data;
    Testing::TestRuntime test({.persistentPreferences = true, .dataFolder = data.path()});
    Game::RegisterGameContent();
    ASSERT_TRUE(Engine::SceneManager::LoadScene(Game::MainSceneName));

    auto* container = Engine::FindObjectOfType<Common::Managers::ManagersContainer>();
    ASSERT_TRUE(container);
    std::vector<std::string> names;
    for (auto* manager : container->GetManagers()) {
        names.push_back(manager->GetType().FullName());
    }
    // The default head first (its declared dependencies need this order), then the game's services.
    EXPECT_EQ(names, (std::vector<std::string>{"Common.Managers.ConnectionInfoManager",
                                               "Common.Managers.StatsManager",
                                               "Common.Managers.TranslationsManager",
                                               "Common.Managers.LocalNotificationsManager",
                                               "Common.Managers.RetentionNotificationsManager",
                                               "Common.Managers.FeedbackManager",
                                               "Common.Managers.CrosspromoManager",
                                               "Common.Managers.TotalPlaytimeManager",
                                               "Common.Managers.CanvasManager",
                                               "Common.Managers.TapjoyManager",
                                               "Common.Managers.StateMachineManager",
                                               "Common.Managers.ErrorsTrackerManager",
                                               "WebRequestManager",
                                               "Common.Managers.NicknamesManager",
                                               "Gameplay.ModelManager",
                                               "DataAssetsManager",
                                               "Common.Managers.IronSourceManager",
                                               "Common.Managers.RewardedAdsManager",
                                               "GameUI.ColorManager",
                                               "Common.GameUI.ToastManager",
                                               "Common.Managers.ScreenOrientationManager",
                                               "Common.Managers.SoundsManager",
                                               "Common.Audio.ClipsManager",
                                               "Common.Audio.MixersManager",
                                               "Gameplay.Audio.MixersManager",
                                               "Common.Audio.MusicManager",
                                               "Gameplay.Audio.MusicManager",
                                               "AudioManager",
                                               "ItemVInventory.ItemsManager",
                                               "PlayerStandingManager",
                                               "PlayerInfoManager",
                                               "ArenaUnlockManager",
                                               "UI.GemSpritesManager",
                                               "MultiplayerManager",
                                               "Gameplay.TalloSoftCurrencyManager",
                                               "Gameplay.HardCurrencyManager",
                                               "Chests.ChestManager",
                                               "ItemVInventory.WeaponRarityManager",
                                               "Rankings.RankingsManager",
                                               "Inbox.InboxManager",
                                               "Offers.OfferpackManager"}));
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
                if (!found && entry.audioClipName == name) {
                    found = true;
                    clip = entry.audioClip;
                }
            }
        }
        ASSERT_TRUE(found) << name;
        EXPECT_TRUE(clip && clip->length() > 0) << name;
    }
    audio->PlayAudioLoop("walk");
    EXPECT_TRUE(audio->IsAudioGroupPlaying("walk"));
    EXPECT_FALSE(audio->IsAudioGroupPlaying("glide")) << "the movement loops stop independently";
}

TEST(MainSceneTest, EachHeadlessRunOfTheGameRaisesTheSessionCounter) {
    Testing::TempFolder data;
    App::AppOptions options;
    options.headless = true;
    options.fast = true;
    options.frames = 5;
    options.dataDir = data.path();
    std::atomic<bool> stop{false};
    ASSERT_EQ(App::Run(options, stop), 0);
    ASSERT_EQ(App::Run(options, stop), 0);

    Engine::PreferenceStore store(data.path() / "preferences.sqlite");
    EXPECT_EQ(store.GetInt(Common::Utils::PlayerSession::SESSION_NO_ID), 2);
}

} // namespace

namespace {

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
        EXPECT_TRUE(screen->uiTemplate || Engine::Resources::Load<Engine::Prefab>(screen->uiTemplateResource))
            << Engine::Type::OfObject(*screen).FullName() << " has no template at " << screen->uiTemplateResource;
    }
    EXPECT_GT(screens, 10u);
}

} // namespace
