/*
 * Builds the bolt and the crystal burst in code and registers a builder for each under its
 * resource path. Register makes the two materials once and the builders capture them, so copies
 * share them. Sparks holds the particle setup common to both, and each builder then sets its own
 * timing, speed and size.
 */
#include "gameplay/weapons/SpecialAttackTemplates.h"

#include "engine/math/Color.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/resources/Resources.h"
#include "gameplay/weapons/BulletSpecialAttack.h"
#include "gameplay/weapons/PlayOnceThenDeactivate.h"

#include <memory>

namespace Weapons::SpecialAttackTemplates {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::ParticleSystem;

std::shared_ptr<Engine::Material> Unlit(const char* name, const Color& color, Engine::Material::Blend blend) {
    auto material = std::make_shared<Engine::Material>(name);
    material->shading = Engine::Material::Shading::Unlit;
    material->blend = blend;
    material->SetColor(color);
    return material;
}

// Particles of the colour, drawn with the see-through white.
ParticleSystem* Sparks(GameObject* object, const Color& color, const std::shared_ptr<Engine::Material>& glow) {
    auto* sparks = object->AddComponent<ParticleSystem>();
    sparks->main.startColor = color;
    // World space leaves emitted particles where they are when the object moves on, which draws
    // the tail behind a flying bolt.
    sparks->main.simulationSpace = ParticleSystem::SimulationSpace::World;
    sparks->sizeOverLifetime = {true, 1, 0};
    object->AddComponent<Engine::ParticleSystemRenderer>()->SetSharedMaterial(glow);
    return sparks;
}

GameObject* BuildBolt(GameObject* parent, const std::shared_ptr<Engine::Material>& core,
                      const std::shared_ptr<Engine::Material>& glow) {
    GameObject* bolt = GameObject::Create("SpecialBolt", parent);
    auto* body = bolt->AddComponent<Engine::Rigidbody>();
    // Without gravity and kinematic, so forces do not push the bolt off its path.
    body->SetUseGravity(false);
    body->SetIsKinematic(true);
    auto* reach = bolt->AddComponent<Engine::SphereCollider>();
    // Wider than the 0.4 given to the visible core, so contact comes a little before the core
    // meets a crystal. As a trigger it reports the overlap without pushing.
    reach->radius = 0.6f;
    reach->SetIsTrigger(true);
    auto* flight = bolt->AddComponent<BulletSpecialAttack>();
    flight->moveSpeed = BoltSpeed;
    flight->lifeTime = BoltLifeTime;
    Engine::CreateMeshObject("Core", Engine::Primitives::Sphere(0.4f, 16, 10), core, bolt);

    GameObject* trail = GameObject::Create("Trail", bolt);
    ParticleSystem* sparks = Sparks(trail, Color(0.3f, 0.75f, 1), glow);
    sparks->main.loop = true;
    sparks->main.duration = 1;
    sparks->main.startLifetime = {0.2f, 0.45f};
    sparks->main.startSpeed = {0.2f, 1};
    sparks->main.startSize = {0.15f, 0.35f};
    // At 90 a second and at most 0.45 seconds of life, no more than about 40 sparks are alive at
    // once.
    sparks->emission.rateOverTime = 90;
    sparks->shape.shape = ParticleSystem::ShapeModule::Shape::Sphere;
    sparks->shape.radius = 0.25f;
    return bolt;
}

GameObject* BuildBurst(GameObject* parent, const std::shared_ptr<Engine::Material>& glow) {
    GameObject* burst = GameObject::Create("CrystalBurst", parent);
    ParticleSystem* shards = Sparks(burst, Color(1, 0.75f, 0.3f), glow);
    shards->main.loop = false;
    shards->main.duration = 0.6f;
    shards->main.startLifetime = {0.35f, 0.7f};
    shards->main.startSpeed = {3, 8};
    shards->main.startSize = {0.15f, 0.4f};
    shards->main.gravityModifier = 1;
    // No steady stream: all 40 shards leave at time 0, and without looping there is no second
    // burst.
    shards->emission.rateOverTime = 0;
    shards->emission.bursts = {{0, 40}};
    shards->shape.shape = ParticleSystem::ShapeModule::Shape::Sphere;
    shards->shape.radius = 0.3f;
    // Longer than the 0.7 a shard can live, so the shards have faded by then.
    burst->AddComponent<PlayOnceThenDeactivate>()->time = 1;
    return burst;
}

} // namespace

// Has to run before an effect naming either path is read, as Reader::Pool refuses a template that
// does not load.
void Register() {
    auto core = Unlit("Special bolt", Color(0.35f, 0.8f, 1), Engine::Material::Blend::Opaque);
    // White leaves the particles' start colour as it is, so one material serves both the blue
    // trail and the orange burst.
    auto glow = Unlit("Special sparks", Color::white(), Engine::Material::Blend::Transparent);
    Engine::Resources::RegisterPrefab(BoltPath, [core, glow](GameObject* parent) { return BuildBolt(parent, core, glow); });
    Engine::Resources::RegisterPrefab(CrystalBurstPath, [glow](GameObject* parent) { return BuildBurst(parent, glow); });
}

} // namespace Weapons::SpecialAttackTemplates
