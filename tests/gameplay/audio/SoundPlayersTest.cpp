/*
 * Checks two components that turn animation into sound: one attached to an animator state, which
 * plays on entering and leaving it, and one called by animation events. Both play through the
 * sounds manager, so the tests read the result from the audio sources on its object. The fixture
 * also adds the clip service, which supplies the clips for sounds given as enum values.
 */
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/GameObject.h"
#include "gameplay/audio/AnimationSoundPlayer.h"
#include "gameplay/audio/AnimatorSoundPlayer.h"
#include "gameplay/audio/ClipsManager.h"
#include "tests/core/support/ManagersScene.h"
#include "tests/gameplay/audio/AudioTesting.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

using namespace Engine;
using Common::Managers::Audio::AnimationSoundPlayer;
using Common::Managers::Audio::AnimatorSoundPlayer;
using Gameplay::Audio::GameSound;

namespace {

class SoundPlayersTest : public ::testing::Test {
protected:
    void SetUp() override {
        CoreTesting::LoadManagers([this](GameObject* container) {
            sounds = AudioTesting::AddSoundsManager(container);
            CoreTesting::AddManager<Common::Audio::ClipsManager>(container);
        });
    }

    // Names of the clips the pooled sources play.
    std::vector<std::string> Playing() const {
        std::vector<std::string> names;
        for (AudioSource* source : sounds->gameObject()->GetComponents<AudioSource>()) {
            if (source->isPlaying()) {
                names.push_back(source->clip->GetName());
            }
        }
        return names;
    }

    Testing::TestRuntime test;
    Common::Managers::SoundsManager* sounds = nullptr;
};

TEST_F(SoundPlayersTest, AnimatorStatePlaysNamedSoundsOnEnterAndExit) {
    auto controller = std::make_shared<AnimatorController>("Door");
    controller->AddParameter("Open", AnimatorControllerParameterType::Trigger);
    auto& closed = controller->AddState("Closed");
    auto& open = controller->AddState("Open");
    closed.AddTransition(open).AddCondition(AnimatorConditionMode::If, 0, "Open");
    closed.AddStateMachineBehaviour<AnimatorSoundPlayer>();

    Animator* animator = GameObject::Create("Door")->AddComponent<Animator>();
    animator->SetController(controller);
    // The behaviour is fetched from the animator once the controller is set, and configured before
    // the first frame, because that frame enters Closed and plays the enter sound.
    auto* player = animator->GetBehaviour<AnimatorSoundPlayer>();
    ASSERT_TRUE(player);
    player->playSoundOnEnter = true;
    player->soundOnEnter = GameSound::WALK;
    player->playSoundOnExit = true;
    player->soundOnExit = GameSound::JUMP;
    // The description is optional, and the player stays silent without one, so a default one is
    // created here.
    player->soundConfig.emplace();

    test.Frame();
    EXPECT_EQ(Playing(), (std::vector<std::string>{"walk"}));
    animator->SetTrigger("Open");
    test.Frame();
    // The trigger makes the animator leave Closed, which plays the exit sound. The newest source
    // comes last in the list.
    EXPECT_EQ(Playing().back(), "jump");

    // Without a description nothing plays.
    player->soundConfig.reset();
    player->Play(GameSound::WALK, nullptr);
    // Walk and jump are both still playing, so a count of two means that the call added nothing.
    EXPECT_EQ(Playing().size(), 2u);
}

TEST_F(SoundPlayersTest, AnimationEventPlaysOnlyAClipParameter) {
    AnimationSoundPlayer* player = GameObject::Create("Figure")->AddComponent<AnimationSoundPlayer>();
    player->soundConfig.volume = 0.3f;
    // An event can pass any kind of object; one that is not a clip is ignored without starting a
    // source.
    player->Play(std::make_shared<TextAsset>("note", "not a clip"));
    EXPECT_TRUE(Playing().empty());

    player->Play(AudioTesting::Clip(1.0f, "step"));
    EXPECT_EQ(Playing(), (std::vector<std::string>{"step"}));
    // The volume in the player's own description reaches the source that plays the clip.
    EXPECT_FLOAT_EQ(sounds->gameObject()->GetComponents<AudioSource>().front()->volume(), 0.3f);
}

} // namespace
