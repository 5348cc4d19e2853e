/*
 * Checks that the clip service finds a sound by file name or by enum value, whether its clips are
 * loaded at start-up or on demand, and that an unknown name gives null and a warning. BuildClips
 * creates the service inside a managers scene, so each test makes its TestRuntime first and
 * queries the service while that runtime lives. A last test pins the numbers and names of the
 * sound enum.
 */
#include "gameplay/audio/ClipsManager.h"

#include "engine/object/GameObject.h"
#include "gameplay/audio/GameSound.h"
#include "tests/core/support/ManagersScene.h"
#include "tests/gameplay/audio/AudioTesting.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>
#include <string>

using namespace Engine;
using Common::Audio::ClipsManager;
using Gameplay::Audio::GameSound;

namespace {

// The flag is set inside the callback, straight after the component is added, so that it is in
// place before the managers finish loading.
ClipsManager* BuildClips(bool loadAllClipsOnInit) {
    ClipsManager* clips = nullptr;
    CoreTesting::LoadManagers([&](GameObject* container) {
        clips = CoreTesting::AddManager<ClipsManager>(container);
        clips->loadAllClipsOnInit = loadAllClipsOnInit;
    });
    return clips;
}

TEST(ClipsManagerTest, LooksClipsUpByNameAndBySoundValue) {
    for (bool preload : {true, false}) {
        Testing::TestRuntime test;
        ClipsManager* clips = BuildClips(preload);
        struct Case {
            std::shared_ptr<AudioClip> clip;
            std::string name;
        } cases[] = {
            {clips->GetClipFor("coin_bump"), "coin_bump"},
            {clips->GetClipFor("MenuMusic"), "MenuMusic"},
            {clips->GetClipFor(GameSound::WALK), "walk"},
            {clips->GetClipFor(GameSound::WINDOW_SLIDE_IN), "window_slide_in"},
        };
        for (const Case& c : cases) {
            // The assertion ends the test on a null clip, before the lines below dereference it.
            ASSERT_TRUE(c.clip) << c.name << (preload ? " preloaded" : " on demand");
            EXPECT_EQ(c.clip->GetName(), c.name);
            EXPECT_GT(c.clip->length(), 0.0f);
        }
        // Compares the pointers, so a second lookup must return the same clip object and not an
        // equal copy.
        EXPECT_EQ(clips->GetClipFor("coin_bump"), cases[0].clip) << "cached";
    }
}

TEST(ClipsManagerTest, MissingClipIsNoneWithAWarning) {
    for (bool preload : {true, false}) {
        Testing::TestRuntime test;
        ClipsManager* clips = BuildClips(preload);
        // The capture starts after the service is built, because the warnings are compared as an
        // exact list and must come from the three lookups.
        Testing::LogCapture log;
        EXPECT_EQ(clips->GetClipFor("no_such_clip"), nullptr);
        EXPECT_EQ(clips->GetClipFor(GameSound::CREEPER_EXPLODE), nullptr);
        EXPECT_EQ(clips->GetClipFor("Walk"), nullptr) << "names are case-sensitive";
        EXPECT_EQ(log.Texts(LogLevel::Warning),
                  (std::vector<std::string>{"Can't find sound no_such_clip",
                                            "Can't find sound creeper_explode", "Can't find sound Walk"}));
    }
}

TEST(ClipsManagerTest, EmptyAudioFolderIsReported) {
    Testing::TempFolder data;
    Engine::RuntimeConfig config;
    config.dataDir = data.path();
    config.persistentPreferences = false;
    Testing::TestRuntime test(config);
    // Here the capture has to start before BuildClips, since the warning about the folder is
    // logged during the preload.
    Testing::LogCapture log;
    ClipsManager* clips = BuildClips(true);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "The audio resource folder Audio/ holds no clips"));
    EXPECT_EQ(clips->GetClipFor("coin_bump"), nullptr);
}

TEST(GameSoundTest, ValuesAreNamedInOrder) {
    struct Case {
        GameSound sound;
        int value;
        const char* name;
    } cases[] = {{GameSound::BUTTON_CLICK, 0, "BUTTON_CLICK"},
                 {GameSound::WINDOW_SLIDE_IN, 1, "WINDOW_SLIDE_IN"},
                 {GameSound::RESOURCE_PICKUP, 21, "RESOURCE_PICKUP"},
                 {GameSound::WALK, 28, "WALK"},
                 {GameSound::DAILY_REWARD, 31, "DAILY_REWARD"},
                 {static_cast<GameSound>(40), 40, "40"}};
    // 40 has no enumerator of its own, so its name is expected to be the plain number.
    for (const Case& c : cases) {
        EXPECT_EQ(static_cast<int>(c.sound), c.value);
        EXPECT_EQ(Gameplay::Audio::ToString(c.sound), c.name);
    }
}

} // namespace
