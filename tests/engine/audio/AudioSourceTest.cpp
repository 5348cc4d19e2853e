/*
 * Tests when an AudioSource plays, how its time advances and what ends its voices. Playback is
 * driven by simulated frames of 1/60 s, so durations are checked by counting frames until the
 * source falls silent. A source has one main voice, which its time describes, and any number of
 * one-shots, which also keep it playing. Two tests install a recording backend to see what became
 * of the individual voices.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSystem.h"
#include "engine/object/GameObject.h"
#include "engine/time/Time.h"
#include "tests/engine/audio/RecordingBackend.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

constexpr double kFrame = 1.0 / 60.0;

std::shared_ptr<AudioClip> Clip(float seconds) {
    auto clip = std::make_shared<AudioClip>("tone", "tone.wav");
    // The length is set by hand, so the expected frame counts don't depend on any sound data.
    clip->SetLength(seconds);
    return clip;
}

class AudioSourceTest : public ::testing::Test {
protected:
    // Must stay above the source: members are initialised in this order, and creating the game
    // object needs the runtime.
    Testing::TestRuntime test;
    AudioSource* source = GameObject::Create("speaker")->AddComponent<AudioSource>();

    // Frames of 1/60 s until the source stops (at most `limit`); answers how many ran.
    int FramesUntilSilent(int limit = 1000) {
        int frames = 0;
        // The limit keeps a source that never ends, such as a looping one, from hanging the test;
        // the answer is then the limit itself.
        while (source->isPlaying() && frames < limit) {
            test.Frame(kFrame);
            ++frames;
        }
        return frames;
    }
};

TEST_F(AudioSourceTest, ClipPlaysForItsLengthScaledByPitch) {
    struct Case {
        float pitch;
        // Length / pitch x 60: at pitch 2 the 0.5 s clip takes 0.25 s, which is 15 frames.
        int frames;
    } cases[] = {{1.0f, 30}, {2.0f, 15}, {0.5f, 60}};
    for (const Case& c : cases) {
        source->clip = Clip(0.5f);
        source->SetPitch(c.pitch);
        source->Play();
        test.Frames(c.frames / 2, kFrame);
        // The time is a position in the clip, not time elapsed: at pitch 2, 15 / 2 rounds down to
        // 7 frames and gives 7/60 x 2, about 0.233 s. The remaining 8 frames are counted next.
        EXPECT_NEAR(source->time(), c.frames / 2 * kFrame * c.pitch, 1e-4) << "pitch " << c.pitch;
        EXPECT_EQ(FramesUntilSilent(), c.frames - c.frames / 2) << "pitch " << c.pitch;
        EXPECT_FLOAT_EQ(source->time(), 0.0f);
    }
}

TEST_F(AudioSourceTest, AudioRunsOnRealTimeWhileTheGameIsPaused) {
    Time::SetTimeScale(0);
    source->clip = Clip(0.5f);
    source->Play();
    // The same 30 frames as at normal speed, although game time stands still.
    EXPECT_EQ(FramesUntilSilent(), 30);
}

TEST_F(AudioSourceTest, LoopPlaysUntilStoppedAndWrapsItsTime) {
    source->clip = Clip(0.5f);
    source->loop = true;
    source->Play();
    test.Frames(75, kFrame); // 1.25 s
    EXPECT_TRUE(source->isPlaying());
    // 1.25 s is two full rounds of 0.5 s plus 0.25 s.
    EXPECT_NEAR(source->time(), 0.25f, 1e-4f);
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), 0.0f);
}

TEST_F(AudioSourceTest, OneShotsOverlapAndStopWithTheSource) {
    source->clip = Clip(0.5f);
    source->Play();
    test.Frames(15, kFrame);
    source->PlayOneShot(Clip(0.5f));
    source->PlayOneShot(Clip(1.0f));
    source->Play(); // restarts the main voice only
    test.Frames(20, kFrame);
    // The time counts from the restart and ignores the one-shots.
    EXPECT_NEAR(source->time(), 20 * kFrame, 1e-4);
    // 45 frames have now passed since all three voices started. The two of 0.5 s needed 30, the
    // one of 1 s needs 60.
    test.Frames(25, kFrame);
    // The main voice and the short one-shot have ended, the long one goes on.
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), 0.0f);
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    test.Frame();
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, PauseFreezesTimeUntilUnpaused) {
    source->clip = Clip(0.5f);
    source->Play();
    source->PlayOneShot(Clip(0.5f));
    test.Frames(6, kFrame);
    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    test.Frames(60, kFrame);
    // The six frames before the pause are 0.1 s; the 60 paused ones add nothing, leaving 24 of the
    // clip's 30.
    EXPECT_NEAR(source->time(), 0.1f, 1e-4f);
    source->UnPause();
    EXPECT_EQ(FramesUntilSilent(), 24);

    source->Play();
    AudioListener::SetPause(true);
    test.Frames(60, kFrame);
    // Unlike pausing the source itself, pausing the listener leaves it reported as playing, though
    // its time stands still.
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), 0.0f);
    AudioListener::SetPause(false);
    EXPECT_EQ(FramesUntilSilent(), 30);
}

TEST_F(AudioSourceTest, DisablingDeactivatingOrDestroyingStopsEveryVoice) {
    auto* backend = new Testing::RecordingBackend();
    AudioSystem::Current().SetBackend(std::unique_ptr<AudioBackend>(backend));
    // Otherwise enabling or activating the source again would start a voice of its own and change
    // the count below.
    source->playOnAwake = false;
    source->clip = Clip(5.0f);
    // A looping main voice can't end by itself, so silence must come from the step being tested.
    source->loop = true;

    source->Play();
    source->PlayOneShot(Clip(5.0f));
    source->SetEnabled(false);
    EXPECT_FALSE(source->isPlaying());
    source->SetEnabled(true);
    EXPECT_FALSE(source->isPlaying());

    source->Play();
    source->gameObject()->SetActive(false);
    EXPECT_FALSE(source->isPlaying());
    source->gameObject()->SetActive(true);

    source->Play();
    source->PlayOneShot(Clip(5.0f));
    Destroy(source->gameObject());
    test.Frame();
    // Two voices from the first round, one from the second and two from the third.
    ASSERT_EQ(backend->voices.size(), 5u);
    for (const auto& [handle, voice] : backend->voices) {
        EXPECT_TRUE(voice.stopped) << "voice " << handle;
    }
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsWhenEnabled) {
    source->SetEnabled(false);
    // The clip is set while the source is disabled, so it is the enabling that starts it, with no
    // call to Play.
    source->clip = Clip(0.5f);
    source->SetEnabled(true);
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioSourceTest, ADisabledSourceDoesNotPlay) {
    Testing::LogCapture log;
    source->clip = Clip(0.5f);
    source->gameObject()->SetActive(false);
    source->Play();
    source->PlayOneShot(source->clip);
    EXPECT_FALSE(source->isPlaying());
    // Refusing to play is reported as a warning, not as an error.
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Can not play a disabled audio source"));
}

TEST_F(AudioSourceTest, FinishedVoicesAreHandedBackToTheBackend) {
    auto* backend = new Testing::RecordingBackend();
    AudioSystem::Current().SetBackend(std::unique_ptr<AudioBackend>(backend));
    source->clip = Clip(0.1f);
    source->loop = true;
    source->SetPitch(1.5f);
    source->Play();
    source->PlayOneShot(Clip(0.1f));
    // Ten frames are about 0.167 s, longer than the 0.1 s one-shot even at pitch 1, while the
    // looping main voice is in a later round.
    test.Frames(10, kFrame);
    ASSERT_EQ(backend->voices.size(), 2u);
    EXPECT_TRUE(backend->voices.at(1).start.loop);
    EXPECT_FLOAT_EQ(backend->voices.at(1).start.pitch, 1.5f);
    EXPECT_FALSE(backend->voices.at(1).finished);
    // The source's loop setting applies to the main voice only; a looping one-shot would never
    // finish.
    EXPECT_FALSE(backend->voices.at(2).start.loop);
    EXPECT_TRUE(backend->voices.at(2).finished);
    // A voice that reaches its end is marked finished, not stopped, which is kept for voices cut
    // short.
    EXPECT_FALSE(backend->voices.at(2).stopped);
}

} // namespace
