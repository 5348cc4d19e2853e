/*
 * Follows a sound request from the interface to the audio source that plays it. Four managers
 * share one scene, a clip is requested by name through IInterfaceSounds, and the outcome is read
 * from the sources on the sounds manager's object.
 */
#include "engine/audio/AudioSource.h"
#include "engine/object/GameObject.h"
#include "gameplay/audio/AudioManager.h"
#include "gameplay/audio/ClipsManager.h"
#include "gameplay/audio/CommonMixersManager.h"
#include "tests/core/support/ManagersScene.h"
#include "tests/gameplay/audio/AudioTesting.h"
#include "tests/support/TestRuntime.h"
#include "ui/widgets/IInterfaceSounds.h"

#include <gtest/gtest.h>

namespace {

// The interface widgets reach the audio manager as their sound service; a bump of a counter plays
// the built-in clip on a pooled source through the interface's mixer group.
TEST(InterfaceSoundsTest, TheAudioManagerPlaysBuiltInClipsThroughTheInterfaceGroup) {
    Testing::TestRuntime test;
    Common::Managers::SoundsManager* sounds = nullptr;
    AudioManager* audio = nullptr;
    Common::Audio::MixersManager* mixers = nullptr;
    CoreTesting::LoadManagers([&](Engine::GameObject* container) {
        sounds = AudioTesting::AddSoundsManager(container);
        CoreTesting::AddManager<Common::Audio::ClipsManager>(container);
        mixers = CoreTesting::AddManager<Common::Audio::MixersManager>(container);
        audio = CoreTesting::AddManager<AudioManager>(container);
    });
    Common::GameUI::IInterfaceSounds* found = Common::GameUI::IInterfaceSounds::Find();
    ASSERT_EQ(found, static_cast<Common::GameUI::IInterfaceSounds*>(audio));
    // Without this check, the group comparison at the end would also pass if both sides were null.
    ASSERT_TRUE(mixers->uiMixerGroup);

    found->PlayInterfaceClip("coin_bump");
    // The unknown name must not take up a source: after both calls there is still one, and it
    // plays coin_bump.
    found->PlayInterfaceClip("no_such_clip");
    auto sources = sounds->gameObject()->GetComponents<Engine::AudioSource>();
    ASSERT_EQ(sources.size(), 1u);
    EXPECT_EQ(sources[0]->clip->GetName(), "coin_bump");
    EXPECT_EQ(sources[0]->outputAudioMixerGroup, mixers->uiMixerGroup);
    EXPECT_TRUE(sources[0]->isPlaying());
}

} // namespace
