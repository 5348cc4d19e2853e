/*
 * Checks that a digest of the game's state is repeatable and that its three parts, preferences,
 * event histories and transforms, react separately. One world is built and digested as the
 * reference; each case then builds the same world afresh, confirms that it still matches, makes
 * one change and digests again. The case's own part must differ, the other two must not, and the
 * combined state must differ as well.
 */
#include "app/StateDigest.h"

#include "core/events/UniversalEventsMagistral.h"
#include "core/events/payloads/MatchEvents.h"
#include "engine/object/GameObject.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/transform/Transform.h"
#include "tests/support/TestRuntime.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>

namespace {

using App::StateDigest;
using Bus = UEM::UniversalEventsMagistral;
using Engine::PlayerPrefs;

// A small world: two preferences, one raise kept in the game history, an object with a child.
struct SmallWorld {
    // Declared first so that the runtime is up before the constructor's body uses the preferences,
    // the event bus and objects.
    Testing::TestRuntime test;
    Engine::GameObject* child = nullptr;

    SmallWorld() {
        PlayerPrefs::SetInt("coins", 3);
        PlayerPrefs::SetString("name", "Ala");
        test.Frame();
        Bus::Instance().RaiseEvent<Events::GameOverEvent>(nullptr, nullptr, Bus::EventLifeTime::Game);
        Engine::GameObject* root = Engine::GameObject::Create("root");
        child = Engine::GameObject::Create("child", root);
        child->transform().SetLocalPosition({1, 2, 3});
        test.Frame();
    }
};

TEST(StateDigestTest, EqualWorldsDigestAlikeAndEachPartTellsItsOwnChange) {
    StateDigest reference;
    {
        // Scoped so that this world's runtime is gone before the first case starts its own.
        SmallWorld world;
        reference = StateDigest::Now();
    }
    enum Part { Preferences, Histories, Transforms };
    struct Case {
        const char* name;
        std::function<void(SmallWorld&)> change;
        Part part;
    };
    // The smallest change here moves x from 1 to the next float, about 1.00000012, which a rounded
    // or tolerant comparison would miss.
    const Case cases[] = {
        {"a preference's value", [](SmallWorld&) { PlayerPrefs::SetInt("coins", 4); }, Preferences},
        {"a preference's kind",
         [](SmallWorld&) {
             // The key and the number 3 stay the same and only the stored type changes, so the
             // digest has to cover the type too.
             PlayerPrefs::DeleteKey("coins");
             PlayerPrefs::SetFloat("coins", 3);
         },
         Preferences},
        {"one raise more",
         [](SmallWorld&) {
             Bus::Instance().RaiseEvent<Events::GameOverEvent>(nullptr, nullptr, Bus::EventLifeTime::Game);
         },
         Histories},
        {"a position one bit off",
         [](SmallWorld& w) { w.child->transform().SetLocalPosition({std::nextafter(1.0f, 2.0f), 2, 3}); },
         Transforms},
        {"an object switched off", [](SmallWorld& w) { w.child->SetActive(false); }, Transforms},
        {"one object more", [](SmallWorld&) { Engine::GameObject::Create("extra"); }, Transforms},
    };
    for (const Case& c : cases) {
        SmallWorld world;
        ASSERT_EQ(StateDigest::Now(), reference) << c.name;
        c.change(world);
        const StateDigest changed = StateDigest::Now();
        EXPECT_EQ(changed.preferences != reference.preferences, c.part == Preferences) << c.name;
        EXPECT_EQ(changed.histories != reference.histories, c.part == Histories) << c.name;
        EXPECT_EQ(changed.transforms != reference.transforms, c.part == Transforms) << c.name;
        EXPECT_NE(changed.state(), reference.state()) << c.name;
    }
}

} // namespace
