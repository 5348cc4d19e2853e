/*
 * Checks the controller that gives each music object an audio source of its own and plays or stops
 * it on request. A request on a MusicObject raises an event, the controller listens while it is
 * active, and it picks the source by the object's clip. The fixture wires up two objects, a 30 s
 * theme and a 2 s fanfare, and the tests look at the speakers created below the controller.
 */
#include "gameplay/audio/MusicController.h"

#include "engine/audio/AudioSource.h"
#include "engine/object/GameObject.h"
#include "tests/gameplay/audio/AudioTesting.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

using namespace Engine;
using Gameplay::Audio::MusicController;
using Gameplay::Audio::MusicObject;

namespace {

class MusicControllerTest : public ::testing::Test {
protected:
    MusicControllerTest() {
        for (auto* music : {&theme, &fanfare}) {
            *music = std::make_shared<MusicObject>("Music");
        }
        theme->_clip = AudioTesting::Clip(30.0f, "theme");
        fanfare->_clip = AudioTesting::Clip(2.0f, "fanfare");
        object = GameObject::Create("Music");
        // The object stays inactive until the music objects and the template are assigned. The
        // controller makes its sources on activation, so it would find nothing to work with if it
        // were active from the start.
        object->SetActive(false);
        controller = object->AddComponent<MusicController>();
        controller->MusicObjects = {theme, fanfare};
        // Each use of the template builds a new speaker under the given parent, with playOnAwake
        // off so that it stays silent until the controller starts it.
        controller->AudioSourceTemplate = std::make_shared<Prefab>("Speaker", [](GameObject* parent) {
            GameObject* speaker = GameObject::Create("Speaker", parent);
            speaker->AddComponent<AudioSource>()->playOnAwake = false;
            return speaker;
        });
        object->SetActive(true);
    }

    // Returns the first source holding the clip, or null if there is none.
    AudioSource* SourceOf(const std::shared_ptr<AudioClip>& clip) const {
        for (AudioSource* source : object->GetComponentsInChildren<AudioSource>(true)) {
            if (source->clip == clip) {
                return source;
            }
        }
        return nullptr;
    }

    Testing::TestRuntime test;
    std::shared_ptr<MusicObject> theme, fanfare;
    GameObject* object = nullptr;
    MusicController* controller = nullptr;
};

TEST_F(MusicControllerTest, EachMusicObjectPlaysOnItsOwnSource) {
    EXPECT_EQ(object->childCount(), 2);
    AudioSource* themeSource = SourceOf(theme->Clip());
    AudioSource* fanfareSource = SourceOf(fanfare->Clip());
    ASSERT_TRUE(themeSource && fanfareSource);
    EXPECT_NE(themeSource, fanfareSource);

    theme->TryPlayLoop();
    EXPECT_TRUE(themeSource->loop);
    EXPECT_TRUE(themeSource->isPlaying());
    fanfare->TryPlay();
    EXPECT_FALSE(fanfareSource->loop);
    EXPECT_TRUE(fanfareSource->isPlaying());
    // 2.5 s outlast the 2 s fanfare but not the looping theme.
    test.Run(2.5);
    EXPECT_FALSE(fanfareSource->isPlaying()) << "played once";
    EXPECT_TRUE(themeSource->isPlaying());

    theme->TryStop();
    EXPECT_FALSE(themeSource->isPlaying());
}

TEST_F(MusicControllerTest, InactiveControllerIgnoresItsObjectsAndReactivationMakesNewSources) {
    object->SetActive(false);
    theme->TryPlayLoop();
    // Deactivation removed the controller's listener, so the request above reached nobody.
    EXPECT_EQ(theme->OnPlayLoop.Count(), 0u);

    object->SetActive(true);
    EXPECT_EQ(object->childCount(), 4) << "the earlier copies stay";
    // One listener and not two: switching off and on must not stack subscriptions, or a single
    // request would be handled twice.
    EXPECT_EQ(theme->OnPlayLoop.Count(), 1u);
    theme->TryPlayLoop();
    int playing = 0;
    // Looks through the old and new speakers together, so a request that also started an earlier
    // copy would be counted.
    for (AudioSource* source : object->GetComponentsInChildren<AudioSource>(true)) {
        playing += source->isPlaying() ? 1 : 0;
    }
    EXPECT_EQ(playing, 1);
}

TEST_F(MusicControllerTest, UnknownClipIsIgnored) {
    auto stranger = std::make_shared<MusicObject>("Stranger");
    stranger->_clip = AudioTesting::Clip(1.0f, "stranger");
    // The controller is called directly, since a stranger's own events have no listener here. A
    // clip that is not among its music objects has no source to act on.
    controller->TryPlayLoop(stranger->Clip());
    controller->TryPlay(stranger->Clip());
    controller->TryStop(stranger->Clip());
    for (AudioSource* source : object->GetComponentsInChildren<AudioSource>(true)) {
        EXPECT_FALSE(source->isPlaying());
    }
}

} // namespace
