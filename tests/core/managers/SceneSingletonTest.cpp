/*
 * Checks how singletons that live in scenes are found, created, kept and lost, together with the
 * plain singleton, the persistence component and the culture manager. The accessor answers with
 * the registered instance, otherwise finds one in the scene, otherwise creates one. An instance it
 * found or created survives scene loads, while one that registered itself on creation goes away
 * with its scene. The instance belongs to a runtime, and once that quits the accessor answers
 * null.
 */
#include "core/managers/SceneSingleton.h"

#include "core/managers/CultureManager.h"
#include "core/managers/OrvCommonSceneSingleton.h"
#include "core/managers/PersistAcrossScenes.h"
#include "core/managers/Singleton.h"
#include "engine/object/GameObject.h"
#include "tests/core/support/BuildScene.h"
#include "tests/support/TestRuntime.h"

#include <clocale>
#include <gtest/gtest.h>
#include <locale>
#include <string>

using namespace Engine;

namespace SingletonTests {

class Counter : public SceneSingleton<Counter> {
public:
    // Must end at one for the registered instance, whichever way it was reached, and stay at zero
    // for an ignored one.
    int inits = 0;

protected:
    void Init() override { ++inits; }
};

// The other variant of the scene singleton: it gives a created instance a different name and logs
// nothing about it.
class Silent : public OrvCommon::SceneSingleton<Silent> {
public:
    int inits = 0;

protected:
    void Init() override { ++inits; }
};

// Reaches the singleton from its own Awake, before later objects of the scene have woken.
class EarlyCaller : public Component {
public:
    Counter* seen = nullptr;

protected:
    void Awake() override { seen = Counter::get(); }
};

class Plain : public Singleton<Plain> {
public:
    int value = 0;
};

} // namespace SingletonTests

namespace {

using SingletonTests::Counter;
using SingletonTests::Silent;

class SceneSingletonTest : public ::testing::Test {
protected:
    Testing::TestRuntime test;
    Testing::LogCapture log;
};

TEST_F(SceneSingletonTest, AnAccessBeforeTheInstanceWokeFindsItAndInitialisesItOnce) {
    SingletonTests::EarlyCaller* early = nullptr;
    Counter* own = nullptr;
    CoreTesting::BuildScene([&] {
        early = GameObject::Create("early")->AddComponent<SingletonTests::EarlyCaller>();
        own = GameObject::Create("own")->AddComponent<Counter>();
    });
    EXPECT_EQ(early->seen, own);
    // The accessor has already initialised it, so its own Awake, which comes later, must not do so
    // again.
    EXPECT_EQ(own->inits, 1);
    EXPECT_EQ(Counter::get(), own);
    // Found by the accessor, so it is kept across loads.
    EXPECT_NE(own->GetComponent<Common::Utils::PersistAcrossScenes>(), nullptr);
    EXPECT_EQ(own->gameObject()->scene(), &test.runtime().PersistentScene());
}

TEST_F(SceneSingletonTest, TheFirstInstanceOfASceneRegistersItselfAndASecondIsIgnored) {
    Counter* first = nullptr;
    Counter* second = nullptr;
    Scene* scene = CoreTesting::BuildScene([&] {
        first = GameObject::Create("first")->AddComponent<Counter>();
        second = GameObject::Create("second")->AddComponent<Counter>();
    });
    // Asked before get, which would create an instance if there were none and so hide a failed
    // registration.
    EXPECT_TRUE(Counter::isInstance());
    EXPECT_EQ(Counter::get(), first);
    EXPECT_EQ(first->inits, 1);
    // The second component still exists in the scene; it is just never initialised or handed out.
    EXPECT_EQ(second->inits, 0);
    // Registered by its own creation: it lives with its scene.
    EXPECT_EQ(first->GetComponent<Common::Utils::PersistAcrossScenes>(), nullptr);
    EXPECT_EQ(first->gameObject()->scene(), scene);
}

TEST_F(SceneSingletonTest, AMissingInstanceIsCreatedAndSurvivesSceneLoads) {
    Counter* created = Counter::get();
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->gameObject()->GetName(), "Temp Instance of SingletonTests.Counter");
    EXPECT_EQ(log.Texts(LogLevel::Info),
              std::vector<std::string>{"No instance of SingletonTests.Counter, a temporary one is created."});
    EXPECT_EQ(created->inits, 1);

    Silent* silent = Silent::get();
    ASSERT_NE(silent, nullptr);
    EXPECT_EQ(silent->gameObject()->GetName(), "Autocreated SingletonTests.Silent");
    EXPECT_EQ(silent->inits, 1);
    // Still the one line that Counter wrote: creating Silent added none.
    EXPECT_EQ(log.Texts(LogLevel::Info).size(), 1u);

    CoreTesting::BuildScene([] {}, "Next", LoadSceneMode::Single);
    test.Frame();
    EXPECT_EQ(Counter::get(), created);
    EXPECT_EQ(Silent::get(), silent);
    EXPECT_EQ(created->inits, 1);
}

TEST_F(SceneSingletonTest, AnInstanceThatLivedWithItsSceneIsReplacedAfterTheSceneIsGone) {
    // This Counter registers itself and no accessor had to find it, so nothing moves it out of the
    // scene that the next load replaces.
    CoreTesting::BuildScene([] { GameObject::Create("own")->AddComponent<Counter>(); });
    CoreTesting::BuildScene([] {}, "Next", LoadSceneMode::Single);
    test.Frame();
    Counter* replacement = Counter::get();
    ASSERT_NE(replacement, nullptr);
    // The name of a created instance proves that this is a new object and not a leftover pointer
    // to the destroyed one.
    EXPECT_EQ(replacement->gameObject()->GetName(), "Temp Instance of SingletonTests.Counter");
}

TEST_F(SceneSingletonTest, NothingIsAnsweredOnceTheApplicationQuits) {
    Counter* existing = Counter::get();
    ASSERT_NE(existing, nullptr);
    test.runtime().Quit();
    // Quitting hides the existing instance as well; it does not merely prevent a new one.
    EXPECT_EQ(Counter::get(), nullptr);
    EXPECT_FALSE(Counter::isInstance());
    // No instance existed: still nothing is created.
    EXPECT_EQ(Silent::get(), nullptr);
}

TEST_F(SceneSingletonTest, EachRuntimeStartsWithoutAnInstance) {
    Counter::get();
    {
        // This runtime is the current one until the block ends. Then the first is current again,
        // with the instance it had before.
        Testing::TestRuntime other;
        EXPECT_FALSE(Counter::isInstance());
    }
    EXPECT_TRUE(Counter::isInstance());
}

TEST_F(SceneSingletonTest, PersistAcrossScenesKeepsTheWholeHierarchy) {
    GameObject* root = GameObject::Create("root");
    GameObject* child = GameObject::Create("child", root);
    // The component sits on the child, yet the root is moved, which keeps the link between the two
    // intact.
    child->AddComponent<Common::Utils::PersistAcrossScenes>();
    EXPECT_EQ(root->scene(), &test.runtime().PersistentScene());
    EXPECT_EQ(child->parent(), root);
}

TEST_F(SceneSingletonTest, PlainSingletonIsCreatedOnceUntilDisposed) {
    auto first = SingletonTests::Plain::get();
    // Marks the first object, so the 0 read later shows that the second starts afresh.
    first->value = 5;
    EXPECT_EQ(SingletonTests::Plain::Get(), first);
    first->Dispose();
    auto second = SingletonTests::Plain::get();
    EXPECT_NE(second, first);
    EXPECT_EQ(second->value, 0);
    // A holder of the old object can still use it; disposing it again does not drop the new one.
    first->Dispose();
    EXPECT_EQ(SingletonTests::Plain::get(), second);
}

TEST_F(SceneSingletonTest, CultureManagerSwitchesTheProcessToTheInvariantLocale) {
    // Moves both the C locale and the C++ global locale away from the classic one, so the checks
    // below cannot pass without the manager's work. The system must provide C.UTF-8.
    ASSERT_NE(std::setlocale(LC_ALL, "C.UTF-8"), nullptr);
    std::locale::global(std::locale("C.UTF-8"));
    GameObject::Create("culture")->AddComponent<CultureManager>();
    // A null name queries the current locale without changing it.
    EXPECT_STREQ(std::setlocale(LC_ALL, nullptr), "C");
    EXPECT_EQ(std::locale(), std::locale::classic());
}

} // namespace
