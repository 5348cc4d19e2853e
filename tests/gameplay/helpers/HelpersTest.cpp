/*
 * Checks small gameplay helpers: conversions between layer names, layer numbers and bit masks, a
 * lerp that accumulates its progress, a spawn record with a time limit, and a component that drops
 * its object onto the ground. The mask and ground fixtures give layers their names in SetUp,
 * because the helpers look layers up by name. The ground tests build real colliders and read the
 * position right after activation.
 */
#include "engine/object/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/time/Time.h"
#include "engine/transform/Transform.h"
#include "gameplay/helpers/LayerMaskExtension.h"
#include "gameplay/helpers/LerpHelper.h"
#include "gameplay/helpers/SnapToGround.h"
#include "gameplay/helpers/SpawnData.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

namespace {

using Engine::GameObject;
using Engine::Vector3;

class LayerMaskExtensionTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Layer 9 gives the bit 512 used in the masks below; layer 31 is the sign bit of an int
        // mask.
        Engine::LayerMask::SetLayerName(9, "Environment");
        Engine::LayerMask::SetLayerName(31, "Top");
    }
    Testing::TestRuntime test;
};

TEST_F(LayerMaskExtensionTest, NamesAndNumbersBecomeBits) {
    EXPECT_EQ(LayerMaskExtension::NamesToMask({"Environment"}), 512);
    EXPECT_EQ(LayerMaskExtension::Create({"Default", "Environment"}), 513);
    // An unknown name is not skipped but yields bit 31, so a mistyped name gives a mask that
    // matches the layer called "Top" here.
    EXPECT_EQ(static_cast<unsigned>(LayerMaskExtension::NamesToMask({"Nowhere"})), 1u << 31);
    // Layer numbers wrap at 32: 41 - 32 = 9 is the same bit as the 9 before it and is set once. In
    // the same way 36 falls on layer 4, which is 16.
    EXPECT_EQ(LayerMaskExtension::LayerNumbersToMask({0, 9, 41}), 1 | 512 | (1 << 9));
    EXPECT_EQ(LayerMaskExtension::Create({4, 36}), 16);
    EXPECT_EQ(LayerMaskExtension::Inverse(512), ~512);
}

TEST_F(LayerMaskExtensionTest, AddAndRemoveByName) {
    EXPECT_EQ(LayerMaskExtension::AddToMask(1, {"Environment", "Water"}), 1 | 16 | 512);
    EXPECT_EQ(LayerMaskExtension::RemoveFromMask(1 | 512, {"Environment"}), 1);
    // Removing a layer whose bit is not set must leave the mask as it was; a toggle would set it.
    EXPECT_EQ(LayerMaskExtension::RemoveFromMask(1 | 16, {"Environment"}), 1 | 16);
}

TEST_F(LayerMaskExtensionTest, MaskToNamesSkipsUnnamedLayers) {
    // Bits 0, 3, 9 and 31. Layer 3 has no name and drops out, and the other names come in
    // ascending order of layer.
    int mask = 1 | (1 << 3) | 512 | static_cast<int>(1u << 31);
    EXPECT_EQ(LayerMaskExtension::MaskToNames(mask),
              (std::vector<std::string>{"Default", "Environment", "Top"}));
    EXPECT_EQ(LayerMaskExtension::MaskToString(mask), "Default, Environment, Top");
    EXPECT_EQ(LayerMaskExtension::MaskToString(mask, "|"), "Default|Environment|Top");
    EXPECT_EQ(LayerMaskExtension::MaskToString(1 << 3), "");
}

TEST_F(LayerMaskExtensionTest, IsInLayerMaskReadsTheObjectsLayer) {
    GameObject* object = GameObject::Create("Wall");
    object->layer = 9;
    EXPECT_TRUE(LayerMaskExtension::IsInLayerMask(*object, 512));
    // The mask has every bit except the object's own, so any mix-up of layer number and bit would
    // show.
    EXPECT_FALSE(LayerMaskExtension::IsInLayerMask(*object, ~512));
}

TEST(LerpHelperTest, ProcessAccumulatesClampedProgress) {
    // Leftover values from an earlier use, all of which Reset has to replace.
    LerpHelper lerp{.From = 7, .To = 8, .LerpValue = 0.5f};
    lerp.Reset(0, 10);
    EXPECT_EQ(lerp.LerpValue, 0);
    EXPECT_FLOAT_EQ(lerp.Process(0.25f), 2.5f);
    EXPECT_FLOAT_EQ(lerp.Process(0.25f), 5);
    EXPECT_FALSE(lerp.Done());
    // Progress is now 0.5 + 0.4985 = 0.9985, which is not done yet, while the 0.9995 after the
    // next step is. Done therefore has a small tolerance below 1.
    EXPECT_FLOAT_EQ(lerp.Process(0.4985f), 9.985f);
    EXPECT_FALSE(lerp.Done());
    lerp.Process(0.001f);
    EXPECT_TRUE(lerp.Done());
    EXPECT_FLOAT_EQ(lerp.Process(5), 10);
    // The stored progress itself is clamped: after the step of 5 it stands at 1, so -3 takes it to
    // 0. An unclamped sum would still be above 1 and give 10.
    EXPECT_FLOAT_EQ(lerp.Process(-3), 0);
}

TEST(SpawnDataTest, IsDueFiveGameSecondsAfterItWasMade) {
    Testing::TestRuntime test;
    // Let time pass first, so that a limit of 12 + 5 = 17 cannot be confused with a bare duration
    // of 5.
    test.Run(12);
    GameObject* object = GameObject::Create("Tree");
    SpawnData data = object;
    EXPECT_FLOAT_EQ(data.maxSpawnTime, Engine::Time::time() + 5);
    EXPECT_NEAR(data.maxSpawnTime, 17, 0.05);
    EXPECT_EQ(static_cast<GameObject*>(data), object);
}

class SnapToGroundTest : public ::testing::Test {
protected:
    // Ground with its top at y = 0; a wall on another layer stands over x = 10.
    void SetUp() override {
        Engine::LayerMask::SetLayerName(9, "Environment");
        GameObject* ground = GameObject::Create("Ground");
        ground->layer = 9;
        ground->transform().SetPosition({0, -0.5f, 0});
        ground->AddComponent<Engine::BoxCollider>()->size = {100, 1, 100};
        GameObject* roof = GameObject::Create("Roof");
        roof->transform().SetPosition({10, 3, 0});
        roof->AddComponent<Engine::BoxCollider>()->size = {2, 1, 2};
        test.Frame(0.02);
    }
    // The component is added while the object is inactive because activation triggers the snap,
    // and position and hitOffset must be set by then.
    SnapToGround* Drop(const Vector3& at) {
        GameObject* object = GameObject::Create("Crate");
        object->SetActive(false);
        object->transform().SetPosition(at);
        auto* snap = object->AddComponent<SnapToGround>();
        snap->hitOffset = {0, 0.25f, 0};
        object->SetActive(true);
        return snap;
    }
    Testing::TestRuntime test;
};

TEST_F(SnapToGroundTest, DropsOntoEnvironmentWithinReach) {
    struct Case {
        Vector3 start;
        Vector3 expected;
    };
    // The ray starts 1 above the object and the ground's top is at 0, so a hit leaves the object
    // at 0 + 0.25. From y = 20 the ray ends at 21 - 15 = 6, and the object stays where it was.
    for (const Case& c : {Case{{1, 5, 2}, {1, 0.25f, 2}},     // straight down
                          Case{{1, -0.5f, 2}, {1, 0.25f, 2}}, // slightly sunk: ray starts above
                          Case{{10, 6, 0}, {10, 0.25f, 0}},   // through the non-ground roof
                          Case{{1, 20, 2}, {1, 20, 2}}}) {    // ray of 15 from 21 falls short
        SCOPED_TRACE(c.start.y);
        SnapToGround* snap = Drop(c.start);
        Vector3 p = snap->transform().position();
        EXPECT_NEAR(p.x, c.expected.x, 1e-3);
        EXPECT_NEAR(p.y, c.expected.y, 1e-3);
        EXPECT_NEAR(p.z, c.expected.z, 1e-3);
    }
}

TEST_F(SnapToGroundTest, SnapsAgainEachTimeItIsActivated) {
    SnapToGround* snap = Drop({0, 3, 0});
    // Drop has already snapped the object to 0.25, so it is moved away to make the second snap
    // visible.
    snap->transform().SetPosition({0, 8, 0});
    snap->gameObject()->SetActive(false);
    snap->gameObject()->SetActive(true);
    EXPECT_NEAR(snap->transform().position().y, 0.25f, 1e-3);
}

} // namespace
