/*
 * Registers a small level built by a function and loads, activates and unloads it by name or build
 * index. An asynchronous load returns an operation that advances with the frames, while LoadScene
 * gives the scene at once. Components write their hooks and the loaded event to one list, which
 * shows their order; changes of the active scene go to a second list as pairs of old and new name.
 */
#include "engine/scenes/SceneManager.h"

#include "engine/object/GameObject.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace Engine;

namespace SceneManagerTests {

std::vector<std::string> calls;

class Probe : public Component {
public:
    std::string label;

protected:
    void Awake() override { calls.push_back(label + ".Awake"); }
    void OnEnable() override { calls.push_back(label + ".OnEnable"); }
    void Start() override { calls.push_back(label + ".Start"); }
};

// The labels are assigned as strings: GCC 12 at -O3 reports a false overlap on assigning a literal here.
void BuildLevel(Scene&) {
    auto* a = GameObject::Create("a");
    // The label is set after AddComponent and still appears in Awake's entry, because waking waits
    // until the whole level is built.
    a->AddComponent<Probe>()->label = std::string("a");
    // A child of a, which leaves the level with one root object.
    auto* b = GameObject::Create("b", a);
    b->AddComponent<Probe>()->label = std::string("b");
}

class SceneManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        calls.clear();
        SceneManager::RegisterScene("TestLevel", 7, BuildLevel);
        SceneManager::sceneLoaded().Connect(Callback<void(Scene*, LoadSceneMode)>::FromLambda(
            [](Scene* scene, LoadSceneMode) { calls.push_back("loaded " + scene->name()); }));
        SceneManager::activeSceneChanged().Connect(
            Callback<void(Scene*, Scene*)>::FromLambda([this](Scene* old, Scene* now) {
                // A dash records that there was no scene, apart from one whose name is blank.
                changes.emplace_back(old ? old->name() : "-", now ? now->name() : "-");
            }));
    }
    Testing::TestRuntime test;
    std::vector<std::pair<std::string, std::string>> changes;
};

TEST_F(SceneManagerTest, AdditiveLoadCompletesOverFramesThenRaisesSceneLoaded) {
    auto operation = SceneManager::LoadSceneAsync("TestLevel", LoadSceneMode::Additive);
    ASSERT_TRUE(operation);
    EXPECT_FALSE(operation->isDone());
    test.Frame();
    // The first frame brings the load to 0.9 and stops short of activation: nothing is awake yet.
    EXPECT_FALSE(operation->isDone());
    EXPECT_FLOAT_EQ(operation->progress(), 0.9f);
    EXPECT_TRUE(calls.empty());
    test.Frame();
    EXPECT_TRUE(operation->isDone());
    // Each object wakes and is enabled before the next, parent first. The loaded event comes after
    // both but before the first Start, so its listeners can still prepare the objects.
    EXPECT_EQ(calls, (std::vector<std::string>{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable",
                                               "loaded TestLevel", "a.Start", "b.Start"}));
    EXPECT_EQ(SceneManager::sceneCount(), 2);
    // Additive: the active scene stays the first one.
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(SceneManager::GetSceneByBuildIndex(7)->rootCount(), 1);
}

TEST_F(SceneManagerTest, ActivationWaitsWhileNotAllowed) {
    auto operation = SceneManager::LoadSceneAsync(7, LoadSceneMode::Additive);
    operation->allowSceneActivation = false;
    // Five frames are more than the two a load takes otherwise, so the flag alone holds it back.
    test.Frames(5);
    EXPECT_FALSE(operation->isDone());
    operation->allowSceneActivation = true;
    test.Frame();
    EXPECT_TRUE(operation->isDone());
}

TEST_F(SceneManagerTest, ActiveSceneChangeNotifiesOldAndNew) {
    Scene* first = SceneManager::GetActiveScene();
    Scene* level = SceneManager::LoadScene("TestLevel", LoadSceneMode::Additive);
    ASSERT_TRUE(level);
    EXPECT_TRUE(SceneManager::SetActiveScene(level));
    EXPECT_TRUE(SceneManager::SetActiveScene(first));
    EXPECT_EQ(changes,
              (std::vector<std::pair<std::string, std::string>>{{"", "TestLevel"}, {"TestLevel", ""}}));
}

TEST_F(SceneManagerTest, UnloadRemovesObjectsAtTheEndOfTheFrameAndMovesTheActiveScene) {
    Scene* level = SceneManager::LoadScene("TestLevel", LoadSceneMode::Additive);
    SceneManager::SetActiveScene(level);
    // Drops the change made by SetActiveScene, leaving the one the unload causes.
    changes.clear();
    auto* a = FindObjectOfType<Probe>();
    ASSERT_TRUE(a);
    Ref<Probe> ref(a);
    auto operation = SceneManager::UnloadSceneAsync(level);
    // Asking for the unload removes nothing yet; the reference turns empty once the frame has
    // ended.
    EXPECT_TRUE(ref);
    test.Frame();
    EXPECT_TRUE(operation->isDone());
    EXPECT_FALSE(ref);
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    EXPECT_EQ(changes, (std::vector<std::pair<std::string, std::string>>{{"TestLevel", ""}}));
}

TEST_F(SceneManagerTest, SingleLoadReplacesScenesButKeepsPersistentObjects) {
    auto* kept = GameObject::Create("kept");
    // Takes the object out of the fate of its scene, which the load below replaces.
    DontDestroyOnLoad(kept);
    auto* dropped = GameObject::Create("dropped");
    Ref<GameObject> keptRef(kept), droppedRef(dropped);
    SceneManager::LoadScene("TestLevel", LoadSceneMode::Single);
    EXPECT_TRUE(keptRef);
    // Checked without running a frame: a single load removes the old objects before it returns.
    EXPECT_FALSE(droppedRef);
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "TestLevel");
}

TEST_F(SceneManagerTest, UnknownScenesAreRefusedWithAnError) {
    Testing::LogCapture log;
    // A refused load gives a null operation, so callers have to test it before use.
    EXPECT_FALSE(SceneManager::LoadSceneAsync("Nowhere"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Nowhere"));
}

} // namespace SceneManagerTests
