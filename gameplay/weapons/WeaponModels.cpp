/*
 * Builds the weapon models and the hit spark from primitives and registers a factory for each
 * under its resource path. Register makes the materials once, has ModelOf describe each id as
 * plain data and captures that data in a lambda, from which BuildModel creates the objects at each
 * call. Copies of a model therefore share meshes and materials, while their objects, colliders and
 * relays are their own.
 */
#include "gameplay/weapons/WeaponModels.h"

#include "core/events/values/EventPropagator.h"
#include "core/events/values/ReferenceAssigner.h"
#include "core/events/values/ReferenceValue.h"
#include "engine/math/Color.h"
#include "engine/object/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/resources/Resources.h"
#include "engine/transform/Transform.h"
#include "gameplay/movement/ColliderTriggerFasade.h"
#include "gameplay/weapons/WeaponGraphics.h"

#include <functional>
#include <vector>

namespace Weapons::WeaponModels {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Vector3;

std::shared_ptr<Engine::Material> Lit(const std::string& name, const Color& color) {
    auto material = std::make_shared<Engine::Material>(name);
    material->SetColor(color);
    return material;
}

// One part of a model: a mesh at a place, turned by Euler angles.
struct Piece {
    std::shared_ptr<Engine::Mesh> mesh;
    std::shared_ptr<Engine::Material> material;
    // Position and angles are local to the model's root.
    Vector3 position;
    Vector3 euler;
};

// A model: its pieces and its blade, the box (centre and size) that hits.
struct Model {
    std::vector<Piece> pieces;
    // The blade object gets no offset of its own, so the box is given in the root's space like the
    // pieces.
    Vector3 bladeCenter;
    Vector3 bladeSize;
};

// The materials the models share.
struct Materials {
    std::shared_ptr<Engine::Material> wood = Lit("Weapon handle", Color(0.45f, 0.30f, 0.18f));
    std::shared_ptr<Engine::Material> steel = Lit("Weapon steel", Color(0.78f, 0.80f, 0.86f));
    std::shared_ptr<Engine::Material> gold = Lit("Weapon guard", Color(0.85f, 0.68f, 0.25f));
    std::shared_ptr<Engine::Material> dark = Lit("Weapon iron", Color(0.35f, 0.36f, 0.40f));
    // Unlit and additive, so sparks brighten what is behind them whatever the lighting; their tint
    // comes from startColor in BuildHitEffect.
    std::shared_ptr<Engine::Material> spark = [] {
        auto material = std::make_shared<Engine::Material>("Weapon hit");
        material->shading = Engine::Material::Shading::Unlit;
        material->blend = Engine::Material::Blend::Additive;
        return material;
    }();
};

// An id that matches no branch falls through to the scythe, so a new entry in Ids needs its own
// branch here to look different.
Model ModelOf(const std::string& id, const Materials& materials) {
    using Engine::Primitives::Box;
    using Engine::Primitives::Cylinder;
    // The binding follows declaration order: adding or reordering members of Materials has to be
    // matched here.
    const auto& [wood, steel, gold, dark, spark] = materials;
    if (id == "sword") {
        // The steel is 0.9 long around y = 0.7, from 0.25 to 1.15. The hit box reaches from 0.225
        // to 1.175 and is 0.16 deep against 0.03 of steel, so near misses still count.
        return {{{Cylinder(0.04f, 0.3f, 8), wood, {0, 0.05f, 0}, {}},
                 {Box({0.3f, 0.05f, 0.08f}), gold, {0, 0.22f, 0}, {}},
                 {Box({0.1f, 0.9f, 0.03f}), steel, {0, 0.7f, 0}, {}}},
                {0, 0.7f, 0},
                {0.16f, 0.95f, 0.16f}};
    }
    if (id == "daggers") {
        return {{{Cylinder(0.035f, 0.22f, 8), wood, {0, 0.02f, 0}, {}},
                 {Box({0.18f, 0.04f, 0.06f}), gold, {0, 0.14f, 0}, {}},
                 {Box({0.08f, 0.5f, 0.025f}), steel, {0, 0.42f, 0}, {}}},
                {0, 0.42f, 0},
                {0.14f, 0.55f, 0.14f}};
    }
    if (id == "hammer") {
        // The hit box spans y from 0.3 to 0.9, so the upper shaft hits as well as the head, which
        // spans 0.65 to 0.85.
        return {{{Cylinder(0.04f, 0.9f, 8), wood, {0, 0.3f, 0}, {}},
                 {Box({0.36f, 0.2f, 0.2f}), steel, {0, 0.75f, 0}, {}}},
                {0, 0.6f, 0},
                {0.4f, 0.6f, 0.24f}};
    }
    if (id == "axe") {
        // The head sits to the +x side, so the hit box is shifted too and covers x from -0.1 to
        // 0.3.
        return {{{Cylinder(0.04f, 1.0f, 8), wood, {0, 0.35f, 0}, {}},
                 {Box({0.32f, 0.3f, 0.04f}), steel, {0.14f, 0.72f, 0}, {0, 0, 10}}},
                {0.1f, 0.65f, 0},
                {0.4f, 0.5f, 0.16f}};
    }
    // The scythe: a long shaft and a blade curving forward from its top.
    return {{{Cylinder(0.035f, 1.4f, 8), wood, {0, 0.5f, 0}, {}},
             {Box({0.05f, 0.08f, 0.45f}), dark, {0, 1.18f, 0.2f}, {-15, 0, 0}},
             {Box({0.04f, 0.07f, 0.35f}), dark, {0, 1.06f, 0.52f}, {-55, 0, 0}}},
            {0, 1.05f, 0.35f},
            {0.12f, 0.4f, 0.8f}};
}

GameObject* BuildModel(const Model& model, const std::string& id, GameObject* parent,
                       const std::shared_ptr<EventPropagator>& weaponHit,
                       const std::shared_ptr<ReferenceValue>& weaponGraphics) {
    GameObject* root = GameObject::Create(id, parent);
    auto* graphics = root->AddComponent<WeaponGraphics>();
    for (const Piece& piece : model.pieces) {
        GameObject* part = Engine::CreateMeshObject("Part", piece.mesh, piece.material, root);
        part->transform().SetLocalPosition(piece.position);
        part->transform().SetLocalEulerAngles(piece.euler);
        // The renderer of each piece is listed, handle and guard included, so a recolouring effect
        // is not limited to the blade.
        graphics->renderers.push_back(part->GetComponent<Engine::MeshRenderer>());
    }
    GameObject* blade = GameObject::Create("Blade", root);
    auto* box = blade->AddComponent<Engine::BoxCollider>();
    box->center = model.bladeCenter;
    box->size = model.bladeSize;
    // As a trigger the box reports overlaps without pushing, so the swing passes through what it
    // hits.
    box->SetIsTrigger(true);
    auto* relay = blade->AddComponent<ColliderTriggerFasade>();
    relay->ColliderEvents = weaponHit;
    relay->OwnCollider = box;
    // Without a reference asset the assigner is left out; the blade and its relay work the same.
    if (weaponGraphics) {
        auto* assigner = root->AddComponent<ReferenceAssigner>();
        assigner->Reference = weaponGraphics;
        assigner->Type = &Engine::Type::Of<WeaponGraphics>();
    }
    return root;
}

GameObject* BuildHitEffect(GameObject* parent, const std::shared_ptr<Engine::Material>& glow) {
    GameObject* root = GameObject::Create("WeaponHit", parent);
    auto* sparks = root->AddComponent<Engine::ParticleSystem>();
    sparks->main.duration = 0.3f;
    sparks->main.loop = false;
    sparks->main.startLifetime = {0.15f, 0.35f};
    sparks->main.startSpeed = {2, 5};
    sparks->main.startSize = {0.06f, 0.15f};
    sparks->main.startColor = Color(1, 0.92f, 0.6f);
    // Sparks already emitted stay where the hit happened, even if the parent moves on.
    sparks->main.simulationSpace = Engine::ParticleSystem::SimulationSpace::World;
    // With no steady rate and no loop, the effect is a single burst of 16 sparks at time 0, the
    // last gone after at most 0.35 seconds.
    sparks->emission.rateOverTime = 0;
    sparks->emission.bursts = {{0, 16}};
    sparks->shape.shape = Engine::ParticleSystem::ShapeModule::Shape::Sphere;
    sparks->shape.radius = 0.1f;
    sparks->sizeOverLifetime = {true, 1, 0};
    root->AddComponent<Engine::ParticleSystemRenderer>()->SetSharedMaterial(glow);
    return root;
}

} // namespace

std::string ModelPath(const std::string& id) {
    return "Weapons/" + id + "/Model";
}

void Register(const std::shared_ptr<EventPropagator>& weaponHit,
              const std::shared_ptr<ReferenceValue>& weaponGraphics) {
    // Local to this call; the pointers captured by the factories keep the materials alive
    // afterwards.
    const Materials materials;
    for (const char* id : Ids) {
        std::string name = id;
        Model model = ModelOf(name, materials);
        // Everything is captured by value, because the factory can run long after this loop's
        // locals and the parameters are gone.
        Engine::Resources::RegisterPrefab(ModelPath(name), [=](GameObject* parent) {
            return BuildModel(model, name, parent, weaponHit, weaponGraphics);
        });
    }
    Engine::Resources::RegisterPrefab(
        HitEffectPath, [glow = materials.spark](GameObject* parent) { return BuildHitEffect(parent, glow); });
}

} // namespace Weapons::WeaponModels
