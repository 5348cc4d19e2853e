/*
 * Loads the arena scenes and checks them in two ways. One test walks through every layout and
 * compares the spawn points, camera and sky of the built scene with the layout and the arena
 * catalogue. The others put simulated fingers on the Meadow's screen and step the game in frames
 * of 0.02 s, watching where the player stands and which animation states it passes through. Those
 * tests share one fixture, whose record of states carries over from one gesture to the next.
 */
#include "game/scenes/arena/ArenaScene.h"

#include "economy/arenas/ArenaCatalogue.h"
#include "engine/animation/Animator.h"
#include "engine/input/InputSystem.h"
#include "engine/object/GameObject.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/scenes/SceneManager.h"
#include "engine/transform/Transform.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/StandaloneInputModule.h"
#include "game/GameContent.h"
#include "game/GameLayers.h"
#include "game/scenes/arena/ArenaLayouts.h"
#include "gameplay/camera/CameraRig.h"
#include "gameplay/movement/Movement.h"
#include "tests/support/TestRuntime.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace {

using Engine::GameObject;
using Engine::Vector2;
using Engine::Vector3;

// Walks the tree with a stack of its own, starting from the roots, so tagged objects at any depth
// are found. The order of the result follows the stack and not the scene, so callers should not
// rely on it.
std::vector<GameObject*> Tagged(Engine::Scene* scene, const std::string& tag) {
    std::vector<GameObject*> found;
    std::vector<GameObject*> open = scene->GetRootGameObjects();
    while (!open.empty()) {
        GameObject* object = open.back();
        open.pop_back();
        if (object->CompareTag(tag)) {
            found.push_back(object);
        }
        for (int i = 0; i < object->childCount(); ++i) {
            open.push_back(object->GetChild(i));
        }
    }
    return found;
}

// A point stands on the arena when the first "Environment" surface straight below a point high
// above it is at its own height: on the floor or on an obstacle's top, never inside one.
void ExpectStandsOnTheArena(const Vector3& point, const std::string& what) {
    // The ray starts 20 above the point and is 40 long, so it also reaches 20 below. A point
    // buried in an obstacle fails because the ray stops at the obstacle's top first.
    auto hit = Engine::Physics::Raycast(point + Vector3(0, 20, 0), Vector3::down(), 40,
                                        Engine::LayerMask::GetMask("Environment"));
    // A fatal failure leaves this helper only; the caller goes on to its next point.
    ASSERT_TRUE(hit) << what;
    EXPECT_NEAR(hit->point.y, point.y, 0.01f) << what;
}

TEST(ArenaSceneTest, EveryArenaHasItsWorldSpawnPointsAndALookOfItsOwn) {
    Testing::TestRuntime test;
    Game::RegisterGameContent();
    std::set<std::vector<float>> skies;
    for (const Game::ArenaLayout& layout : Game::ArenaLayouts()) {
        SCOPED_TRACE(layout.sceneName);
        Engine::Scene* scene = Engine::SceneManager::LoadScene(Engine::SceneManager::NameOfBuildIndex(layout.buildIndex));
        ASSERT_TRUE(scene);
        test.Frame(0.02);

        auto crystals = Tagged(scene, Game::CrystalSpawnPointTag);
        auto players = Tagged(scene, Game::PlayerSpawnPointTag);
        auto offered = Game::ArenaSceneSpawnPointsOf(layout.buildIndex);
        ASSERT_TRUE(offered);
        EXPECT_GE(crystals.size(), 8u);
        // The catalogue states its counts separately from the scene, and the two must agree for
        // every arena.
        EXPECT_EQ(static_cast<int>(crystals.size()), offered->crystalSpawnPoints);
        EXPECT_EQ(players.size(), 2u);
        EXPECT_EQ(static_cast<int>(players.size()), offered->playerSpawnPoints);
        for (GameObject* point : crystals) {
            ExpectStandsOnTheArena(point->transform().position(), "crystal spawn point");
        }
        for (GameObject* point : players) {
            ExpectStandsOnTheArena(point->transform().position(), "player spawn point");
        }

        // The camera rig comes with the player and looks from inside the walls.
        test.Frames(3, 0.02);
        ASSERT_TRUE(Engine::Camera::main());
        Vector3 eye = Engine::Camera::main()->transform().position();
        // The walls form a square around the origin, so the larger of the two distances decides.
        // The eye must keep half a unit from the wall.
        EXPECT_LT(std::max(std::abs(eye.x), std::abs(eye.z)), layout.halfSize - 0.5f);
        EXPECT_GT(eye.y, 0.5f);

        Engine::RenderSettings& look = Engine::RenderSettings::Of(*scene);
        ASSERT_TRUE(look.sun.Get());
        // The set keeps equal looks once. Its size matches the number of arenas at the end only if
        // no two share both sky colour and fog density.
        skies.insert({look.skyColor.r, look.skyColor.g, look.skyColor.b, look.fogDensity});
        // Each arena is unloaded and given a frame before the next one loads, so tagged objects
        // and cameras do not mix.
        Engine::SceneManager::UnloadSceneAsync(scene);
        test.Frame(0.02);
    }
    EXPECT_EQ(skies.size(), Game::ArenaLayouts().size());
    EXPECT_FALSE(Game::ArenaSceneSpawnPointsOf(1)) << "the main scene is no arena";
}

// The Meadow with its player and controls, stepped by hand: a frame is one fixed step.
class ArenaPlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Game::RegisterGameContent();
        // The main scene's event system, which routes the pointers to the arena's controls.
        GameObject* events = GameObject::Create("EventSystem");
        events->AddComponent<Engine::EventSystem>();
        events->AddComponent<Engine::StandaloneInputModule>();
        // Loading additively keeps the event system created just above; without it the touches
        // would not reach the controls.
        scene = Engine::SceneManager::LoadScene("Meadow", Engine::LoadSceneMode::Additive);
        for (GameObject* root : scene->GetRootGameObjects()) {
            if (root->GetName() == "Player") {
                player = root;
            }
        }
        ASSERT_TRUE(player);
        animator = player->GetComponent<Engine::Animator>();
        // One second for the player to settle on the ground. It must come after the animator is
        // found, since Steps reads it, and it also puts the first entry into the state record.
        Steps(50);
    }

    // Records a state when it differs from the last one, so Idle, Idle, Run becomes Idle, Run. The
    // animator is sampled once a frame, after the frame has run.
    void Steps(int count) {
        for (int i = 0; i < count; ++i) {
            test.Frame(0.02);
            std::string state = animator->GetCurrentAnimatorStateInfo().name;
            if (states.empty() || states.back() != state) {
                states.push_back(state);
            }
        }
    }
    // The path is relative to the canvas, and both must exist. Taking the centre from the laid-out
    // bounds keeps the touches right if a control is moved.
    Vector2 Centre(const std::string& path) const {
        Engine::Transform* control = FindRoot("GameplayCanvas")->transform().Find(path);
        return Engine::GetRectTransform(control->gameObject())->WorldBounds().center();
    }
    GameObject* FindRoot(const std::string& name) const {
        for (GameObject* root : scene->GetRootGameObjects()) {
            if (root->GetName() == name) {
                return root;
            }
        }
        return nullptr;
    }
    // The player's origin is 1 above its soles, so standing on the floor gives a height near 0.
    Vector3 Feet() const { return player->transform().position() - Vector3(0, 1, 0); }
    // The last state stays behind as the start of the next record: after Idle, Run is taken, the
    // next list begins with Run. At least one state must have been recorded, which SetUp ensures.
    std::vector<std::string> TakeStates() {
        std::vector<std::string> taken{states.back()};
        std::swap(taken, states);
        return taken;
    }

    // Declared first so that the runtime exists when the input system is fetched for the next
    // member.
    Testing::TestRuntime test;
    Engine::InputSystem& input = Engine::InputSystem::Get();
    Engine::Scene* scene = nullptr;
    GameObject* player = nullptr;
    Engine::Animator* animator = nullptr;
    std::vector<std::string> states;
};

TEST_F(ArenaPlayerTest, RunsJumpsGlidesAndLandsUnderTouchControl) {
    const Game::ArenaLayout& meadow = *Game::FindArenaLayout(2);
    EXPECT_NEAR(Feet().y, 0, 0.05f);
    EXPECT_NEAR(Feet().z, meadow.playerSpawnPoints[0].position.z, 0.05f);
    EXPECT_EQ(TakeStates(), (std::vector<std::string>{"Idle"}));

    // Pushing the stick up runs forward, away from the camera.
    Vector2 stick = Centre("Controls/Stick");
    int finger = input.BeginTouch(stick);
    // A frame with the finger at rest lets the stick register the press before the drag.
    Steps(1);
    input.MoveTouch(finger, stick + Vector2(0, 120));
    float startZ = Feet().z;
    Steps(50);
    // Fifty frames of 0.02 s make one second; asking for 4 units instead of 6 leaves room for
    // getting up to speed.
    EXPECT_GT(Feet().z - startZ, 4) << "a second at about 6 units a second";
    EXPECT_NEAR(Feet().x, 0, 0.2f);
    EXPECT_EQ(TakeStates(), (std::vector<std::string>{"Idle", "Run"}));
    input.EndTouch(finger, stick + Vector2(0, 120));
    Steps(10);
    EXPECT_EQ(TakeStates(), (std::vector<std::string>{"Run", "Idle"}));

    // A tap of the jump button jumps, falls and lands.
    Vector2 jump = Centre("Controls/JumpButton");
    finger = input.BeginTouch(jump);
    // The finger is down for 0.04 s, short enough that no Glide shows in the states below.
    Steps(2);
    input.EndTouch(finger, jump);
    Steps(3);
    EXPECT_GT(Feet().y, 0.1f);
    Steps(100);
    EXPECT_NEAR(Feet().y, 0, 0.05f);
    EXPECT_EQ(TakeStates(), (std::vector<std::string>{"Idle", "Jump", "Land", "Idle"}));

    // Holding it glides down slowly once the rise is over.
    finger = input.BeginTouch(jump);
    // Three seconds of holding outlast the rise, and a glide falls slowly, so another four follow
    // for the landing.
    Steps(150);
    input.EndTouch(finger, jump);
    Steps(200);
    EXPECT_NEAR(Feet().y, 0, 0.05f);
    EXPECT_EQ(TakeStates(), (std::vector<std::string>{"Idle", "Jump", "Glide", "Land", "Idle"}));
}

TEST_F(ArenaPlayerTest, DraggingOnTheRightHalfTurnsTheCameraAndThePlayerFollowsItsHeading) {
    CameraRig* rig = CameraRig::Instance();
    ASSERT_TRUE(rig);
    ASSERT_TRUE(Engine::Camera::main());
    Vector2 from(1000, 600);
    int finger = input.BeginTouch(from);
    Steps(1);
    // The drag is spread over ten frames of 10 units each, 100 in all, so the camera gets a
    // movement in each frame.
    for (int i = 1; i <= 10; ++i) {
        input.MoveTouch(finger, from + Vector2(10.0f * i, 0));
        Steps(1);
    }
    input.EndTouch(finger, from + Vector2(100, 0));
    // The player turns after the camera, so it gets 1.2 s to catch up before the headings are
    // compared.
    Steps(60);
    EXPECT_GT(std::abs(rig->yaw), 5);
    Vector3 heading = player->transform().forward();
    // With x before z the angle is 0 along +z and 90 along +x, the same measure as the rig's yaw
    // in degrees.
    float playerYaw = std::atan2(heading.x, heading.z) * 180 / 3.14159265f;
    EXPECT_NEAR(playerYaw, rig->yaw, 1);
}

} // namespace
