/*
 * Checks two components that write values into materials as frames pass: one the direction towards
 * a light, the other a pair of running counters. The tests run frames and then read back the
 * materials and the counters.
 */
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/render/Material.h"
#include "engine/transform/Transform.h"
#include "gameplay/helpers/LdirSetter.h"
#include "gameplay/helpers/LoopShaderTool.h"
#include "tests/engine/math/MathPrinters.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

namespace {

using Engine::GameObject;
using Engine::Material;

TEST(LdirSetterTest, GivesEveryMaterialTheDirectionTowardsItsLight) {
    Testing::TestRuntime test;
    auto crystal = std::make_shared<Material>("crystal"), gem = std::make_shared<Material>("gem");
    GameObject* sun = GameObject::Create("Sun");
    sun->transform().SetRotation(Engine::Quaternion::Euler(90, 0, 0)); // shining straight down
    // The null entry sits between the two materials to show that it is skipped and that the one
    // after it is still written.
    sun->AddComponent<LdirSetter>()->materials = {crystal, nullptr, gem};
    test.Frame();
    // The vector is the reverse of the light's forward axis: forward is (0, -1, 0) after the 90
    // degree turn and (0, 0, 1) without rotation.
    EXPECT_EQ(crystal->GetVector("_lDir"), Engine::Vector4(0, 1, 0, 0));
    EXPECT_EQ(gem->GetVector("_lDir"), Engine::Vector4(0, 1, 0, 0));
    sun->transform().SetRotation(Engine::Quaternion::identity());
    test.Frame();
    EXPECT_EQ(gem->GetVector("_lDir"), Engine::Vector4(0, 0, -1, 0));
}

TEST(LoopShaderToolTest, RunsASawToothAndARampThatTurnsRoundAtTheCounterSize) {
    Testing::TestRuntime test;
    auto material = std::make_shared<Material>("flow");
    auto* tool = GameObject::Create("Flow")->AddComponent<LoopShaderTool>();
    tool->TargetMaterial = material;
    std::vector<float> loops, sines;
    // The saw-tooth repeats after 100 frames and the ramp after 200, so 401 frames cover two full
    // ramps and one frame more.
    for (int frame = 0; frame < 401; ++frame) {
        test.Frame();
        loops.push_back(tool->counterValue);
        sines.push_back(tool->counterValueSin);
    }
    EXPECT_EQ(loops[0], 2);
    EXPECT_EQ(loops[98], 100);
    EXPECT_EQ(loops[99], 1);
    EXPECT_EQ(loops[100], 2);
    EXPECT_EQ(sines[0], 1);
    EXPECT_EQ(sines[99], 100);
    // After 100 the ramp jumps to -1 and counts down to -100, then starts again at 1.
    EXPECT_EQ(sines[100], -1);
    EXPECT_EQ(sines[199], -100);
    EXPECT_EQ(sines[200], 1);
    EXPECT_EQ(sines[299], 100);
    EXPECT_FLOAT_EQ(material->GetFloat("_Looper"), loops.back() / 100);
    EXPECT_FLOAT_EQ(material->GetFloat("_SinSpeed"), sines.back() / 100 * Engine::Mathf::PI);

    // A counter size of 0 keeps the counters still and still writes them.
    tool->counterSize = 0;
    test.Frame();
    EXPECT_EQ(tool->counterValue, loops.back());
}

} // namespace
