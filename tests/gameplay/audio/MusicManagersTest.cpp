/*
 * Checks two music services, each driving an audio source on its own object. The common one fades
 * a looping clip in and out, and its tests step chosen frame lengths to read the volume along the
 * ramp. The gameplay one plays a weighted random playlist with pauses and a varied pitch, so its
 * tests record clip starts over simulated time and check ranges or permitted sequences instead of
 * exact results.
 */
#include "engine/audio/AudioSource.h"
#include "engine/object/GameObject.h"
#include "engine/time/Time.h"
#include "gameplay/audio/CommonMusicManager.h"
#include "gameplay/audio/GameplayMusicManager.h"
#include "tests/core/support/ManagersScene.h"
#include "tests/gameplay/audio/AudioTesting.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace Engine;

namespace {

constexpr double kFrame = 1.0 / 60.0;

// A music service with an audio source of its own on its object.
template <class T> T* AddMusicService(GameObject* container, AudioSource*& source) {
    T* service = CoreTesting::AddManager<T>(container);
    source = service->gameObject()->template AddComponent<AudioSource>();
    source->playOnAwake = false;
    return service;
}

class FaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The clip and loop flag are set while the managers are being built, so the source is
        // ready when the service starts.
        CoreTesting::LoadManagers([this](GameObject* container) {
            music = AddMusicService<Common::Audio::MusicManager>(container, source);
            source->clip = AudioTesting::Clip(60.0f, "bed");
            source->loop = true;
        });
    }

    Testing::TestRuntime test;
    Common::Audio::MusicManager* music = nullptr;
    AudioSource* source = nullptr;
};

TEST_F(FaderTest, StartsSilentAndStaysSoUntilAskedToPlay) {
    test.Run(3.0, kFrame);
    EXPECT_FLOAT_EQ(source->volume(), 0.0f);
    EXPECT_FALSE(music->IsPlaying());
}

TEST_F(FaderTest, PlayRampsUpOverTwoAndAHalfSecondsOfRealTimeWhileThePauseHoldsTheGame) {
    // With game time stopped, the ramp can advance only if it is driven by real time.
    Time::SetTimeScale(0);
    music->Play();
    test.Frame(0.25);
    EXPECT_TRUE(music->IsPlaying()) << "started once audible";
    // The ramp is linear up to 0.234 in 2.5 s: 0.25 s is a tenth, 0.0234; after 1.25 s it is half,
    // 0.117; after 2.5 s it is full.
    EXPECT_NEAR(source->volume(), 0.0234f, 1e-5f);
    test.Frame(1.0);
    EXPECT_NEAR(source->volume(), 0.117f, 1e-5f);
    test.Frame(1.25);
    EXPECT_FLOAT_EQ(source->volume(), 0.234f);
    test.Run(2.0, kFrame);
    EXPECT_FLOAT_EQ(source->volume(), 0.234f);
}

TEST_F(FaderTest, StopRampsDownFromThePreviousTargetAndStopsTheSourceAtSilence) {
    music->Play();
    test.Frame(1.25);
    EXPECT_NEAR(source->volume(), 0.117f, 1e-5f);

    music->Stop();
    // A frame of zero length shows where the ramp begins. The volume jumps from 0.117 up to 0.234,
    // as the fade does not start from the current level.
    test.Frame(0.0);
    EXPECT_FLOAT_EQ(source->volume(), 0.234f) << "the down ramp starts at the last target";
    test.Frame(1.25);
    EXPECT_NEAR(source->volume(), 0.117f, 1e-5f);
    EXPECT_TRUE(music->IsPlaying());
    test.Frame(1.25);
    // 1.25 s and 1.25 s complete the 2.5 s ramp, and the source stops once the volume is zero.
    EXPECT_FLOAT_EQ(source->volume(), 0.0f);
    EXPECT_FALSE(music->IsPlaying());
}

class PlaylistTest : public ::testing::Test {
protected:
    void SetUp() override {
        CoreTesting::LoadManagers([this](GameObject* container) {
            music = AddMusicService<Gameplay::Audio::MusicManager>(container, source);
            source->SetPitch(1.2f);
        });
        music->availableClips = std::make_shared<Gameplay::Audio::ClipsList>("Playlist");
        music->minPauseBetweenClips = 2;
        music->maxPauseBetweenClips = 5;
        music->maxPitchChange = 0.1f;
    }

    std::shared_ptr<AudioClip> AddClip(const std::string& name, int weight, float seconds = 1.0f) {
        auto clip = AudioTesting::Clip(seconds, name);
        music->availableClips->audioClips.push_back({clip, weight});
        return clip;
    }

    struct Start {
        std::string clip;
        float at;
        float pitch;
    };
    // Runs 1/60-s frames for `seconds`, noting each clip start.
    std::vector<Start> Listen(double seconds) {
        std::vector<Start> starts;
        bool wasPlaying = source->isPlaying();
        for (double t = 0; t < seconds; t += kFrame) {
            test.Frame(kFrame);
            // Notes only the change from silent to playing. This also catches a clip that follows
            // itself, because the pause of at least 2 s leaves silent frames in between.
            if (source->isPlaying() && !wasPlaying) {
                starts.push_back({source->clip->GetName(), Time::realtimeSinceStartup(), source->pitch()});
            }
            wasPlaying = source->isPlaying();
        }
        return starts;
    }
    static std::string Sequence(const std::vector<Start>& starts) {
        std::string names;
        for (const Start& start : starts) {
            names += start.clip;
        }
        return names;
    }

    Testing::TestRuntime test;
    Gameplay::Audio::MusicManager* music = nullptr;
    AudioSource* source = nullptr;
};

TEST_F(PlaylistTest, SilentUntilSwitchedOn) {
    AddClip("A", 1);
    EXPECT_TRUE(music->CanPlay());
    EXPECT_TRUE(Listen(10).empty());
    EXPECT_EQ(music->currentClip(), nullptr);
}

TEST_F(PlaylistTest, NeverRepeatsAClipUnlessItIsTheOnlyOne) {
    struct Case {
        std::vector<std::pair<std::string, int>> clips;
        std::vector<std::string> allowed; // the possible sequences of the first five clips
    } cases[] = {
        {{{"A", 1}}, {"AAAAA"}},
        {{{"A", 1}, {"B", 1}}, {"ABABA", "BABAB"}},
        {{{"A", 1}, {"B", 0}, {"C", 4}}, {"ACACA", "CACAC"}},
    };
    for (const Case& c : cases) {
        music->availableClips->audioClips.clear();
        for (const auto& [name, weight] : c.clips) {
            AddClip(name, weight);
        }
        music->SetStatus(true);
        // Five starts fit even at the slowest pace: five pauses of 5 s and four clips of 1 / 1.1 =
        // 0.91 s take about 28.6 s. Further starts are cut off. In the third case B has weight 0
        // and must not appear.
        std::string sequence = Sequence(Listen(31)).substr(0, 5);
        EXPECT_NE(std::find(c.allowed.begin(), c.allowed.end(), sequence), c.allowed.end()) << sequence;
        music->SetStatus(false);
        // Lets a clip that is still playing run out, so that the next case begins in silence.
        test.Run(2);
    }
}

TEST_F(PlaylistTest, PausesBetweenClipsAndJittersThePitch) {
    AddClip("A", 1);
    AddClip("B", 2);
    music->SetStatus(true);
    auto starts = Listen(60);
    // One round takes at most about 5.9 s, so 60 s leave room for more than eight starts.
    ASSERT_GE(starts.size(), 8u);
    for (size_t i = 1; i < starts.size(); ++i) {
        // After the previous 1-s clip ended, which its pitch shortened or lengthened.
        float gap = starts[i].at - starts[i - 1].at - 1.0f / starts[i - 1].pitch;
        // Starts and ends are noticed at frame boundaries, which the two frames of tolerance allow
        // for.
        EXPECT_GE(gap, 2.0f - 2 * kFrame) << i;
        EXPECT_LE(gap, 5.0f + 2 * kFrame) << i;
    }
    for (const Start& start : starts) {
        // The source was set to pitch 1.2 and may vary by 0.1. The limits hold for the whole run,
        // so the changes must not add up from clip to clip.
        EXPECT_GE(start.pitch, 1.1f - 1e-5f);
        EXPECT_LE(start.pitch, 1.3f + 1e-5f);
    }
}

TEST_F(PlaylistTest, AllWeightsZeroKeepTheCurrentClip) {
    AddClip("A", 0);
    AddClip("B", 0);
    // With a total weight of zero nothing can be drawn. No clip was chosen before, so the current
    // one stays null.
    music->PlayNextClip();
    EXPECT_EQ(music->currentClip(), nullptr);
    EXPECT_FALSE(source->isPlaying());
}

} // namespace
