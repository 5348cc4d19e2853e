/*
 * Turns an arena layout into the objects of a scene. Registration hands the scene manager a
 * builder for each layout; when it runs, it first gathers the shared match assets, then adds light
 * and fog, the solid world, the gameplay systems and the spawn points, and last the match
 * controller, the local player and the canvas. These parts mostly don't call each other but are
 * joined by the same asset objects, which is why the assets are gathered once and passed on. Spawn
 * point counts can also be read from a layout without building its scene.
 */
#include "game/scenes/arena/ArenaScene.h"

#include "core/events/registry/DataAssetsManager.h"
#include "core/events/values/ReferenceValue.h"
#include "economy/arenas/ArenaCatalogue.h"
#include "engine/object/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSettings.h"
#include "engine/scenes/SceneManager.h"
#include "engine/transform/Transform.h"
#include "game/GameLayers.h"
#include "game/MatchAssets.h"
#include "game/scenes/CrystalContent.h"
#include "game/scenes/MatchContent.h"
#include "game/scenes/arena/ArenaLayouts.h"
#include "game/scenes/arena/GameplayCanvas.h"
#include "game/scenes/arena/PlayerCharacter.h"
#include "gameplay/camera/CameraShakeSystem.h"
#include "gameplay/crystals/CrystalSpawner.h"
#include "gameplay/crystals/CrystalTemplate.h"
#include "gameplay/crystals/systems/CrystalDieSystem.h"
#include "gameplay/crystals/systems/CrystalHitSystem.h"
#include "gameplay/crystals/systems/SystemInitializer.h"
#include "gameplay/match/GameController.h"
#include "gameplay/match/PlayerSpawner.h"

#include <memory>
#include <string>

namespace Game {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Vector3;

// The emission colour is set only for a glow other than black, so a material without glow keeps
// whatever a new Material starts with.
std::shared_ptr<Engine::Material> Lit(const std::string& name, const Color& color, const Color& glow = Color::black()) {
    auto material = std::make_shared<Engine::Material>(name);
    material->SetColor(color);
    if (glow != Color::black()) {
        material->SetColor("_EmissionColor", glow);
    }
    return material;
}

// A drawn solid on the "Environment" layer whose collider matches its mesh.
GameObject* Solid(const std::string& name, GameObject* parent, std::shared_ptr<Engine::Mesh> mesh,
                  std::shared_ptr<Engine::Material> material, const Vector3& centre) {
    GameObject* object = GameObject::Create(name, parent);
    object->layer = EnvironmentLayer;
    object->transform().SetPosition(centre);
    object->AddComponent<Engine::MeshFilter>()->SetSharedMesh(std::move(mesh));
    object->AddComponent<Engine::MeshRenderer>()->SetSharedMaterial(std::move(material));
    return object;
}

// The mesh is made at full size and the transform is left unscaled, so the collider takes the same
// size directly. The centre is the middle of the solid, not of its base as in
// ArenaLayout::Obstacle.
GameObject* Block(const std::string& name, GameObject* parent, const Vector3& size,
                  std::shared_ptr<Engine::Material> material, const Vector3& centre, float yaw = 0) {
    GameObject* block = Solid(name, parent, Engine::Primitives::Box(size), std::move(material), centre);
    block->transform().SetEulerAngles({0, yaw, 0});
    block->AddComponent<Engine::BoxCollider>()->size = size;
    return block;
}

void BuildLook(Engine::Scene& scene, const ArenaLayout& layout) {
    GameObject* sun = GameObject::Create("Sun");
    // Elevation is the turn about x and heading the turn about y, so the Meadow's sun gets {55,
    // 35, 0}.
    sun->transform().SetEulerAngles({layout.sunElevation, layout.sunHeading, 0});
    auto* light = sun->AddComponent<Engine::Light>();
    light->color = layout.sunColor;
    light->intensity = layout.sunIntensity;

    Engine::RenderSettings& look = Engine::RenderSettings::Of(scene);
    look.skyColor = layout.skyColor;
    look.ambientLight = layout.ambientLight;
    look.fog = layout.fog;
    look.fogMode = Engine::FogMode::ExponentialSquared;
    look.fogColor = layout.fogColor;
    look.fogDensity = layout.fogDensity;
    // The settings point at the light component itself, so the sun has to be created before this.
    look.sun = light;
}

void BuildWorld(const ArenaLayout& layout) {
    GameObject* world = GameObject::Create("World");
    const float size = 2 * layout.halfSize;
    // The floor's box reaches below the plane drawn on its top.
    GameObject* floor = Solid("Floor", world, Engine::Primitives::Plane(size, size, 8),
                              Lit("Floor", layout.floorColor), {0, 0, 0});
    auto* floorBox = floor->AddComponent<Engine::BoxCollider>();
    // The box is 1 thick with its centre at -0.5, so it spans y -1 to 0 and its top is level with
    // the drawn plane.
    floorBox->size = {size, 1, size};
    floorBox->center = {0, -0.5f, 0};

    auto walls = Lit("Wall", layout.wallColor);
    // The walls are 1 thick and centred 0.5 outside the floor. For a half size of 20 they fill 20
    // to 21, and a length of 42 runs from -21 to 21, which closes the corners.
    const float length = size + 2;
    for (int side = 0; side < 4; ++side) {
        // Sides 0 and 2 run along x, at z 20.5 and -20.5 for a half size of 20; sides 1 and 3 run
        // along z, at x 20.5 and -20.5.
        bool alongX = side % 2 == 0;
        float offset = (side < 2 ? 1 : -1) * (layout.halfSize + 0.5f);
        Vector3 centre = alongX ? Vector3(0, layout.wallHeight / 2, offset) : Vector3(offset, layout.wallHeight / 2, 0);
        Vector3 extent = alongX ? Vector3(length, layout.wallHeight, 1) : Vector3(1, layout.wallHeight, length);
        Block("Wall", world, extent, walls, centre);
    }

    // The obstacles share these two materials, so changing one of them later recolours every
    // obstacle that uses it.
    auto stone = Lit("Obstacle", layout.obstacleColor);
    auto accent = Lit("Accent", layout.accentColor, layout.accentGlow);
    for (const ArenaLayout::Obstacle& obstacle : layout.obstacles) {
        const auto& material = obstacle.accent ? accent : stone;
        // A layout gives the middle of the base, while the solids are placed by their centre: a
        // block 1.8 high at y 0 gets its centre at 0.9.
        Vector3 centre = obstacle.position + Vector3(0, obstacle.size.y / 2, 0);
        if (obstacle.shape == ArenaLayout::Shape::Block) {
            Block("Block", world, obstacle.size, material, centre, obstacle.yaw);
        } else {
            // A pillar's size.x is its diameter, so both the mesh and the collider take half of
            // it: 1.4 gives a radius of 0.7.
            GameObject* pillar = Solid("Pillar", world, Engine::Primitives::Cylinder(obstacle.size.x / 2, obstacle.size.y, 20),
                                       material, centre);
            auto* round = pillar->AddComponent<Engine::CapsuleCollider>();
            round->radius = obstacle.size.x / 2;
            round->height = obstacle.size.y;
        }
    }
}

GameObject* Marker(const std::string& name, const char* tag, GameObject* parent, const Vector3& position, float yaw = 0) {
    GameObject* marker = GameObject::Create(name, parent);
    marker->tag = tag;
    marker->transform().SetPosition(position);
    marker->transform().SetEulerAngles({0, yaw, 0});
    return marker;
}

// What the arena takes from the main scene: the match's shared assets, the current weapon and the
// crystal templates; when the scene is loaded alone, a set of its own, no weapon and no crystals.
struct MainSceneContent {
    MatchAssets assets;
    // For a scene loaded alone this is a fresh reference object with nothing assigned here, not a
    // null pointer.
    std::shared_ptr<ReferenceValue> currentWeapon;
    std::vector<std::shared_ptr<Crystals::CrystalTemplate>> crystals;
};

MainSceneContent FindMainSceneContent() {
    auto* registry = Engine::FindObjectOfType<DataAssetsManager>(true);
    if (!registry) {
        return {MatchAssets::Create(), std::make_shared<ReferenceValue>(CurrentWeaponAssetName), {}};
    }
    MainSceneContent content{MatchAssets::Find(*registry), registry->GetAsset<ReferenceValue>(CurrentWeaponAssetName), {}};
    // If the category gives nothing, the list stays empty and the crystal points become bare
    // markers, as in a scene loaded alone.
    if (auto crystals = registry->GetAssetsFromCategory<Crystals::CrystalTemplate>(CrystalTemplatesCategory)) {
        content.crystals = std::move(*crystals);
    }
    return content;
}

// The gameplay systems of the run, created by the first arena of the run.
void AddSystems() {
    GameObject* holder = GameObject::Create("Systems");
    // The holder is inactive while the initializer is added, so that it does not start before its
    // list of systems is filled; activating it again comes last.
    holder->SetActive(false);
    using Systems::SystemInitializer;
    holder->AddComponent<SystemInitializer>()->Systems = {
        SystemInitializer::SystemReference::Of<Systems::CrystalHitSystem>(),
        SystemInitializer::SystemReference::Of<Systems::CrystalDieSystem>(),
        SystemInitializer::SystemReference::Of<Systems::CameraShakeSystem>()};
    holder->SetActive(true);
}

// The crystal spawn points; with crystal templates each is a spawner that puts a crystal of a type
// drawn from the selected arena's chances in its place and removes itself.
void AddCrystalSpawners(const ArenaLayout& layout, const MainSceneContent& content) {
    GameObject* crystals = GameObject::Create("CrystalSpawnPoints");
    for (const Vector3& point : layout.crystalSpawnPoints) {
        GameObject* marker = Marker("CrystalSpawnPoint", CrystalSpawnPointTag, crystals, point);
        // Without templates the tagged marker still stays, so the spawn points can be found even
        // though no crystal appears.
        if (content.crystals.empty()) {
            continue;
        }
        // Same order as in AddSystems: the spawner must have its config and templates before it
        // becomes active.
        marker->SetActive(false);
        auto* spawner = marker->AddComponent<CrystalSpawner>();
        spawner->GameConfig = content.assets.gameConfig;
        spawner->Crystals = content.crystals;
        marker->SetActive(true);
    }
}

} // namespace

void BuildArenaScene(Engine::Scene& scene, const ArenaLayout& layout) {
    const MainSceneContent content = FindMainSceneContent();
    // Refers into content, which therefore has to stay alive until the end of this function.
    const MatchAssets& assets = content.assets;
    BuildLook(scene, layout);
    BuildWorld(layout);
    AddSystems();
    AddCrystalSpawners(layout, content);

    GameObject* timer = GameObject::Create("GameController");
    auto* controller = timer->AddComponent<GameController>();
    controller->StartTimerEvent = assets.startGame;
    controller->GameEndedEvent = assets.gameEnded;
    controller->GameTimer = assets.gameTimer;

    GameObject* spawns = GameObject::Create("PlayerSpawnPoints");
    const auto& local = layout.playerSpawnPoints[0];
    const auto& opponent = layout.playerSpawnPoints[1];
    // Only the local start carries a PlayerSpawner, and it needs the controller made above. The
    // opponent's start is a plain marker with the same tag.
    Marker("PlayerSpawn", PlayerSpawnPointTag, spawns, local.position, local.yaw)
        ->AddComponent<PlayerSpawner>()
        ->GameController = controller;
    Marker("OpponentSpawn", PlayerSpawnPointTag, spawns, opponent.position, opponent.yaw);

    // The player is built before the canvas, and it is the canvas that puts the camera and jump
    // buttons into the shared assets. While the player is being built, this scene's buttons are
    // not there yet.
    BuildPlayerCharacter(assets, content.currentWeapon, local.position, local.yaw);
    BuildGameplayCanvas(assets);
}

void RegisterArenaScenes() {
    for (const ArenaLayout& layout : ArenaLayouts()) {
        // The builder runs after this loop has ended but keeps a reference to the layout. That
        // holds because ArenaLayouts returns a static list; a temporary copy of the list would
        // leave the reference dangling.
        Engine::SceneManager::RegisterScene(layout.sceneName, layout.buildIndex,
                                            [&layout](Engine::Scene& scene) { BuildArenaScene(scene, layout); });
    }
}

std::optional<ArenaSceneSpawnPoints> ArenaSceneSpawnPointsOf(int32_t buildIndex) {
    const ArenaLayout* layout = FindArenaLayout(buildIndex);
    if (layout == nullptr) {
        return std::nullopt;
    }
    // Crystal points come first, then player starts: build index 2 gives 12 and 2. The casts are
    // needed because braces do not allow a narrowing from size_t.
    return ArenaSceneSpawnPoints{static_cast<int32_t>(layout->crystalSpawnPoints.size()),
                                 static_cast<int32_t>(layout->playerSpawnPoints.size())};
}

} // namespace Game
