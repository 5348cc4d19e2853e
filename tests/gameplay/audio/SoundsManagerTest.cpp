/*
 * Runs the sound pool through real playback: a Sound description is filled in, its Play hands it
 * to the loaded manager, and the checks read the audio sources that appear on the manager's own
 * object. An enabled source is one in use and a disabled one is idle, so the tests count both to
 * see the pool grow, return sources and reuse them. Time moves only when a test runs frames, so
 * sounds started back to back overlap. The fixture loads the manager before each of its tests,
 * while the start tests at the end load it themselves to control what it finds.
 */
#include "gameplay/audio/SoundsManager.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/GameObject.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/render/Camera.h"
#include "engine/transform/Transform.h"
#include "gameplay/audio/Sound.h"
#include "tests/core/support/ManagersScene.h"
#include "tests/gameplay/audio/AudioTesting.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>
#include <optional>
#include <vector>

using namespace Engine;
using Common::Managers::SoundsManager;
using Common::Managers::Audio::Sound;

namespace {

class SoundsManagerTest : public ::testing::Test {
protected:
    // The callback stores the manager while the scene is being built, so the pointer is valid once
    // LoadManagers returns and test bodies use it without a check.
    void SetUp() override {
        CoreTesting::LoadManagers(
            [this](GameObject* container) { sounds = AudioTesting::AddSoundsManager(container); });
    }

    // Asks the object afresh on each call, idle sources included, so the size is that of the whole
    // pool and not the number of sounds playing.
    std::vector<AudioSource*> Sources() const { return sounds->gameObject()->GetComponents<AudioSource>(); }
    // Counts by the enabled flag, which the pool clears when a clip has ended; isPlaying is not
    // consulted here.
    int PlayingSources() const {
        int count = 0;
        for (AudioSource* source : Sources()) {
            count += source->IsEnabled() ? 1 : 0;
        }
        return count;
    }
    // Sound::Play is given no manager and finds the loaded one itself, so this helper can be
    // static but works only after SetUp.
    static void Play(std::shared_ptr<AudioClip> clip) {
        Sound sound;
        sound.clip = std::move(clip);
        sound.Play();
    }

    Testing::TestRuntime test;
    SoundsManager* sounds = nullptr;
};

TEST_F(SoundsManagerTest, FinishedSourceReturnsToThePoolAndIsReused) {
    auto first = AudioTesting::Clip(0.1f, "first");
    Play(first);
    // Has to be an assertion that stops the test, because front() on an empty vector is undefined.
    ASSERT_EQ(Sources().size(), 1u);
    AudioSource* source = Sources().front();
    EXPECT_TRUE(source->IsEnabled());
    EXPECT_TRUE(source->isPlaying());
    EXPECT_TRUE(sounds->IsPlayingClip(first.get()));

    test.Frames(4);
    EXPECT_TRUE(source->IsEnabled()) << "still playing after 4 frames of a 0.1-s clip";
    test.Frames(4);
    EXPECT_FALSE(source->IsEnabled()) << "back on the idle stack after the clip ended";
    EXPECT_FALSE(sounds->IsPlayingClip(first.get()));

    auto second = AudioTesting::Clip(0.1f, "second");
    Play(second);
    // Still one source, and the same pointer as before: the second clip took the idle source
    // instead of adding another.
    ASSERT_EQ(Sources().size(), 1u);
    EXPECT_EQ(Sources().front(), source);
    EXPECT_EQ(source->clip, second);
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(SoundsManagerTest, PoolGrowsWithABurstAndKeepsItsSources) {
    // No frame runs between the three plays, so no source can come free and each play has to add
    // one.
    for (int i = 0; i < 3; ++i) {
        Play(AudioTesting::Clip(0.05f));
    }
    EXPECT_EQ(Sources().size(), 3u);
    EXPECT_EQ(PlayingSources(), 3);

    test.Frames(5);
    EXPECT_EQ(Sources().size(), 3u) << "sources are never destroyed";
    EXPECT_EQ(PlayingSources(), 0);

    // Two of the three idle sources are taken again, which leaves the pool at 3 with 2 enabled.
    Play(AudioTesting::Clip(0.05f));
    Play(AudioTesting::Clip(0.05f));
    EXPECT_EQ(Sources().size(), 3u);
    EXPECT_EQ(PlayingSources(), 2);
}

TEST_F(SoundsManagerTest, LongSoundKeepsItsSourceWhileShortOnesCycle) {
    auto music = AudioTesting::Clip(10.0f, "long");
    Play(music);
    Play(AudioTesting::Clip(0.05f));
    test.Frames(5);
    // The first short clip has ended by now, so this one takes its source. A total of 3 would mean
    // the source was not returned, and a silent long clip would mean the wrong one was taken.
    Play(AudioTesting::Clip(0.05f));
    EXPECT_EQ(Sources().size(), 2u);
    EXPECT_TRUE(sounds->IsPlayingClip(music.get()));
}

TEST_F(SoundsManagerTest, DescriptionWithoutClipPlaysNothing) {
    Sound sound;
    sound.Play();
    // Play gives up before it asks the pool for a source, so not even an idle one is left behind.
    EXPECT_TRUE(Sources().empty());
}

TEST_F(SoundsManagerTest, DescriptionIsCopiedOntoTheSource) {
    auto group = sounds->mixer->FindMatchingGroups("SFX").front();
    Sound sound;
    sound.clip = AudioTesting::Clip(1.0f);
    sound.mixerGroup = group;
    sound.volume = 0.4f;
    sound.pitch = 1.5f;
    sound.Play();
    AudioSource* source = Sources().front();
    EXPECT_EQ(source->clip, sound.clip);
    EXPECT_EQ(source->outputAudioMixerGroup, group);
    EXPECT_FLOAT_EQ(source->volume(), 0.4f);
    EXPECT_FLOAT_EQ(source->panStereo(), 0.5f) << "the default pan";
    EXPECT_FLOAT_EQ(source->pitch(), 1.5f);
}

TEST_F(SoundsManagerTest, RandomPitchSpreadsEvenlyAroundThePitch) {
    Sound sound;
    sound.clip = AudioTesting::Clip(1.0f);
    sound.randomizePitch = 0.2f;
    // Both start outside the expected range of 0.9 to 1.1, so the first draw replaces them.
    float lowest = 2, highest = 0;
    for (int i = 0; i < 200; ++i) {
        sound.Play();
        // Without frames in between, each play adds a source, and back() is the newest one,
        // carrying the pitch just drawn.
        float pitch = Sources().back()->pitch();
        lowest = std::min(lowest, pitch);
        highest = std::max(highest, pitch);
    }
    // The spread is half of randomizePitch to either side of the default pitch: 1 - 0.1 = 0.9 and
    // 1 + 0.1 = 1.1. The margin of 1e-6 covers float rounding.
    EXPECT_GE(lowest, 0.9f - 1e-6f);
    EXPECT_LE(highest, 1.1f + 1e-6f);
    // Guards against a spread that is too narrow or one-sided. With an even spread a quarter of
    // the draws falls below 0.95, so 200 draws miss that end with a chance of about 0.75 to the
    // power of 200; the upper end is alike.
    EXPECT_LT(lowest, 0.95f);
    EXPECT_GT(highest, 1.05f);
}

TEST_F(SoundsManagerTest, SoundFromAnObjectPlaysOnThePoolWithoutACamera) {
    Testing::LogCapture log;
    GameObject* emitter = GameObject::Create("Emitter");
    Sound sound;
    sound.clip = AudioTesting::Clip(1.0f);
    sound.volumeFrom = Sound::EVolumeFrom::POSITION;
    sound.panStereoFrom = Sound::EPanStereoFrom::POSITION;
    sound.Play(&emitter->transform());

    EXPECT_TRUE(log.Contains(LogLevel::Warning,
                             "There's no main camera - we can't calculate volume from worldPosition"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning,
                             "There's no main camera - we can't calculate pan stereo from worldPosition"));
    // With no camera to measure from, the description keeps its default volume and pan, and the
    // sound is still played.
    EXPECT_FLOAT_EQ(sound.volume, 1.0f);
    EXPECT_FLOAT_EQ(sound.panStereo, 0.5f);
    // The object passed to Play only lends its position; the source is on the manager's object.
    EXPECT_EQ(emitter->GetComponent<AudioSource>(), nullptr);
    ASSERT_EQ(Sources().size(), 1u);
    EXPECT_TRUE(Sources().front()->isPlaying());

    // Manual modes ask nothing of the object.
    Testing::LogCapture quiet;
    Sound manual;
    manual.clip = sound.clip;
    manual.Play(&emitter->transform());
    EXPECT_TRUE(quiet.Texts(LogLevel::Warning).empty());
}

TEST_F(SoundsManagerTest, PositionModesTakeVolumeAndPanFromTheMainCamera) {
    GameObject* eye = GameObject::Create("Main Camera");
    // The tag is what makes this the main camera that the position modes look up.
    eye->tag = "MainCamera";
    Camera* camera = eye->AddComponent<Camera>();
    // Turns a fraction of the screen width and a depth into a world point at mid-height, so the
    // cases hold for whatever screen size the runtime uses.
    auto screen = [camera](float x, float depth) {
        return camera->ScreenToWorldPoint({x * static_cast<float>(camera->pixelWidth()),
                                           0.5f * static_cast<float>(camera->pixelHeight()), depth});
    };
    struct Case {
        const char* name;
        Vector3 position;
        std::optional<float> volume;
        float pan;
    };
    // Volume falls with distance: 75 is half of 150, giving 0.5, and 200 is held at 0 instead of
    // going negative. Pan is the screen fraction minus 0.5, so the left edge gives -0.5. The edge
    // cases leave volume open because a point off the axis is farther away than its depth, by an
    // amount that depends on the view angle.
    const Case cases[] = {
        {"centre at half the distance", screen(0.5f, 75), 0.5f, 0.0f},
        {"at the camera", screen(0.5f, 0), 1.0f, 0.0f},
        {"beyond the distance", screen(0.5f, 200), 0.0f, 0.0f},
        {"left edge", screen(0.0f, 30), std::nullopt, -0.5f},
        {"right edge", screen(1.0f, 30), std::nullopt, 0.5f},
    };
    for (const Case& c : cases) {
        GameObject* emitter = GameObject::Create(c.name);
        emitter->transform().SetPosition(c.position);
        Sound sound;
        sound.clip = AudioTesting::Clip(0.1f);
        sound.volumeFrom = Sound::EVolumeFrom::POSITION;
        sound.panStereoFrom = Sound::EPanStereoFrom::POSITION;
        sound.Play(&emitter->transform());
        // Play writes the computed volume and pan back into the description, which is why they are
        // read from the sound and not from a source.
        if (c.volume) {
            EXPECT_NEAR(sound.volume, *c.volume, 1e-3f) << c.name;
        }
        EXPECT_NEAR(sound.panStereo, c.pan, 1e-3f) << c.name;
    }
}

TEST_F(SoundsManagerTest, SwitchingSoundOffSilencesTheListenerAndIsSaved) {
    sounds->SetSoundEnabled(false);
    EXPECT_FALSE(sounds->soundEnabled());
    EXPECT_FLOAT_EQ(AudioListener::volume(), 0.0f);
    // The fallback of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(PlayerPrefs::GetInt(SoundsManager::KEY_SOUND_ENABLED, -1), 0);

    sounds->SetSoundEnabled(true);
    EXPECT_TRUE(sounds->soundEnabled());
    EXPECT_FLOAT_EQ(AudioListener::volume(), 1.0f);
    EXPECT_EQ(PlayerPrefs::GetInt(SoundsManager::KEY_SOUND_ENABLED, -1), 1);
}

TEST(SoundsManagerStartTest, StoredSwitchDecidesWhetherTheGameStartsSilent) {
    struct Case {
        // Only 1 or an absent value starts with sound; other numbers such as 2 and -1 count as
        // off, so this is not a test for non-zero.
        std::optional<int> stored;
        bool enabled;
    } cases[] = {{std::nullopt, true}, {1, true}, {0, false}, {2, false}, {-1, false}};
    for (const Case& c : cases) {
        Testing::TestRuntime test;
        // Must come before the managers load, since the manager takes the switch over while
        // starting.
        if (c.stored) {
            PlayerPrefs::SetInt(SoundsManager::KEY_SOUND_ENABLED, *c.stored);
        }
        SoundsManager* sounds = nullptr;
        CoreTesting::LoadManagers(
            [&](GameObject* container) { sounds = AudioTesting::AddSoundsManager(container); });
        EXPECT_EQ(sounds->soundEnabled(), c.enabled) << "stored " << c.stored.value_or(-99);
        EXPECT_EQ(AudioListener::volume(), c.enabled ? 1.0f : 0.0f);
    }
}

TEST(SoundsManagerStartTest, SourcesAlreadyOnItsObjectJoinThePoolAndAMissingMixerIsReported) {
    Testing::TestRuntime test;
    Testing::LogCapture log;
    AudioSource* existing = nullptr;
    SoundsManager* sounds = nullptr;
    CoreTesting::LoadManagers([&](GameObject* container) {
        sounds = CoreTesting::AddManager<SoundsManager>(container);
        // Added after the manager but within the same callback, and still adopted: the manager
        // collects the sources on its object once the callback is done, and disables them as idle.
        existing = sounds->gameObject()->AddComponent<AudioSource>();
    });
    EXPECT_TRUE(
        log.Contains(LogLevel::Error, "No mixer or master mixer group set in SoundsManagerBehaviour!"));
    EXPECT_FALSE(existing->IsEnabled());

    Sound sound;
    sound.clip = AudioTesting::Clip(1.0f);
    sound.Play();
    // The count stays at 1 because the adopted source is used first; the missing mixer is logged
    // as an error but does not stop playback.
    EXPECT_EQ(sounds->gameObject()->GetComponents<AudioSource>().size(), 1u);
    EXPECT_TRUE(existing->isPlaying());
}

} // namespace
