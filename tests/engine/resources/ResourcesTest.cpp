/*
 * Writes a small data folder to disk, starts a runtime on it and loads assets by paths relative to
 * that folder. Loaded assets are shared through a cache that gives up those nobody else holds.
 * Prefabs come from registered builder functions instead of files, and their tests watch through a
 * component what the object tree looks like when it wakes.
 */
#include "engine/resources/Resources.h"

#include "engine/object/GameObject.h"
#include "engine/transform/Transform.h"
#include "tests/support/TestRuntime.h"

#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace Engine;

namespace {

class Widget : public Component {
public:
    std::vector<std::string>* log = nullptr;
    // Starts at -1 so that a component that has not woken differs from one that woke without
    // children.
    int childCountAtAwake = -1;
    Vector3 positionAtAwake;

protected:
    void Awake() override {
        childCountAtAwake = gameObject()->childCount();
        positionAtAwake = transform().position();
    }
};

class ResourcesTest : public ::testing::Test {
protected:
    // Config() runs while the fixture is still being built and writes into data, so data has to be
    // declared before test. The reverse order of destruction also ends the runtime before its
    // folder.
    ResourcesTest() : test(Config()) {}
    Engine::RuntimeConfig Config() {
        Engine::RuntimeConfig config;
        config.persistentPreferences = false;
        config.dataDir = data.path() / "data";
        Write("data/Game/settings.json", R"({"b": 1, "a": 2})");
        Write("data/secret.txt", "outside");
        Write("data/Texts/hello.txt", "hello");
        Write("data/Broken.json", "{ not json");
        return config;
    }
    void Write(const std::string& relative, const std::string& text) {
        auto file = data.path() / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }
    Testing::TempFolder data;
    Testing::TestRuntime test;
};

TEST_F(ResourcesTest, TextsAndJsonByPathWithoutExtension) {
    auto text = Resources::Load<TextAsset>("Texts/hello");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text(), "hello");
    EXPECT_EQ(text->GetName(), "hello");
    EXPECT_EQ(Resources::Load<TextAsset>("Texts/hello"), text); // cached
    auto json = Resources::LoadJson("Game/settings");
    ASSERT_TRUE(json);
    EXPECT_EQ(json->begin().key(), "b"); // document order kept
}

TEST_F(ResourcesTest, MissingBrokenAndEscapingPathsAnswerNothing) {
    Testing::LogCapture log;
    EXPECT_EQ(Resources::Load<TextAsset>("Texts/none"), nullptr);
    EXPECT_EQ(Resources::Load<Texture2D>("Texts/hello"), nullptr);
    // The file exists, and since the data folder is itself named data, this path leads out of it
    // and back to that file. The null therefore comes from the form of the path, as it does for
    // the next two.
    EXPECT_EQ(Resources::Load<TextAsset>("../data/secret"), nullptr);
    EXPECT_EQ(Resources::Load<TextAsset>("Texts/../../data/secret"), nullptr);
    EXPECT_EQ(Resources::Load<TextAsset>((data.path() / "data/secret").string()), nullptr);
    EXPECT_FALSE(Resources::LoadJson("Broken"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Broken"));
}

TEST_F(ResourcesTest, LoadAllFindsEveryResourceOfAKindBelowAFolder) {
    // Written after the runtime has started: the search has to see the folder as it is now.
    Write("data/Texts/deeper/more.txt", "more");
    auto texts = Resources::LoadAll<TextAsset>("Texts");
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0]->text(), "more"); // "Texts/deeper/more" sorts before "Texts/hello"
    EXPECT_EQ(texts[1]->text(), "hello");
    EXPECT_TRUE(Resources::LoadAll<TextAsset>("Nowhere").empty());
    EXPECT_TRUE(Resources::LoadAll<TextAsset>("../data").empty());
}

TEST_F(ResourcesTest, UnusedAssetsAreReleased) {
    auto held = Resources::Load<TextAsset>("Texts/hello");
    // The result is dropped at once, leaving the cache as the only holder, so the first unload
    // counts 1 while held keeps the other text.
    Resources::Load<TextAsset>("Game/settings");
    EXPECT_EQ(Resources::UnloadUnusedAssets(), 1u);
    held.reset();
    EXPECT_EQ(Resources::UnloadUnusedAssets(), 1u);
}

TEST_F(ResourcesTest, PrefabsAreBuiltFreshAndAwakeOnlyOnceTheTreeExists) {
    Resources::RegisterPrefab("Connectors/TestView", [](GameObject* parent) {
        auto* root = GameObject::Create("TestView", parent);
        // Added before the child on purpose: a count of 1 in Awake shows that waking waits until
        // the builder has returned.
        root->AddComponent<Widget>();
        GameObject::Create("Child", root);
        return root;
    });
    auto prefab = Resources::Load<Prefab>("Connectors/TestView");
    ASSERT_TRUE(prefab);
    auto* first = Instantiate(*prefab);
    auto* second = Instantiate(*prefab, first);
    EXPECT_NE(first, second);
    EXPECT_EQ(second->parent(), first);
    EXPECT_EQ(first->GetComponent<Widget>()->childCountAtAwake, 1);
    EXPECT_EQ(Resources::Load<Prefab>("Connectors/Missing"), nullptr);

    // Placed in the world before its components wake, under a parent that is moved and turned.
    first->transform().SetPositionAndRotation(Vector3(10, 0, 0), Quaternion::Euler(0, 90, 0));
    // The pose is in world space. Taken as local to the moved and turned parent, (1, 2, 3) would
    // end up at (13, 2, -1).
    auto* placed = Instantiate(*prefab, Vector3(1, 2, 3), Quaternion::Euler(0, 45, 0), first);
    EXPECT_EQ(placed->parent(), first);
    EXPECT_EQ(placed->GetComponent<Widget>()->positionAtAwake, Vector3(1, 2, 3));
    EXPECT_EQ(placed->transform().position(), Vector3(1, 2, 3));
    EXPECT_LT(Quaternion::Angle(placed->transform().rotation(), Quaternion::Euler(0, 45, 0)), 0.01f);
}

} // namespace
