#include "core/startup/SceneLoader.h"

#include "engine/device/Application.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/scenes/SceneManager.h"
#include "engine/time/Time.h"
#include "tests/support/TestRuntime.h"

#include <functional>
#include <gtest/gtest.h>
#include <optional>

using namespace Engine;

namespace {

class SceneLoaderTest : public ::testing::Test {
protected:
    static RuntimeConfig Config() {
        RuntimeConfig config;
        config.persistentPreferences = false;
        // Long frames count in full, so that a slow load can be played in a few frames.
        config.maximumDeltaTime = 2;
        return config;
    }

    // Loads a boot scene holding the loader (set up by `setUp`) and `keep`; the scene it loads is
    // an empty one of build index 1.
    void LoadBoot(const std::function<void(SceneLoader&)>& setUp) {
        SceneManager::RegisterScene("LoaderTestMain", 1, [](Scene&) { GameObject::Create("MainObject"); });
        SceneManager::RegisterScene("LoaderTestBoot", 0, [this, setUp](Scene&) {
            keep = GameObject::Create("Title");
            loader = GameObject::Create("SceneLoader")->AddComponent<SceneLoader>();
            setUp(*loader.Get());
        });
        SceneManager::LoadScene("LoaderTestBoot");
        SceneManager::sceneLoaded().Connect(
            Callback<void(Scene*, LoadSceneMode)>::FromLambda([this](Scene*, LoadSceneMode) {
                if (!loadedAt) {
                    loadedAt = Time::realtimeSinceStartup();
                    clockAtLoad = loader->time();
                }
            }));
    }
    bool bootLoaded() const { return SceneManager::GetSceneByName("LoaderTestBoot") != nullptr; }
    // Runs frames of `seconds` until the boot scene is gone; answers when it went.
    double RunUntilBootIsGone(double seconds) {
        while (bootLoaded() && Time::realtimeSinceStartup() < 20) {
            test.Frame(seconds);
        }
        return Time::realtimeSinceStartup();
    }

    Testing::TestRuntime test{Config()};
    GameObject* keep = nullptr;
    Ref<SceneLoader> loader;
    std::optional<double> loadedAt;
    float clockAtLoad = -1;
};

// The load completes two frames after the loader's first frame: a long first frame makes the
// loading clock read 1.5 s when the main scene is loaded.
TEST_F(SceneLoaderTest, AMainSceneLoadedAtOneAndAHalfSecondsLeavesTheBootSceneForAbout2_67s) {
    LoadBoot([](SceneLoader&) {});
    EXPECT_EQ(Application::sleepTimeout(), Application::NeverSleep);
    test.Frame(1.5 - 1.0 / 60);
    while (!loadedAt) {
        test.Frame(1.0 / 60);
    }
    ASSERT_NEAR(clockAtLoad, 1.5f, 1e-4);
    ASSERT_TRUE(SceneManager::GetSceneByBuildIndex(1));
    // The remaining 3.495 s of the clock run three times faster: the boot scene is shown for
    // 1.5 + 1.165 = about 2.67 s of the clock.
    EXPECT_NEAR(RunUntilBootIsGone(1.0 / 60) - *loadedAt, (4.995 - 1.5) / 3, 0.03);
    EXPECT_TRUE(SceneManager::GetSceneByBuildIndex(1));
    EXPECT_FALSE(loader);
}

TEST_F(SceneLoaderTest, ALoadThatTakesMostOfTheClockEndsTheBootSceneAtOnce) {
    LoadBoot([](SceneLoader& loader) { loader.AvgLoadTime = 1.6f; });
    const double gone = RunUntilBootIsGone(0.75);
    EXPECT_FLOAT_EQ(clockAtLoad, 1.5f);
    EXPECT_DOUBLE_EQ(gone, *loadedAt);
}

TEST_F(SceneLoaderTest, WithoutUnloadingOnlyTheListedObjectsAndTheLoaderGo) {
    Ref<GameObject> listed;
    LoadBoot([&](SceneLoader& loader) {
        loader.UnloadThisScene = false;
        listed = GameObject::Create("Listed");
        loader.ObjectsToDestroy = {listed};
    });
    test.Run(4, 1.0 / 30);
    EXPECT_TRUE(bootLoaded());
    EXPECT_FALSE(listed);
    EXPECT_FALSE(loader);
    EXPECT_TRUE(keep->activeInHierarchy());
}

} // namespace
