/*
 * Checks two mixer services, one common and one for gameplay, that work on the same application
 * mixer held by the sounds manager. The main level lives in that mixer as an exposed parameter, so
 * a change made through one service is read back through the other. The fixture builds all three
 * managers for each test; a separate test runs without the mixer resource.
 */
#include "engine/audio/AudioSource.h"
#include "engine/object/GameObject.h"
#include "engine/resources/Resources.h"
#include "gameplay/audio/CommonMixersManager.h"
#include "gameplay/audio/GameplayMixersManager.h"
#include "gameplay/audio/Sound.h"
#include "tests/core/support/ManagersScene.h"
#include "tests/gameplay/audio/AudioTesting.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

using namespace Engine;
using Common::Managers::SoundsManager;

namespace {

class MixersManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        CoreTesting::LoadManagers([this](GameObject* container) {
            sounds = AudioTesting::AddSoundsManager(container);
            common = CoreTesting::AddManager<Common::Audio::MixersManager>(container);
            gameplay = CoreTesting::AddManager<Gameplay::Audio::MixersManager>(container);
        });
    }

    // Declared first, so the runtime exists before SetUp loads the managers into it. The pointers
    // below do not own what they point to.
    Testing::TestRuntime test;
    SoundsManager* sounds = nullptr;
    Common::Audio::MixersManager* common = nullptr;
    Gameplay::Audio::MixersManager* gameplay = nullptr;
};

TEST_F(MixersManagerTest, BothServicesFindTheirGroupsInTheApplicationMixer) {
    ASSERT_TRUE(common->uiMixerGroup);
    EXPECT_EQ(common->uiMixerGroup->path(), "Master/UI");
    EXPECT_EQ(gameplay->uiMixerGroup, common->uiMixerGroup);
    ASSERT_TRUE(gameplay->musicMixerGroup);
    EXPECT_EQ(gameplay->musicMixerGroup->path(), "Master/Music");
    EXPECT_EQ(&gameplay->uiMixerGroup->audioMixer(), sounds->mixer.get())
        << "the groups belong to the mixer whose main level the sounds manager holds";
    EXPECT_EQ(common->manager.Get(), sounds);
}

TEST_F(MixersManagerTest, MainLevelIsTheExposedVolumeOfTheSoundsManagersMixer) {
    struct Case {
        float decibels;
        bool muted;
    } cases[] = {{0, false}, {-80, true}, {-10, true}, {3, true}};
    // In these cases 0 dB alone counts as unmuted: -10 dB is still audible and 3 dB is louder than
    // normal, yet both report muted.
    for (const Case& c : cases) {
        common->SetMainVolume(c.decibels);
        // Starts at a value that none of the cases uses, so a read that left it untouched would
        // fail the comparison.
        float stored = 1;
        ASSERT_TRUE(sounds->mixer->GetFloat("mainVolume", stored));
        EXPECT_FLOAT_EQ(stored, c.decibels);
        EXPECT_FLOAT_EQ(gameplay->mainVolume(), c.decibels);
        EXPECT_EQ(common->mainMuted(), c.muted) << c.decibels << " dB";
        EXPECT_EQ(gameplay->mainMuted(), c.muted) << c.decibels << " dB";
    }
}

TEST_F(MixersManagerTest, MutingTheMainLevelSilencesTheInterfaceGroup) {
    gameplay->MuteMain();
    EXPECT_FLOAT_EQ(common->mainVolume(), -80);
    // As an amplitude, -80 dB would be 0.0001, but the gain is expected to be exactly zero at this
    // level.
    EXPECT_FLOAT_EQ(common->uiMixerGroup->EffectiveGain(), 0.0f);
    common->UnmuteMain();
    EXPECT_FLOAT_EQ(gameplay->mainVolume(), 0);
    EXPECT_FLOAT_EQ(common->uiMixerGroup->EffectiveGain(), 1.0f);

    // From 0 dB the steps give muted, unmuted, muted. Each swap must see the state left by the
    // step before, even when the other service made it.
    gameplay->SetMainMuted(true);
    EXPECT_TRUE(common->mainMuted());
    gameplay->SwapMainMute();
    EXPECT_FALSE(common->mainMuted());
    common->SwapMainMute();
    EXPECT_TRUE(gameplay->mainMuted());
    EXPECT_FLOAT_EQ(gameplay->mainVolume(), -80);
}

TEST_F(MixersManagerTest, InterfaceSoundPlaysThroughTheInterfaceGroup) {
    Gameplay::Audio::MixersManager::Play(AudioTesting::Clip(1.0f));
    auto played = sounds->gameObject()->GetComponents<AudioSource>();
    ASSERT_EQ(played.size(), 1u);
    EXPECT_TRUE(played.front()->isPlaying());
    EXPECT_EQ(played.front()->outputAudioMixerGroup, gameplay->uiMixerGroup);

    // A null clip is ignored and adds no source, so the count stays at the one from the first
    // call.
    Gameplay::Audio::MixersManager::Play(nullptr);
    EXPECT_EQ(sounds->gameObject()->GetComponents<AudioSource>().size(), 1u);
}

TEST(MixersManagerMissingTest, WithoutTheMixerResourceThereAreNoGroups) {
    Testing::TempFolder data;
    Engine::RuntimeConfig config;
    config.dataDir = data.path();
    config.persistentPreferences = false;
    Testing::TestRuntime test(config);
    SoundsManager* sounds = nullptr;
    Gameplay::Audio::MixersManager* gameplay = nullptr;
    CoreTesting::LoadManagers([&](GameObject* container) {
        // Added directly and not through AddSoundsManager, because that helper calls into the
        // mixer it has just loaded, and the empty data folder provides none.
        sounds = CoreTesting::AddManager<SoundsManager>(container);
        gameplay = CoreTesting::AddManager<Gameplay::Audio::MixersManager>(container);
    });
    EXPECT_FALSE(gameplay->uiMixerGroup);
    EXPECT_FALSE(gameplay->musicMixerGroup);
    EXPECT_FLOAT_EQ(gameplay->mainVolume(), 0);
    gameplay->MuteMain(); // no mixer: nothing to write

    // A sound still plays without a mixer; it just has no group to go through.
    Gameplay::Audio::MixersManager::Play(AudioTesting::Clip(1.0f));
    auto played = sounds->gameObject()->GetComponents<AudioSource>();
    ASSERT_EQ(played.size(), 1u);
    EXPECT_TRUE(played.front()->isPlaying());
    EXPECT_EQ(played.front()->outputAudioMixerGroup, nullptr) << "the default output";
}

} // namespace
