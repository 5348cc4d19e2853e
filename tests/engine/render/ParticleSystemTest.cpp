#include "engine/render/ParticleSystem.h"

#include "engine/object/GameObject.h"
#include "engine/physics/Physics.h"
#include "engine/random/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/time/Time.h"
#include "engine/transform/Transform.h"
#include "tests/engine/math/MathPrinters.h"
#include "tests/engine/render/FrontNormals.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

// Frames of 1/8 s: binary fractions, so emission counts come out exact.
constexpr double Frame = 0.125;

class ParticleSystemTest : public ::testing::Test {
protected:
    // A system that does not play yet, emitting nothing until set up.
    ParticleSystem* MakeSystem(const std::string& name = "effect") {
        GameObject* object = GameObject::Create(name);
        auto* system = object->AddComponent<ParticleSystem>();
        system->Stop();
        system->emission.rateOverTime = 0;
        system->main.startLifetime = 100;
        return system;
    }

    Testing::TestRuntime test;
};

TEST_F(ParticleSystemTest, EmitsAtItsRateAndItsBurstsEveryCycle) {
    ParticleSystem* system = MakeSystem();
    system->main.duration = 1;
    system->emission.rateOverTime = 8;
    system->emission.bursts = {{0, 5}, {0.5f, 3}};
    system->Play();
    test.Frame(Frame);
    EXPECT_EQ(system->particleCount(), 5 + 1);
    test.Frames(4, Frame); // to 0.625 s
    EXPECT_EQ(system->particleCount(), 5 + 3 + 5);
    test.Frames(4, Frame); // to 1.125 s: the second cycle's first burst
    EXPECT_EQ(system->particleCount(), 2 * 5 + 3 + 9);
    EXPECT_FLOAT_EQ(system->time(), 0.125f);
    EXPECT_TRUE(system->isEmitting());

    // The limit holds whatever the rate.
    system->main.maxParticles = 25;
    system->emission.rateOverTime = 1000;
    test.Frame(Frame);
    EXPECT_EQ(system->particleCount(), 25);
}

TEST_F(ParticleSystemTest, ParticlesDieAtTheEndOfTheirLifeAndAOneShotSystemStopsAfterItsDuration) {
    ParticleSystem* system = MakeSystem();
    system->main.duration = 1;
    system->main.loop = false;
    system->main.startLifetime = 0.5f;
    system->emission.rateOverTime = 8;
    system->Play();
    // One particle a frame; at 0.625 s the first one (made at 0.125 s) has lived its half second.
    test.Frames(5, Frame);
    EXPECT_EQ(system->particleCount(), 4);
    test.Frames(3, Frame);
    EXPECT_FALSE(system->isEmitting());
    EXPECT_TRUE(system->isPlaying());
    EXPECT_FLOAT_EQ(system->time(), 1);
    test.Frames(3, Frame);
    EXPECT_EQ(system->particleCount(), 1); // made at 1 s, it lives until 1.5 s
    test.Frame(Frame);
    EXPECT_EQ(system->particleCount(), 0);
    EXPECT_TRUE(system->isStopped());

    // Played again, it starts a new cycle.
    system->Play();
    test.Frame(Frame);
    EXPECT_EQ(system->particleCount(), 1);
    // Stopping lets the live particles finish; stopping with clear ends them at once.
    system->Stop();
    EXPECT_FALSE(system->isStopped());
    test.Frames(4, Frame);
    EXPECT_TRUE(system->isStopped());
    system->Play();
    test.Frame(Frame);
    system->Stop(true, ParticleSystem::StopBehavior::StopEmittingAndClear);
    EXPECT_TRUE(system->isStopped());
    EXPECT_EQ(system->particleCount(), 0);
}

TEST_F(ParticleSystemTest, ParticlesFallFlyAndChangeSizeAndColourOverTheirLife) {
    ParticleSystem* system = MakeSystem();
    system->transform().SetPosition({0, 10, 0});
    system->main.simulationSpace = ParticleSystem::SimulationSpace::World;
    system->main.gravityModifier = 1;
    system->main.startSpeed = 0;
    system->main.startLifetime = 2;
    system->main.startColor = Color(1, 0.5f, 0, 1);
    system->shape.radius = 0;
    system->sizeOverLifetime = {true, 1, 0};
    system->colorOverLifetime = {true, Color::white(), Color(1, 1, 1, 0)};
    system->Emit(1);
    test.Frames(8, Frame);
    const ParticleSystem::Particle& p = system->particles().at(0);
    EXPECT_NEAR(p.velocity.y, Physics::gravity().y, 1e-4f);
    // Stepped in thirtieths of a second: a little below the exact half g t squared.
    EXPECT_NEAR(p.position.y, 10 + 0.5f * Physics::gravity().y, 0.2f);
    EXPECT_FLOAT_EQ(system->SizeOf(p), 0.5f);
    EXPECT_EQ(system->ColorOf(p), Color(1, 0.5f, 0, 0.5f));

    // In local space the particles ride along with the object.
    ParticleSystem* local = MakeSystem("local");
    local->main.startSpeed = 0;
    local->shape.radius = 0;
    local->Emit(1);
    local->transform().SetPosition({3, 0, 0});
    EXPECT_EQ(local->WorldPosition(local->particles().at(0)), Vector3(3, 0, 0));
}

TEST_F(ParticleSystemTest, TheSameSeedGivesTheSameParticlesAndUnscaledSystemsRunWhileTimeStands) {
    auto positions = [](const ParticleSystem& s) {
        std::vector<Vector3> all;
        for (const auto& p : s.particles()) {
            all.push_back(p.position);
        }
        return all;
    };
    ParticleSystem* first = MakeSystem("first");
    ParticleSystem* second = MakeSystem("second");
    for (ParticleSystem* s : {first, second}) {
        s->useAutoRandomSeed = false;
        s->randomSeed = 42;
        s->shape.shape = ParticleSystem::ShapeModule::Shape::Sphere;
        s->emission.rateOverTime = 40;
        s->Simulate(1);
    }
    EXPECT_EQ(first->particleCount(), 40);
    EXPECT_EQ(positions(*first), positions(*second));
    // A restart replays the same draws.
    std::vector<Vector3> before = positions(*first);
    first->Simulate(1);
    EXPECT_EQ(positions(*first), before);
    // Automatic seeds come from the runtime's seeded source: runtimes with the same seed draw
    // the same ones.
    auto firstSeeds = [] {
        Testing::TestRuntime run;
        uint32_t a = GameObject::Create("a")->AddComponent<ParticleSystem>()->randomSeed;
        uint32_t b = GameObject::Create("b")->AddComponent<ParticleSystem>()->randomSeed;
        EXPECT_NE(a, b);
        return std::pair(a, b);
    };
    EXPECT_EQ(firstSeeds(), firstSeeds());
    // They leave the shared sequence the game draws from as it is.
    auto firstDraw = [](bool withParticles) {
        Testing::TestRuntime run;
        if (withParticles) {
            GameObject::Create("a")->AddComponent<ParticleSystem>();
        }
        return Random::value();
    };
    EXPECT_EQ(firstDraw(true), firstDraw(false));

    ParticleSystem* scaled = MakeSystem("scaled");
    ParticleSystem* unscaled = MakeSystem("unscaled");
    unscaled->main.useUnscaledTime = true;
    for (ParticleSystem* s : {scaled, unscaled}) {
        s->emission.rateOverTime = 8;
        s->Play();
    }
    Time::SetTimeScale(0);
    test.Frames(8, Frame);
    EXPECT_EQ(scaled->particleCount(), 0);
    EXPECT_EQ(unscaled->particleCount(), 8);
}

TEST_F(ParticleSystemTest, TheRendererDrawsOneCameraFacingSquarePerParticleFarthestFirst) {
    ParticleSystem* system = MakeSystem();
    system->main.simulationSpace = ParticleSystem::SimulationSpace::World;
    system->main.startSpeed = 0;
    system->main.startSize = 2;
    system->shape.radius = 0;
    system->Emit(1);
    system->transform().SetPosition({0, 0, 10});
    system->Emit(1);
    auto* renderer = system->gameObject()->AddComponent<ParticleSystemRenderer>();
    GameObject* eye = GameObject::Create("camera");
    eye->transform().SetPosition({0, 0, -5});
    auto* camera = eye->AddComponent<Camera>();

    EXPECT_EQ(renderer->bounds().min(), Vector3(-1, -1, -1));
    EXPECT_EQ(renderer->bounds().max(), Vector3(1, 1, 11));
    std::shared_ptr<const Mesh> mesh = renderer->DrawnMesh(*camera);
    ASSERT_EQ(mesh->vertexCount(), 8);
    ASSERT_EQ(mesh->triangles().size(), 12u);
    // The particle at z = 10 comes first.
    EXPECT_EQ(mesh->vertices()[0], Vector3(-1, -1, 10));
    EXPECT_EQ(mesh->vertices()[6], Vector3(1, 1, 0));
    for (const Vector3& front : Testing::FrontNormals(*mesh)) {
        EXPECT_LT(front.z, 0) << "a square turns its back on the camera";
    }
}

} // namespace
} // namespace Engine
