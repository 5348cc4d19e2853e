/*
 * Plays loaded clips through the SDL backend and the audio components, stepping frames to watch
 * sources start, pause and end, and expects no error in the log.
 */
#include "engine/audio/SdlAudioBackend.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/object/GameObject.h"
#include "engine/resources/Resources.h"
#include "tests/support/TestRuntime.h"

#include <cstdlib>
#include <gtest/gtest.h>

using namespace Engine;

namespace {

TEST(SdlAudioBackendTest, PlaysClipsOnTheAudioDevice) {
    // The final 0 leaves a driver already chosen in the environment alone; the variable must be
    // set before the backend opens.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    Testing::TestRuntime test;
    Testing::LogCapture log;
    auto backend = SdlAudioBackend::Open();
    if (!backend) {
        GTEST_SKIP() << "no audio device on this machine";
    }
    AudioSystem::Current().SetBackend(std::move(backend));

    auto* source = GameObject::Create("speaker")->AddComponent<AudioSource>();
    source->clip = Resources::Load<AudioClip>("Audio/jump");
    ASSERT_TRUE(source->clip);
    source->SetPitch(1.5f);
    source->SetPanStereo(0.5f);
    source->Play();
    source->PlayOneShot(Resources::Load<AudioClip>("Audio/buttonClick"));
    auto loop = GameObject::Create("music")->AddComponent<AudioSource>();
    loop->clip = Resources::Load<AudioClip>("Audio/MenuMusic");
    loop->loop = true;
    loop->Play();
    EXPECT_TRUE(source->clip->decoded);

    test.Frames(6);
    EXPECT_TRUE(source->isPlaying());
    loop->Pause();
    // At pitch 1.5 a clip lasts its length divided by 1.5, so 3 seconds of sound would take 2. The
    // six frames already played are margin.
    test.Run(source->clip->length() / 1.5f);
    EXPECT_FALSE(source->isPlaying());
    loop->UnPause();
    test.Frames(3);
    EXPECT_TRUE(loop->isPlaying());
    loop->Stop();
    EXPECT_TRUE(log.Texts(LogLevel::Error).empty());
}

} // namespace
