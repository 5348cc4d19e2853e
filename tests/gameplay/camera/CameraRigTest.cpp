/*
 * Follows a camera rig from its spawner to its removal. Loading the arena scene creates a
 * character with a spawner, which makes the rig from a template some frames later and hands it the
 * character as anchor; the rig passes the anchor on to its motors and steers them with pitch and
 * yaw read from its look source. Tests call LoadArena first, run a few frames, and only then fetch
 * the rig through its static instance.
 */
#include "gameplay/camera/CameraRig.h"

#include "engine/object/GameObject.h"
#include "engine/scenes/SceneManager.h"
#include "engine/transform/Transform.h"
#include "gameplay/camera/CameraControllerSpawner.h"
#include "gameplay/camera/CameraMotor.h"
#include "gameplay/controls/CameraInputSource.h"
#include "tests/support/TestRuntime.h"

#include <cmath>
#include <gtest/gtest.h>
#include <memory>

namespace CameraRigTests {

using Engine::GameObject;
using Engine::Vector3;

// Look input a test sets by hand.
struct ScriptedLook : CameraInputSource {
    // The rig adds these to its angles once per frame as they are, so a test that leaves a value
    // set keeps turning the rig on later frames.
    float x = 0;
    float y = 0;
    float ViewX() override { return x; }
    float ViewY() override { return y; }
};

void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3);
    EXPECT_NEAR(actual.y, expected.y, 1e-3);
    EXPECT_NEAR(actual.z, expected.z, 1e-3);
}

class CameraRigTest : public ::testing::Test {
protected:
    // An arena scene with the character at (3, 0, 4) carrying the spawner; the rig template is a
    // root with the look source and two camera motors below it.
    void LoadArena() {
        rigTemplate = std::make_shared<Engine::Prefab>("Rig", [](GameObject* parent) {
            GameObject* root = GameObject::Create("Rig", parent);
            root->AddComponent<CameraRig>();
            root->AddComponent<ScriptedLook>();
            GameObject::Create("Near", root)->AddComponent<CameraMotor>();
            GameObject::Create("Far", root)->AddComponent<CameraMotor>();
            return root;
        });
        Engine::SceneManager::RegisterScene("Arena", -1, [this](Engine::Scene&) {
            character = GameObject::Create("Character");
            character->transform().SetPosition({3, 0, 4});
            spawner = character->AddComponent<CameraControllerSpawner>();
            // Template and preset are set after the spawner was added, so it can use them only at
            // a later step than its own creation.
            spawner->_cameraRigTemplate = rigTemplate;
            spawner->_defaultCameraPreset = preset;
        });
        // The load is asynchronous: the character pointer is to be used only after frames have
        // run.
        Engine::SceneManager::LoadSceneAsync("Arena", Engine::LoadSceneMode::Additive);
    }

    Testing::TestRuntime test;
    std::shared_ptr<Engine::Prefab> rigTemplate;
    CameraPreset preset{.distance = 4, .height = 2, .minPitch = -10, .maxPitch = 45};
    GameObject* character = nullptr;
    CameraControllerSpawner* spawner = nullptr;
};

TEST_F(CameraRigTest, SpawnsWithTheSceneAnchoredToTheCharacter) {
    LoadArena();
    test.Frames(3);

    CameraRig* rig = CameraRig::Instance();
    ASSERT_NE(rig, nullptr);
    // The rig is a root object and not a child of the character, so the character's own movement
    // reaches it only through the anchor.
    EXPECT_EQ(rig->gameObject()->parent(), nullptr);
    EXPECT_EQ(rig->anchor.Get(), &character->transform());
    ASSERT_EQ(rig->motors().size(), 2u);
    for (CameraMotor* motor : rig->motors()) {
        EXPECT_EQ(motor->anchor.Get(), &character->transform());
    }
    EXPECT_EQ(rig->preset.distance, 4);
    EXPECT_EQ(rig->preset.maxPitch, 45);
    // The template does not count as a live rig, and the spawner makes just one.
    EXPECT_EQ(Engine::FindObjectsOfType<CameraRig>().size(), 1u);
}

TEST_F(CameraRigTest, MotorsFollowTheCharacterAndTurnWithTheLookInput) {
    LoadArena();
    test.Frames(5);
    CameraRig* rig = CameraRig::Instance();
    ASSERT_NE(rig, nullptr);
    // Clears the angles the rig started with, so that the positions below follow from the preset
    // alone.
    rig->pitch = 0;
    rig->yaw = 0;

    test.Frame();
    CameraMotor* motor = rig->motors().front();
    ExpectNear(motor->transform().position(), {3, 2, 0}); // 4 behind a point 2 above the character
    ExpectNear(motor->transform().forward(), Vector3::forward());

    character->transform().SetPosition({0, 0, 0});
    auto* look = rig->GetComponent<ScriptedLook>();
    look->x = 90;
    test.Frame();
    // A look input of 90 turns the rig by 90 degrees in one frame, not scaled by frame time. The
    // motor then looks along +x and sits 4 back from (0, 2, 0), with no easing toward the new
    // place.
    ExpectNear(motor->transform().position(), {-4, 2, 0});
    ExpectNear(motor->transform().forward(), Vector3::right());

    // Pitch stays within the preset; a switched-off source is not read.
    look->x = 0;
    // Look y is subtracted from pitch: 0 + 100 is cut to the preset's 45.
    look->y = -100;
    test.Frame();
    EXPECT_EQ(rig->pitch, 45);
    look->enabled = false;
    // If this were still read, 45 - 100 would be cut to -10, so an unchanged 45 shows the source
    // was skipped.
    look->y = 100;
    test.Frame();
    EXPECT_EQ(rig->pitch, 45);
}

TEST_F(CameraRigTest, ShakeFadesOutOverItsDuration) {
    LoadArena();
    test.Frames(5);
    CameraRig* rig = CameraRig::Instance();
    ASSERT_NE(rig, nullptr);

    rig->Shake(5, 0.5f);
    test.Frame(0.1);
    Vector3 angles = rig->ShakeOffset().eulerAngles();
    for (float angle : {angles.x, angles.y}) {
        // Euler angles come back between 0 and 360, so a small negative turn such as -2 reads as
        // 358 and has to be folded back before its size is compared.
        float signedAngle = angle > 180 ? angle - 360 : angle;
        // After 0.1 of 0.5 seconds 0.8 of the strength is left, so 4 degrees is the limit. The
        // offset may be anywhere below it, hence no exact value.
        EXPECT_LE(std::abs(signedAngle), 5 * 0.8f + 1e-3f);
    }
    // Brings the total to 0.6 seconds, past the duration, after which the offset is exactly the
    // identity.
    test.Run(0.5);
    EXPECT_EQ(rig->ShakeOffset(), Engine::Quaternion::identity());
}

TEST_F(CameraRigTest, DestroyingTheSpawnerRemovesTheLiveRig) {
    LoadArena();
    test.Frames(5);
    ASSERT_NE(CameraRig::Instance(), nullptr);

    Engine::Destroy(character);
    // Destruction takes effect over the following frames. The rig has to be removed by the
    // spawner, as it is no child of the destroyed character.
    test.Frames(2);
    EXPECT_EQ(CameraRig::Instance(), nullptr);
    EXPECT_TRUE(Engine::FindObjectsOfType<CameraRig>().empty());
}

} // namespace CameraRigTests
