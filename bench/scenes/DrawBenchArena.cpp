/*
 * Builds an arena that exercises many kinds of drawing in one view: lit and fogged solids,
 * transparent gems, additive particles, a trail, and canvases both in the world and in front of
 * the camera. BuildDrawBenchArena sets the scene's look, makes the camera and the light, then
 * calls one builder for each group of objects. The builders put their solids together through
 * Solid and their materials through Lit or Glow. After that only the components act, with Spin and
 * Circle moving their objects by engine time. The layout and the particles use fixed seeds, so
 * that runs can be compared.
 */
#include "bench/scenes/DrawBenchArena.h"

#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/FacetedMeshes.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/TrailRenderer.h"
#include "engine/resources/Asset.h"
#include "engine/scenes/Scene.h"
#include "engine/time/Time.h"
#include "engine/transform/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <cmath>
#include <memory>
#include <random>

namespace Bench {
namespace {

using namespace Engine;

// Turns its object about the vertical axis.
class Spin : public Component {
public:
    // Scaled by the frame's length in Update: at 90, a frame of 1/60 s turns the object by 1.5
    // degrees.
    float degreesPerSecond = 90;

protected:
    void Update() override { transform().Rotate({0, degreesPerSecond * Time::deltaTime(), 0}); }
};

// Runs its object round a circle about the origin.
class Circle : public Component {
public:
    // One turn takes secondsPerTurn, which must not be zero because Update divides by it. The
    // defaults give about 9.4 units a second (2 * pi * 6 / 4).
    float radius = 6, secondsPerTurn = 4, height = 1;

protected:
    // The position is worked out from the absolute time instead of being added up, so the path
    // does not drift with the frame rate. The height swings by 0.3 either way, three times a turn.
    void Update() override {
        float angle = 2 * Mathf::PI * Time::time() / secondsPerTurn;
        transform().SetPosition({std::cos(angle) * radius, height + 0.3f * std::sin(3 * angle), std::sin(angle) * radius});
    }
};

std::shared_ptr<Material> Lit(const std::string& name, const Color& color) {
    auto material = std::make_shared<Material>(name);
    material->SetColor(color);
    return material;
}

// Without a texture a null pointer goes to SetMainTexture, as for the trail; the colour alone then
// tints the surface.
std::shared_ptr<Material> Glow(const std::string& name, const Color& color, Material::Blend blend,
                               std::shared_ptr<Texture2D> texture = nullptr) {
    auto material = std::make_shared<Material>(name);
    material->shading = Material::Shading::Unlit;
    material->blend = blend;
    material->SetColor(color);
    material->SetMainTexture(std::move(texture));
    return material;
}

// Light and dark squares, repeating.
std::shared_ptr<Texture2D> Checker() {
    constexpr int Size = 64;
    std::vector<uint8_t> pixels;
    for (int y = 0; y < Size; ++y) {
        for (int x = 0; x < Size; ++x) {
            // Squares are 8 pixels wide: (0, 0) gives 200, (8, 0) gives 235 and (8, 8) gives 200
            // again. Eight squares fit on a side, an even number, so the pattern carries on
            // unbroken where the texture repeats.
            uint8_t shade = ((x / 8 + y / 8) % 2) ? 235 : 200;
            pixels.insert(pixels.end(), {shade, shade, shade, 255});
        }
    }
    auto texture = std::make_shared<Texture2D>("checker", Size, Size, std::move(pixels));
    texture->wrapMode = TextureWrapMode::Repeat;
    return texture;
}

// A white dot fading out to its edge.
std::shared_ptr<Texture2D> SoftDot() {
    constexpr int Size = 32;
    std::vector<uint8_t> pixels;
    for (int y = 0; y < Size; ++y) {
        for (int x = 0; x < Size; ++x) {
            // Pixel centres are mapped to -1..1, which keeps the dot symmetrical: x = 0 gives
            // -0.97 and x = 31 gives 0.97.
            float dx = (float(x) + 0.5f) / Size * 2 - 1, dy = (float(y) + 0.5f) / Size * 2 - 1;
            // The clamp matters because alpha is squared below: in a corner the distance is about
            // 1.37, and the unclamped -0.37 would square to a visible 0.14.
            float alpha = std::max(0.0f, 1 - std::sqrt(dx * dx + dy * dy));
            pixels.insert(pixels.end(), {255, 255, 255, static_cast<uint8_t>(alpha * alpha * 255)});
        }
    }
    return std::make_shared<Texture2D>("dot", Size, Size, std::move(pixels));
}

// Mesh and material are shared, not made per object, so changing a material later changes every
// object that was given it.
GameObject* Solid(const std::string& name, const std::shared_ptr<Mesh>& mesh, const std::shared_ptr<Material>& material,
                  const Vector3& at, GameObject* parent = nullptr) {
    GameObject* object = GameObject::Create(name, parent);
    object->transform().SetPosition(at);
    object->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
    object->AddComponent<MeshRenderer>()->SetSharedMaterial(material);
    return object;
}

void BuildGround() {
    auto ground = Lit("ground", Color(0.55f, 0.62f, 0.5f));
    ground->SetMainTexture(Checker());
    ground->SetMainTextureScale({8, 8});
    Solid("Ground", Primitives::Plane(30, 30, 10), ground, {0, 0, 0});
    auto stone = Lit("wall", Color(0.6f, 0.58f, 0.62f));
    auto wall = Primitives::Box({30, 2, 1});
    for (int side = 0; side < 4; ++side) {
        GameObject* w = Solid("Wall", wall, stone, {0, 1, 0});
        // The turn has to come before the move: the shift of 15 then runs along each wall's own
        // forward axis and takes the four walls to four different sides of the ground.
        w->transform().SetEulerAngles({0, 90.0f * float(side), 0});
        w->transform().Translate({0, 0, 15});
    }
    auto pillar = Primitives::Cylinder(0.8f, 3, 20);
    auto block = Primitives::Box({2, 1.5f, 2});
    for (int i = 0; i < 4; ++i) {
        float angle = Mathf::PI / 2 * float(i) + Mathf::PI / 4;
        // Pillars stand on the diagonals (45, 135, 225 and 315 degrees). The height 1.5 is half
        // the pillar's 3, so its foot meets the ground; the block's 0.75 is half of 1.5 likewise.
        Solid("Pillar", pillar, stone, {std::cos(angle) * 10, 1.5f, std::sin(angle) * 10});
        Solid("Block", block, stone, {std::cos(angle + 0.6f) * 7, 0.75f, std::sin(angle + 0.6f) * 7});
    }
}

void BuildCrystalsAndGems() {
    // Crystals and gems draw from this one generator in turn, so an added, removed or reordered
    // draw changes the layout of everything after it.
    std::mt19937 random(20261227);
    std::uniform_real_distribution<float> unit(0, 1);
    auto crystal = FacetedMeshes::Crystal();
    const Color colours[] = {{0.3f, 0.85f, 0.95f}, {0.95f, 0.4f, 0.75f}, {0.45f, 0.95f, 0.45f}, {0.98f, 0.8f, 0.3f}};
    std::vector<std::shared_ptr<Material>> kinds;
    for (const Color& c : colours) {
        auto material = Lit("crystal", c);
        // A quarter of the crystal's own colour as emission keeps its unlit sides tinted.
        material->SetColor("_EmissionColor", Color(c.r * 0.25f, c.g * 0.25f, c.b * 0.25f));
        kinds.push_back(material);
    }
    for (int i = 0; i < 36; ++i) {
        // Crystals stand 10 degrees apart, between 4 and 12 units from the centre, which keeps
        // them within the walls at 15.
        float angle = 2 * Mathf::PI * float(i) / 36, reach = 4 + 8 * unit(random);
        // The index modulo the four materials gives neighbours different colours and shares each
        // material among nine crystals.
        GameObject* c = Solid("Crystal", crystal, kinds[static_cast<size_t>(i) % kinds.size()],
                              {std::cos(angle) * reach, 0, std::sin(angle) * reach});
        float size = 0.8f + 0.8f * unit(random);
        c->transform().SetLocalScale({size, size, size});
        // The tilt stays within 4 degrees either way, while the turn about the vertical is free.
        // Braced values are evaluated left to right, so the draws keep their order.
        c->transform().SetEulerAngles({8 * (unit(random) - 0.5f), 360 * unit(random), 8 * (unit(random) - 0.5f)});
    }
    auto gem = FacetedMeshes::Gem();
    auto glass = Lit("gem", Color(0.6f, 0.3f, 1.0f, 0.7f));
    // The colour's alpha of 0.7 needs this blend mode to show what lies behind the gem.
    glass->blend = Material::Blend::Transparent;
    glass->SetColor("_EmissionColor", Color(0.2f, 0.1f, 0.35f));
    for (int i = 0; i < 20; ++i) {
        float angle = 2 * Mathf::PI * float(i) / 20 + 0.1f;
        GameObject* g = Solid("Gem", gem, glass, {std::cos(angle) * 3, 0.6f + 0.3f * unit(random), std::sin(angle) * 3});
        g->transform().SetLocalScale({0.6f, 0.6f, 0.6f});
        g->AddComponent<Spin>()->degreesPerSecond = 60 + 60 * unit(random);
    }
}

void BuildEffects() {
    GameObject* burst = GameObject::Create("Burst");
    burst->transform().SetPosition({0, 0.5f, 0});
    burst->transform().SetEulerAngles({-90, 0, 0}); // emitting upwards
    auto* particles = burst->AddComponent<ParticleSystem>();
    // The automatic seed is turned off so that the fixed one below takes effect and the burst
    // repeats from run to run.
    particles->useAutoRandomSeed = false;
    particles->randomSeed = 7;
    particles->main.duration = 1;
    particles->main.startLifetime = {0.8f, 1.6f};
    particles->main.startSpeed = {2, 6};
    particles->main.startSize = {0.2f, 0.5f};
    particles->main.startColor = Color(1, 0.75f, 0.3f);
    particles->main.gravityModifier = 0.5f;
    particles->main.simulationSpace = ParticleSystem::SimulationSpace::World;
    particles->emission.rateOverTime = 60;
    particles->emission.bursts = {{0, 80}};
    particles->shape.angle = 35;
    particles->shape.radius = 0.3f;
    particles->sizeOverLifetime = {true, 1, 0.2f};
    // The end colour has alpha 0, so sparks fade out instead of vanishing at full brightness.
    particles->colorOverLifetime = {true, Color::white(), Color(1, 0.3f, 0.1f, 0)};
    burst->AddComponent<ParticleSystemRenderer>()->SetSharedMaterial(
        Glow("spark", Color::white(), Material::Blend::Additive, SoftDot()));

    GameObject* runner = GameObject::Create("Runner");
    runner->AddComponent<Circle>();
    auto body = Lit("runner", Color(0.9f, 0.35f, 0.25f));
    // Body and head are placed while the runner has not yet been moved by Circle, so these
    // positions serve as their offsets from it.
    Solid("Body", Primitives::Capsule(0.35f, 1.2f), body, {0, 0, 0}, runner);
    Solid("Head", Primitives::Sphere(0.25f), body, {0, 0.85f, 0}, runner);
    auto* trail = runner->AddComponent<TrailRenderer>();
    // At Circle's default of 4 s a turn, 0.8 s of trail covers a fifth of the circle, about 7.5
    // units.
    trail->time = 0.8f;
    trail->startWidth = 0.6f;
    trail->endWidth = 0;
    trail->startColor = Color(0.4f, 0.8f, 1, 0.9f);
    trail->endColor = Color(0.4f, 0.8f, 1, 0);
    trail->SetSharedMaterial(Glow("trail", Color::white(), Material::Blend::Additive));
}

Text* AddText(GameObject* parent, const std::string& text, int size, TextAnchor alignment) {
    GameObject* object = CreateUIObject("Text", parent);
    RectTransform* rt = GetRectTransform(object);
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({1, 1});
    // With the anchors stretched over the parent, the negative size is a margin: on the 420 x 90
    // score panel the text gets 400 x 80.
    rt->SetSizeDelta({-20, -10});
    auto* label = object->AddComponent<Text>();
    label->text = text;
    label->fontSize = size;
    label->alignment = alignment;
    label->color = Color::white();
    return label;
}

void BuildCanvases(Camera* camera) {
    // A health sign standing in the arena.
    GameObject* sign = CreateUIObject("Sign");
    auto* world = sign->AddComponent<Canvas>();
    world->renderMode = Canvas::RenderMode::WorldSpace;
    RectTransform* signRect = GetRectTransform(sign);
    signRect->SetSizeDelta({300, 90});
    signRect->SetPosition({0, 3.2f, 4});
    // Layout is done in canvas units and scaled down here: 300 x 90 becomes 3 x 0.9 units in the
    // arena.
    signRect->SetLocalScale({0.01f, 0.01f, 0.01f});
    signRect->SetEulerAngles({20, 0, 0});
    sign->AddComponent<Image>()->color = Color(0, 0, 0, 0.55f);
    GameObject* bar = CreateUIObject("Health", sign);
    RectTransform* barRect = GetRectTransform(bar);
    barRect->SetAnchorMin({0.05f, 0.15f});
    barRect->SetAnchorMax({0.75f, 0.45f});
    // A zero size delta leaves the bar exactly its anchors' span: 70% of the sign's width, 210
    // units, and 30% of its height, 27 units.
    barRect->SetSizeDelta({0, 0});
    bar->AddComponent<Image>()->color = Color(0.3f, 0.95f, 0.4f);
    AddText(sign, "Crystal 7 / 9", 28, TextAnchor::UpperCenter);

    // The score panel in front of the camera.
    GameObject* hud = CreateUIObject("Hud");
    auto* screen = hud->AddComponent<Canvas>();
    screen->renderMode = Canvas::RenderMode::ScreenSpaceCamera;
    screen->worldCamera = camera;
    // Just beyond the near plane, the panel is not clipped and stays in front of the arena. The
    // near plane is read once here, so set it on the camera before this call.
    screen->planeDistance = camera->nearClipPlane + 0.01f;
    GameObject* panel = CreateUIObject("Score", hud);
    RectTransform* panelRect = GetRectTransform(panel);
    panelRect->SetAnchorMin({0.5f, 1});
    panelRect->SetAnchorMax({0.5f, 1});
    // The pivot matches the top-centre anchor, so the -12 below is the gap between the screen's
    // top edge and the panel's.
    panelRect->SetPivot({0.5f, 1});
    panelRect->SetSizeDelta({420, 90});
    panelRect->SetAnchoredPosition({0, -12});
    panel->AddComponent<Image>()->color = Color(0.05f, 0.05f, 0.15f, 0.7f);
    AddText(panel, "1 240   1:37   980", 44, TextAnchor::MiddleCenter);
}

} // namespace

void BuildDrawBenchArena(Scene& scene) {
    RenderSettings& look = RenderSettings::Of(scene);
    look.skyColor = Color(0.45f, 0.62f, 0.85f);
    look.ambientLight = Color(0.38f, 0.4f, 0.48f);
    look.fog = true;
    look.fogMode = FogMode::Linear;
    // Copied after skyColor is set, so that distant surfaces fade into the background colour. With
    // the linear range below, something 40 away is half fogged.
    look.fogColor = look.skyColor;
    look.fogStartDistance = 20;
    look.fogEndDistance = 60;

    GameObject* eye = GameObject::Create("Main Camera");
    eye->tag = "MainCamera";
    eye->transform().SetPosition({0, 11, -17});
    // The pitch aims the camera at the arena's centre: from 11 up and 17 back, atan(11 / 17) is
    // about 33 degrees.
    eye->transform().SetEulerAngles({33, 0, 0});
    auto* camera = eye->AddComponent<Camera>();
    camera->fieldOfView = 55;

    GameObject* sun = GameObject::Create("Sun");
    sun->transform().SetEulerAngles({50, -30, 0});
    auto* light = sun->AddComponent<Light>();
    light->color = Color(1, 0.95f, 0.85f);
    light->intensity = 0.9f;

    BuildGround();
    BuildCrystalsAndGems();
    BuildEffects();
    BuildCanvases(camera);
}

} // namespace Bench
