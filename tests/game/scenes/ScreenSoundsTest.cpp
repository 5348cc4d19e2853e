/*
 * Pushes one game screen and follows its opening sound from the screen services to the audio
 * source that plays it. The canvas, sound, clip, mixer and state machine managers are the real
 * ones, built together in one callback, with the screen placed below the state machine. The test
 * then looks at the sources themselves, so it sees both which clip plays and through which mixer
 * group.
 */
#include "game/GameScreenServices.h"

#include "core/states/CanvasManager.h"
#include "core/states/NimboUIState.h"
#include "core/states/StateMachineManager.h"
#include "core/states/UIConnector.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/audio/ClipsManager.h"
#include "gameplay/audio/GameplayMixersManager.h"
#include "tests/core/support/ManagersScene.h"
#include "tests/gameplay/audio/AudioTesting.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

namespace ScreenSoundsTests {

class CoverView : public Common::Managers::States::UI::UIConnector {};
class Cover : public States::NimboUIState<CoverView> {};

using namespace Engine;

// A game screen on the game's screen services and the sound managers of the main scene.
TEST(ScreenSoundsTest, AGameScreenPlaysItsOpeningSoundOnceThroughTheInterfaceGroup) {
    Testing::TestRuntime test;
    Resources::RegisterPrefab("Connectors/Cover", [](GameObject* parent) {
        GameObject* root = CreateUIObject("CoverView", parent);
        root->AddComponent<CoverView>();
        return root;
    });
    Game::GameScreenServices::Install();
    Common::Managers::SoundsManager* sounds = nullptr;
    Common::Audio::ClipsManager* clips = nullptr;
    Gameplay::Audio::MixersManager* mixers = nullptr;
    Common::Managers::StateMachineManager* machine = nullptr;
    Cover* cover = nullptr;
    CoreTesting::LoadManagers([&](GameObject* root) {
        CoreTesting::AddManager<Common::Managers::CanvasManager>(root);
        sounds = AudioTesting::AddSoundsManager(root);
        clips = CoreTesting::AddManager<Common::Audio::ClipsManager>(root);
        // The clips are not all loaded at the start, so the window sound must be available on
        // request.
        clips->loadAllClipsOnInit = false;
        mixers = CoreTesting::AddManager<Gameplay::Audio::MixersManager>(root);
        machine = CoreTesting::AddManager<Common::Managers::StateMachineManager>(root);
        cover = CoreTesting::AddManager<Cover>(machine->gameObject());
        // Has to be the path registered above, or the screen would find no view.
        cover->uiTemplateResource = "Connectors/Cover";
    });
    test.Frame();

    // Set before the push, because the sound belongs to the screen's start.
    cover->playSoundOnStart = true;
    machine->PushState<Cover>();
    test.Frame();
    auto clip = clips->GetClipFor(Gameplay::Audio::GameSound::WINDOW_SLIDE_IN);
    ASSERT_TRUE(clip);
    EXPECT_TRUE(sounds->IsPlayingClip(clip.get()));
    // Counting every playing source catches a sound started twice or a second sound beside it,
    // which the clip check above would miss. The count of 1 also proves that the mixer group was
    // compared at least once.
    int playing = 0;
    for (AudioSource* source : sounds->gameObject()->GetComponentsInChildren<AudioSource>(true)) {
        if (source->isPlaying()) {
            ++playing;
            EXPECT_EQ(source->outputAudioMixerGroup, mixers->uiMixerGroup);
        }
    }
    EXPECT_EQ(playing, 1);
}

} // namespace ScreenSoundsTests
