/*
 * Builds everything a crystal type needs from a file of shapes: the crystal, its debris, its gem
 * and its explosion. Read checks each entry, makes the gem first, hands it to the debris, stores
 * debris and explosion in the configuration and lastly builds the crystal around that
 * configuration. The templates hold builder functions that run later, so each captures copies of
 * what it uses. Meshes made outside a builder and the shared materials serve all objects built
 * from it.
 */
#include "gameplay/crystals/CrystalCatalogue.h"

#include "engine/log/Log.h"
#include "engine/math/Color.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/FacetedMeshes.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/TrailRenderer.h"
#include "engine/resources/Asset.h"
#include "engine/transform/Transform.h"
#include "gameplay/content/ContentReading.h"
#include "gameplay/content/ContentTypes.h"
#include "gameplay/content/CrystalType.h"
#include "gameplay/content/Gem.h"
#include "gameplay/crystals/Crystal.h"
#include "gameplay/crystals/CrystalConfig.h"
#include "gameplay/crystals/CrystalTemplate.h"
#include "gameplay/crystals/DestroyedCrystal.h"
#include "gameplay/crystals/HPDisplayMesh.h"
#include "gameplay/crystals/gems/FlyToPlayer.h"
#include "utilities/behaviours/DestroyAfter.h"
#include "utilities/json/JSONHelper.h"

#include <cmath>
#include <string>

namespace Crystals {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Vector3;

// One entry of the file. Only the crystal type is marked required; the other members start with
// the values given here.
struct CrystalShapeData {
    std::string CrystalType;
    int sides = 6;
    float radius = 0.45f;
    float height = 1.3f;
    float tipHeight = 0.55f;
    std::vector<float> _ExplosionSpawnOffset{0, 1, 0};
    std::vector<float> crackLevels{0.66f, 0.33f};
    int debrisPieces = 6;
    static auto FieldDescription() {
        using Common::Utils::Field;
        using Common::Utils::Required;
        return std::tuple{Field("CrystalType", &CrystalShapeData::CrystalType, Required),
                          Field("sides", &CrystalShapeData::sides),
                          Field("radius", &CrystalShapeData::radius),
                          Field("height", &CrystalShapeData::height),
                          Field("tipHeight", &CrystalShapeData::tipHeight),
                          Field("_ExplosionSpawnOffset", &CrystalShapeData::_ExplosionSpawnOffset),
                          Field("crackLevels", &CrystalShapeData::crackLevels),
                          Field("debrisPieces", &CrystalShapeData::debrisPieces)};
    }
};

// The builders use these numbers unchecked, long after loading, so bad ones must be stopped here.
// The code after a refusal counts on Refuse not returning: Read goes on to index three offset
// numbers.
void CheckShape(const CrystalShapeData& data) {
    if (data.sides < 3 || data.sides > 32) {
        Content::Refuse("its prism needs 3 to 32 sides");
    }
    for (float length : {data.radius, data.height, data.tipHeight}) {
        // The finite test is needed besides the sign test, since NaN and infinity both fail the
        // comparison with zero.
        if (!std::isfinite(length) || length <= 0) {
            Content::Refuse("its radius, height and tip height must be positive");
        }
    }
    if (data._ExplosionSpawnOffset.size() != 3) {
        Content::Refuse("its explosion offset is not three numbers");
    }
    for (float level : data.crackLevels) {
        // Written as a negated range so that NaN, for which every comparison is false, is refused
        // too. Exactly 0 and 1 are refused as well.
        if (!(level > 0 && level < 1)) {
            Content::Refuse("its crack levels must lie between 0 and 1");
        }
    }
    // Zero is allowed: the debris loop then never runs, so its divisions by the piece count are
    // not reached.
    if (data.debrisPieces < 0 || data.debrisPieces > 32) {
        Content::Refuse("it breaks into 0 to 32 pieces");
    }
}

// The materials the kinds share.
struct Materials {
    // Stands in for crystal types that have no material of their own.
    std::shared_ptr<Engine::Material> plain = Lit("Crystal", Color(0.8f, 0.8f, 0.85f));
    std::shared_ptr<Engine::Material> crack = Lit("Crack", Color(0.08f, 0.06f, 0.1f));
    std::shared_ptr<Engine::Material> glow = Glow("Glow", SoftDot());

    static std::shared_ptr<Engine::Material> Lit(const std::string& name, const Color& color) {
        auto material = std::make_shared<Engine::Material>(name);
        material->SetColor(color);
        return material;
    }
    static std::shared_ptr<Engine::Material> Glow(const std::string& name,
                                                  std::shared_ptr<Engine::Texture2D> dot) {
        auto material = std::make_shared<Engine::Material>(name);
        // Unlit and additive, so sparks and trails brighten what is behind them whatever the
        // scene's light.
        material->shading = Engine::Material::Shading::Unlit;
        material->blend = Engine::Material::Blend::Additive;
        material->SetMainTexture(std::move(dot));
        return material;
    }
    // A white dot fading to its edge.
    static std::shared_ptr<Engine::Texture2D> SoftDot() {
        constexpr int Size = 32;
        std::vector<uint8_t> pixels;
        for (int y = 0; y < Size; ++y) {
            for (int x = 0; x < Size; ++x) {
                // Maps pixel centres to the range -1 to 1: column 0 gives -0.96875 and column 31
                // gives 0.96875, which keeps the dot symmetrical.
                float dx = (float(x) + 0.5f) / Size * 2 - 1, dy = (float(y) + 0.5f) / Size * 2 - 1;
                // The clamp matters because alpha is squared below: a corner lies about 1.37 from
                // the centre, and its negative -0.37 would square to a visible 0.14. A pixel next
                // to the centre gets 232 of 255.
                float alpha = std::max(0.0f, 1 - std::sqrt(dx * dx + dy * dy));
                pixels.insert(pixels.end(), {255, 255, 255, static_cast<uint8_t>(alpha * alpha * 255)});
            }
        }
        return std::make_shared<Engine::Texture2D>("Soft dot", Size, Size, std::move(pixels));
    }
};

// Works on a copy, so the caller's tint keeps its alpha.
Color Faded(Color color, float alpha) {
    color.a = alpha;
    return color;
}

std::shared_ptr<Engine::Prefab> GemTemplate(const std::string& name,
                                            const std::shared_ptr<Engine::Material>& material,
                                            const Materials& shared,
                                            const CrystalCatalogue::GemFlight& flight) {
    const Color tint = material->color();
    auto stone = Engine::FacetedMeshes::Gem();
    // Capturing by value copies even the reference parameters, so the builder stays valid after
    // Load has returned and its locals are gone. The same holds for the other builders below.
    return std::make_shared<Engine::Prefab>(name + " gem", [=](GameObject* parent) {
        GameObject* root = GameObject::Create(name + " gem", parent);
        root->AddComponent<Gem>();
        auto* body = root->AddComponent<Engine::Rigidbody>();
        body->SetMass(0.1f);
        body->SetDrag(2);
        root->AddComponent<Engine::SphereCollider>()->radius = 0.25f;
        auto* fly = root->AddComponent<FlyToPlayer>();
        fly->PlayerReference = flight.player;
        fly->FlyAfterTime = flight.flyAfterTime;
        fly->AutoScoreTime = flight.autoScoreTime;
        // The scale is set on the child that holds the mesh, so the collider radius and the trail
        // width on the root keep their own sizes.
        Engine::CreateMeshObject("Stone", stone, material, root)
            ->transform()
            .SetLocalScale(Vector3::one() * 0.6f);
        auto* trail = root->AddComponent<Engine::TrailRenderer>();
        trail->time = 0.3f;
        trail->minVertexDistance = 0.05f;
        trail->startWidth = 0.25f;
        trail->endWidth = 0;
        // The trail narrows to nothing and fades in the gem's own colour, so its end does not show
        // as a hard edge.
        trail->startColor = Faded(tint, 0.8f);
        trail->endColor = Faded(tint, 0);
        trail->SetSharedMaterial(shared.glow);
        return root;
    });
}

std::shared_ptr<Engine::Prefab> DebrisTemplate(const std::string& name, const CrystalShapeData& shape,
                                               const std::shared_ptr<Engine::Material>& material,
                                               std::shared_ptr<Engine::Prefab> gem, int debrisLayer) {
    return std::make_shared<Engine::Prefab>(name + " debris", [=](GameObject* parent) {
        GameObject* root = GameObject::Create(name + " debris", parent);
        // The debris carries the gem template, which links a broken crystal to the gem of its
        // type.
        root->AddComponent<DestroyedCrystal>()->gemDataTemplate = gem;
        auto* timer = root->AddComponent<Common::Behaviours::DestroyAfter>();
        timer->realtime = false;
        timer->delay = CrystalCatalogue::DebrisLifetime;
        for (int i = 0; i < shape.debrisPieces; ++i) {
            // Sizes repeat in threes: 0.1, 0.14, 0.18. Pieces stand evenly around the axis and
            // climb as they go: with six pieces they are 60 degrees apart, and at height 1.3 piece
            // 3 sits at 0.2 + 0.91 * 0.5 = 0.655.
            float size = 0.1f + 0.04f * float(i % 3);
            float angle = 2 * Engine::Mathf::PI * float(i) / float(shape.debrisPieces);
            GameObject* piece = Engine::CreateMeshObject(
                "Shard", Engine::FacetedMeshes::Crystal(5, size, size * 2.5f, size, size * 0.8f), material,
                root);
            // Set on the piece itself, as the collider and the body are there and not on the root.
            piece->layer = debrisLayer;
            piece->transform().SetLocalPosition(
                Vector3(std::cos(angle) * shape.radius * 0.6f,
                        0.2f + shape.height * 0.7f * float(i) / float(shape.debrisPieces),
                        std::sin(angle) * shape.radius * 0.6f));
            // Multiples of the index give each shard a different tilt without random numbers, so
            // the starting arrangement is the same every time.
            piece->transform().SetLocalEulerAngles(Vector3(float(i) * 47, float(i) * 73, float(i) * 29));
            auto* body = piece->AddComponent<Engine::Rigidbody>();
            body->SetMass(0.3f);
            body->SetAngularDrag(0.5f);
            auto* box = piece->AddComponent<Engine::BoxCollider>();
            // The shard is a prism of 2.5 sizes plus a tip of 1, hence 3.5, and stands on its
            // origin, hence a centre at half of that. A size of 0.1 gives a box 0.35 high centred
            // at 0.175.
            box->size = Vector3(size * 1.6f, size * 3.5f, size * 1.6f);
            box->center = Vector3(0, size * 1.75f, 0);
        }
        return root;
    });
}

std::shared_ptr<Engine::Prefab> ExplosionTemplate(const std::string& name, const Color& tint,
                                                  const Materials& shared) {
    return std::make_shared<Engine::Prefab>(name + " explosion", [=](GameObject* parent) {
        GameObject* root = GameObject::Create(name + " explosion", parent);
        auto* sparks = root->AddComponent<Engine::ParticleSystem>();
        sparks->main.duration = 0.5f;
        sparks->main.loop = false;
        sparks->main.startLifetime = {0.25f, 0.5f};
        sparks->main.startSpeed = {3, 8};
        sparks->main.startSize = {0.1f, 0.3f};
        sparks->main.startColor = Faded(tint, 1);
        sparks->main.gravityModifier = 1;
        // Sparks already in flight stay on their own paths if the explosion object moves.
        sparks->main.simulationSpace = Engine::ParticleSystem::SimulationSpace::World;
        // No steady stream: all 40 sparks come from the single burst at time 0, and without
        // looping it does not repeat.
        sparks->emission.rateOverTime = 0;
        sparks->emission.bursts = {{0, 40}};
        sparks->shape.shape = Engine::ParticleSystem::ShapeModule::Shape::Sphere;
        sparks->shape.radius = 0.4f;
        sparks->sizeOverLifetime = {true, 1, 0.2f};
        sparks->colorOverLifetime = {true, Color::white(), Faded(tint, 0)};
        root->AddComponent<Engine::ParticleSystemRenderer>()->SetSharedMaterial(shared.glow);
        return root;
    });
}

std::shared_ptr<CrystalTemplate> CrystalBuilder(const std::string& name, const CrystalShapeData& shape,
                                                const std::shared_ptr<Engine::Material>& material,
                                                const Materials& shared,
                                                const std::shared_ptr<CrystalConfig>& config) {
    const float r = shape.radius, h = shape.height, tip = shape.tipHeight;
    // The meshes are made once per type, here rather than in the builder, so placing many crystals
    // does not generate them again.
    auto body = Engine::FacetedMeshes::Crystal(shape.sides, r, h, tip, r * 0.84f);
    auto small = Engine::FacetedMeshes::Crystal(shape.sides, r * 0.45f, h * 0.45f, tip * 0.5f, r * 0.38f);
    auto crackMesh = Engine::Primitives::Box(Vector3(r * 0.5f, h * 0.35f, 0.02f));
    auto crackMaterial = shared.crack;
    return std::make_shared<CrystalTemplate>(name + " crystal", config, [=](GameObject* parent) {
        GameObject* root = GameObject::Create(name + " crystal", parent);
        auto* box = root->AddComponent<Engine::BoxCollider>();
        // One box covers prism and tip together. With the default shape it is 1.85 high, centred
        // at 0.925, and 0.81 wide.
        box->size = Vector3(r * 1.8f, h + tip, r * 1.8f);
        box->center = Vector3(0, (h + tip) / 2, 0);
        Engine::CreateMeshObject("Body", body, material, root);
        // Two smaller copies of the body lean at its foot on opposite sides. They are only meshes;
        // the root's box is the crystal's one collider.
        GameObject* left = Engine::CreateMeshObject("Shard", small, material, root);
        left->transform().SetLocalPosition(Vector3(r * 0.9f, 0, r * 0.2f));
        left->transform().SetLocalEulerAngles(Vector3(0, 0, -25));
        GameObject* right = Engine::CreateMeshObject("Shard", small, material, root);
        right->transform().SetLocalPosition(Vector3(-r * 0.8f, 0, -r * 0.4f));
        right->transform().SetLocalEulerAngles(Vector3(10, 40, 20));
        auto* cracks = root->AddComponent<HPDisplayMesh>();
        for (size_t i = 0; i < shape.crackLevels.size(); ++i) {
            // Each crack on its own face of the prism, lower the later it shows.
            float yaw = 360.0f * float(i) * 0.382f;
            // An empty pivot on the prism's axis carries the yaw, and the line is pushed outwards
            // below it, so turning the pivot swings the line around the prism.
            GameObject* crack = GameObject::Create("Crack", root);
            crack->transform().SetLocalEulerAngles(Vector3(0, yaw, 0));
            GameObject* line = Engine::CreateMeshObject("Line", crackMesh, crackMaterial, crack);
            // With height 1.3 the first two cracks lie at 0.845 and 0.585. Their tilt alternates
            // between 20 and -15 degrees.
            line->transform().SetLocalPosition(Vector3(0, h * (0.65f - 0.2f * float(i)), r * 0.82f));
            line->transform().SetLocalEulerAngles(Vector3(0, 0, 20.0f - 35.0f * float(i % 2)));
            // The pivot is registered rather than the line, so the pair is handled as one object
            // with its level.
            cracks->Meshes.push_back({crack, shape.crackLevels[i]});
        }
        auto* crystal = root->AddComponent<Crystal>();
        // All crystals of a type point to the same configuration, so a change to it reaches every
        // one of them; the hit points are separate for each crystal.
        crystal->_Config = config;
        crystal->_HPDispalys = {cracks};
        return root;
    });
}

} // namespace

CrystalCatalogue CrystalCatalogue::Load(const ContentTypes& types,
                                        const std::shared_ptr<Gameplay::Game::GameConfig>& game,
                                        const GemFlight& flight, int debrisLayer) {
    // If no file content is obtained, an empty list is read instead: the catalogue has no kinds
    // and every crystal type is reported below.
    return Read(Content::LoadFile(Path).value_or(Common::Utils::Json::array()), types, game, flight,
                debrisLayer);
}

CrystalCatalogue CrystalCatalogue::Read(const Common::Utils::Json& file, const ContentTypes& types,
                                        const std::shared_ptr<Gameplay::Game::GameConfig>& game,
                                        const GemFlight& flight, int debrisLayer) {
    CrystalCatalogue catalogue;
    // One set for the whole catalogue. The builders copy its shared pointers, so the materials
    // outlive this local.
    Materials shared;
    Content::ForEachEntry("Crystal", Path, file, [&](const Common::Utils::Json& entry, const std::string&) {
        auto data = Common::Utils::JSONHelper::Deserialize<CrystalShapeData>(entry);
        auto type = types.FindCrystalType(data.CrystalType);
        // Must precede the code below, which dereferences the type for its name and material.
        if (!type) {
            Content::Refuse("it names the unknown crystal type " + Content::Quoted(data.CrystalType));
        }
        // Keeps at most one kind per crystal type. Types are compared by pointer, so this means
        // the very same type object.
        for (const Kind& earlier : catalogue.kinds) {
            if (earlier.config->CrystalType() == type) {
                Content::Refuse("an earlier crystal has the same crystal type");
            }
        }
        CheckShape(data);
        const std::string& name = type->GetName();
        auto material = type->CrystalMaterial() ? type->CrystalMaterial() : shared.plain;
        Kind kind;
        kind.config = std::make_shared<CrystalConfig>(name + " crystal");
        kind.config->gameConfig = game;
        kind.config->_CrystalType = type;
        kind.config->_ExplosionSpawnOffset = Vector3(
            data._ExplosionSpawnOffset[0], data._ExplosionSpawnOffset[1], data._ExplosionSpawnOffset[2]);
        // The order matters: the debris captures the gem pointer by value, so the gem must exist
        // before it.
        kind.gem = GemTemplate(name, material, shared, flight);
        kind.debris = DebrisTemplate(name, data, material, kind.gem, debrisLayer);
        kind.explosion = ExplosionTemplate(name, material->color(), shared);
        // Despite its name, this member receives the debris, which in turn holds the gem's
        // template.
        kind.config->_GemTemplate = kind.debris;
        kind.config->_Explosion = kind.explosion;
        kind.crystal = CrystalBuilder(name, data, material, shared, kind.config);
        catalogue.kinds.push_back(std::move(kind));
    });
    // A type without a kind is only logged; the catalogue is still returned with the kinds that
    // were read.
    for (const auto& type : types.crystalTypes) {
        bool listed = false;
        for (const Kind& kind : catalogue.kinds) {
            listed = listed || kind.config->CrystalType() == type;
        }
        if (!listed) {
            Engine::Log::Error("Crystal type " + Content::Quoted(type->GetName()) + " has no crystal in " +
                               Path + ": no arena can place it");
        }
    }
    return catalogue;
}

// Keeps the order of the kinds. The list is new, but its templates are the same objects the
// catalogue holds.
std::vector<std::shared_ptr<CrystalTemplate>> CrystalCatalogue::Templates() const {
    std::vector<std::shared_ptr<CrystalTemplate>> templates;
    for (const Kind& kind : kinds) {
        templates.push_back(kind.crystal);
    }
    return templates;
}

} // namespace Crystals
