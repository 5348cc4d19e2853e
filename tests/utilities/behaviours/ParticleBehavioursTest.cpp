/*
 * Checks two particle behaviours against a simulated clock: one keeps particles running while the
 * game is paused, the other removes an object after one particle cycle. Both tests set the
 * component fields inside the BuildWithSettings callback, because the values checked right
 * afterwards, unscaled time and the delay, depend on them. Time then moves through the TestRuntime
 * that each test creates first.
 */
#include "engine/object/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/time/Time.h"
#include "tests/support/TestRuntime.h"
#include "tests/utilities/behaviours/BuildWithSettings.h"
#include "utilities/behaviours/DestroyAfter.h"
#include "utilities/behaviours/RealtimeParticleSystem.h"
#include "utilities/extensions/VersionDependend.h"

#include <gtest/gtest.h>

namespace {

using Engine::GameObject;
using Engine::ParticleSystem;

TEST(RealtimeParticleSystemTest, RunsItsParticlesInRealTimeWhileTheGameIsPaused) {
    Testing::TestRuntime test;
    ParticleSystem* root = nullptr;
    ParticleSystem* child = nullptr;
    Common::RealtimeParticleSystem* realtime = nullptr;
    Testing::BuildWithSettings([&](GameObject* parent) {
        GameObject* object = GameObject::Create("Sparks", parent);
        root = object->AddComponent<ParticleSystem>();
        child = GameObject::Create("Smoke", object)->AddComponent<ParticleSystem>();
        for (ParticleSystem* s : {root, child}) {
            s->main.playOnAwake = false;
            // The long lifetime keeps particles from expiring in the three seconds simulated here,
            // so the counts below show pure emission.
            s->main.startLifetime = 100;
            s->emission.rateOverTime = 8;
        }
        realtime = object->AddComponent<Common::RealtimeParticleSystem>();
        realtime->particles = root;
        return object;
    });
    EXPECT_TRUE(root->main.useUnscaledTime);
    EXPECT_TRUE(child->main.useUnscaledTime);
    EXPECT_FALSE(realtime->IsEnabled());

    // Play works while disabled; the systems then run on unscaled time by themselves.
    realtime->Play();
    Engine::Time::SetTimeScale(0);
    test.Frames(8, 0.125);
    // Eight frames of 0.125 s make one second, and a rate of 8 per second gives 8 particles
    // although the time scale is 0.
    EXPECT_EQ(root->particleCount(), 8);
    EXPECT_EQ(child->particleCount(), 8);

    // Enabled, it advances them once more per frame, but only while the game stands still.
    realtime->SetEnabled(true);
    test.Frames(8, 0.125);
    // Two advances per frame add 16 to the earlier 8. At a time scale of 1 the extra advance
    // stops, so the next second adds 8 and gives 32.
    EXPECT_EQ(root->particleCount(), 24);
    Engine::Time::SetTimeScale(1);
    test.Frames(8, 0.125);
    EXPECT_EQ(root->particleCount(), 32);

    realtime->Stop();
    EXPECT_TRUE(root->isStopped());
    EXPECT_EQ(root->particleCount(), 0);
    EXPECT_EQ(child->particleCount(), 0);
}

TEST(DestroyAfterTest, CanWaitForTheCycleOfTheParticlesBelowIt) {
    Testing::TestRuntime test;
    Engine::Ref<GameObject> effect = Testing::BuildWithSettings([&](GameObject* parent) {
        GameObject* object = GameObject::Create("Explosion", parent);
        // The duration sits on a child, so the delay of 3 has to be found below the object itself.
        GameObject::Create("Flash", object)->AddComponent<ParticleSystem>()->main.duration = 3;
        auto* destroy = object->AddComponent<Common::Behaviours::DestroyAfter>();
        destroy->afterAttachedParticlesDuration = true;
        destroy->realtime = false;
        return object;
    });
    auto* flash = effect.Get()->GetChild(0)->GetComponent<ParticleSystem>();
    EXPECT_EQ(Common::Utils::VersionDependend::GetParticleSystemDuration(*flash), 3);
    EXPECT_EQ(effect.Get()->GetComponent<Common::Behaviours::DestroyAfter>()->delay, 3);
    // The checks fall at 2.95 s and 3.05 s, on either side of the delay. The Ref reads as null
    // once the object is gone, while the raw flash pointer must not be used after that.
    test.Run(2.95);
    EXPECT_NE(effect.Get(), nullptr);
    test.Run(0.1);
    EXPECT_EQ(effect.Get(), nullptr);
}

} // namespace
