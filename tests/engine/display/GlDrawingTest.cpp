// Draws real frames through OpenGL and reads their pixels back. Needs a display: CTest runs these
// once more outside the headless environment (under xvfb-run in scripts/test); with no display
// they are skipped, unless GAME_TEST_REQUIRE_DISPLAY is set (as CTest's run under xvfb-run sets it).
#include "engine/display/Display.h"
#include "engine/gui/DevGui.h"
#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/transform/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/support/TestRuntime.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <stb_image.h>

namespace Engine {
namespace {

constexpr int Width = 320, Height = 240;

class GlDrawingTest : public ::testing::Test {
protected:
    void SetUp() override {
        display = CreateWindowDisplay({"drawing test", Width, Height, /*vsync=*/false, /*showFps=*/false});
        if (!display) {
            if (std::getenv("GAME_TEST_REQUIRE_DISPLAY")) {
                FAIL() << "no window with OpenGL 3.3 could be opened";
            }
            GTEST_SKIP() << "no display to draw on (run under xvfb-run)";
        }
        test.runtime().AddSystem(display.get());
        GameObject* eye = GameObject::Create("Main Camera");
        eye->tag = "MainCamera";
        eye->transform().SetPosition({0, 0, -5});
        camera = eye->AddComponent<Camera>();
        camera->clearFlags = Camera::ClearFlags::SolidColor;
        camera->backgroundColor = Color::black();
    }

    void TearDown() override {
        if (display) {
            test.runtime().RemoveSystem(display.get());
        }
    }

    MeshRenderer* Place(const std::shared_ptr<Mesh>& mesh, const Vector3& at, std::shared_ptr<Material> material) {
        GameObject* object = GameObject::Create(material->GetName());
        object->transform().SetPosition(at);
        object->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
        auto* renderer = object->AddComponent<MeshRenderer>();
        renderer->SetSharedMaterial(std::move(material));
        return renderer;
    }

    static std::shared_ptr<Material> Flat(const std::string& name, const Color& color,
                                          Material::Blend blend = Material::Blend::Opaque) {
        auto material = std::make_shared<Material>(name);
        material->shading = Material::Shading::Unlit;
        material->blend = blend;
        material->SetColor(color);
        return material;
    }

    // One frame drawn and read back; pixel rows from the top.
    const FrameImage& DrawFrame() {
        display->CaptureNextFrame();
        test.Frame();
        EXPECT_TRUE(display->capturedFrame().has_value());
        return *display->capturedFrame();
    }

    static void ExpectPixel(const FrameImage& frame, int x, int y, std::array<int, 3> rgb, int tolerance = 8) {
        auto pixel = frame.At(x, y);
        for (int c = 0; c < 3; ++c) {
            EXPECT_NEAR(pixel[c], rgb[c], tolerance) << "channel " << c << " at (" << x << ", " << y << "): " << int(pixel[0]) << " " << int(pixel[1]) << " " << int(pixel[2]);
        }
    }

    Testing::TestRuntime test;
    std::unique_ptr<Display> display;
    Camera* camera = nullptr;
};

TEST_F(GlDrawingTest, RedCubeInTheMiddleOfTheBackground) {
    Place(Primitives::Box(), {0, 0, 0}, Flat("red", Color::red()));
    const FrameImage& frame = DrawFrame();
    ASSERT_EQ(frame.width, Width);
    ExpectPixel(frame, Width / 2, Height / 2, {255, 0, 0});
    ExpectPixel(frame, 4, 4, {0, 0, 0});

    // An orthographic view of the unit cube, 2 units high: a square half the frame's height.
    camera->orthographic = true;
    camera->orthographicSize = 1;
    const FrameImage& flat = DrawFrame();
    ExpectPixel(flat, Width / 2 + Height / 4 - 4, Height / 2, {255, 0, 0});
    ExpectPixel(flat, Width / 2 + Height / 4 + 4, Height / 2, {0, 0, 0});
    camera->orthographic = false;

    // Clearing to the sky takes the active scene's sky colour.
    camera->clearFlags = Camera::ClearFlags::Skybox;
    RenderSettings::Active().skyColor = Color(0, 0, 1);
    ExpectPixel(DrawFrame(), 4, 4, {0, 0, 255});
}

// A screenshot: the frame read back, written as a PNG, reads again pixel for pixel, top row first.
TEST_F(GlDrawingTest, ADrawnFrameSavedAsPngReadsBackPixelForPixel) {
    Place(Primitives::Box(), {0, 0, 0}, Flat("red", Color::red()));
    const FrameImage& frame = DrawFrame();
    Testing::TempFolder folder;
    ASSERT_TRUE(frame.SavePng(folder.path() / "frame.png"));
    int width = 0, height = 0, channels = 0;
    stbi_uc* read = stbi_load((folder.path() / "frame.png").string().c_str(), &width, &height, &channels, 4);
    ASSERT_TRUE(read);
    const std::vector<uint8_t> pixels(read, read + static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    stbi_image_free(read);
    EXPECT_EQ(width, Width);
    EXPECT_EQ(height, Height);
    EXPECT_EQ(pixels, frame.rgba);
    EXPECT_FALSE(frame.SavePng(folder.path() / "no-such-folder" / "frame.png"));
}

TEST_F(GlDrawingTest, TheLitSideFacingTheLightIsBrighterThanAmbientLight) {
    auto lit = std::make_shared<Material>("lit");
    Place(Primitives::Box({4, 4, 1}), {0, 0, 0}, lit);
    RenderSettings::Active().ambientLight = Color(0.2f, 0.2f, 0.2f);
    GameObject* sun = GameObject::Create("Sun");
    auto* light = sun->AddComponent<Light>();
    light->color = Color(0.6f, 0.6f, 0.6f);
    // Shining along +Z: straight onto the face the camera sees.
    ExpectPixel(DrawFrame(), Width / 2, Height / 2, {204, 204, 204}, 10);
    // Turned away from it, only the ambient light is left.
    sun->transform().SetRotation(Quaternion::Euler(0, 180, 0));
    ExpectPixel(DrawFrame(), Width / 2, Height / 2, {51, 51, 51}, 10);
}

TEST_F(GlDrawingTest, TransparentSurfacesBlendFarthestFirstWhateverTheOrderTheyWereMade) {
    // The near one is made first, so only sorting puts it last.
    Place(Primitives::Box({2, 2, 0.1f}), {0, 0, -1}, Flat("near", Color(1, 0, 0, 0.5f), Material::Blend::Transparent));
    Place(Primitives::Box({2, 2, 0.1f}), {0, 0, 1}, Flat("far", Color(0, 0, 1, 0.5f), Material::Blend::Transparent));
    // Blue over black gives half blue; red over that gives half red and a quarter blue.
    ExpectPixel(DrawFrame(), Width / 2, Height / 2, {128, 0, 64});
}

TEST_F(GlDrawingTest, ParticlesAndTrailsShowAsCameraFacingGeometry) {
    GameObject* effect = GameObject::Create("burst");
    effect->transform().SetPosition({-1, 0, 0});
    auto* particles = effect->AddComponent<ParticleSystem>();
    particles->main.startSpeed = 0;
    particles->main.startSize = 1;
    particles->shape.radius = 0;
    particles->emission.rateOverTime = 0;
    particles->emission.bursts = {{0, 3}};
    effect->AddComponent<ParticleSystemRenderer>()->SetSharedMaterial(
        Flat("glow", Color(0, 0.5f, 0), Material::Blend::Additive));

    GameObject* mover = GameObject::Create("mover");
    auto* trail = mover->AddComponent<TrailRenderer>();
    trail->startWidth = trail->endWidth = 0.5f;
    trail->SetSharedMaterial(Flat("streak", Color::blue()));
    for (float y : {-1.0f, 0.0f, 1.0f}) {
        mover->transform().SetPosition({1, y, 0});
        test.Frame();
    }
    const FrameImage& frame = DrawFrame();
    // Three squares added on top of each other: half green three times, clamped.
    ExpectPixel(frame, Width / 2 - 46, Height / 2, {0, 255, 0});
    ExpectPixel(frame, Width / 2 + 46, Height / 2, {0, 0, 255});
    ExpectPixel(frame, Width / 2, Height / 2, {0, 0, 0});
}

TEST_F(GlDrawingTest, CanvasesInTheWorldAreCoveredByNearerGeometryOnly) {
    Place(Primitives::Box({1, 1, 1}), {-1.5f, 0, -2}, Flat("near", Color::red()));
    Place(Primitives::Box({10, 10, 1}), {0, 0, 3}, Flat("far", Color::blue()));
    GameObject* sign = CreateUIObject("Sign");
    auto* canvas = sign->AddComponent<Canvas>();
    canvas->renderMode = Canvas::RenderMode::WorldSpace;
    RectTransform* rt = GetRectTransform(sign);
    rt->SetSizeDelta({400, 200});
    rt->SetPosition({0, 0, 0}); // it was laid out on the screen while it was an overlay
    rt->SetLocalScale({0.01f, 0.01f, 0.01f});
    GameObject* panel = CreateUIObject("Panel", sign);
    GetRectTransform(panel)->SetSizeDelta({400, 200});
    panel->AddComponent<Image>()->color = Color::green();
    // A camera canvas just beyond the near plane covers everything where it has a graphic.
    GameObject* hud = CreateUIObject("Hud");
    auto* hudCanvas = hud->AddComponent<Canvas>();
    hudCanvas->renderMode = Canvas::RenderMode::ScreenSpaceCamera;
    hudCanvas->worldCamera = camera;
    hudCanvas->planeDistance = camera->nearClipPlane + 0.01f;
    GameObject* corner = CreateUIObject("Corner", hud);
    RectTransform* cornerRect = GetRectTransform(corner);
    cornerRect->SetAnchorMin({0, 1});
    cornerRect->SetAnchorMax({0, 1});
    cornerRect->SetPivot({0, 1});
    cornerRect->SetSizeDelta({40, 40});
    corner->AddComponent<Image>()->color = Color::white();

    const FrameImage& frame = DrawFrame();
    ExpectPixel(frame, Width / 2, Height / 2, {0, 255, 0});       // the sign over the far wall
    ExpectPixel(frame, Width / 2 + 100, Height / 2, {0, 0, 255}); // the wall beside the sign
    ExpectPixel(frame, Width / 2 - 75, Height / 2, {255, 0, 0});  // the near box over the sign
    ExpectPixel(frame, 10, 10, {255, 255, 255});                 // the camera canvas over all
}

TEST_F(GlDrawingTest, OverlayCanvasesDrawOverTheScene) {
    Place(Primitives::Box({3, 3, 1}), {0, 0, 0}, Flat("red", Color::red()));
    GameObject* canvasObject = CreateUIObject("Canvas");
    canvasObject->AddComponent<Canvas>();
    GameObject* panel = CreateUIObject("Panel", canvasObject);
    GetRectTransform(panel)->SetSizeDelta({40, 40});
    panel->AddComponent<Image>()->color = Color::green();
    const FrameImage& frame = DrawFrame();
    ExpectPixel(frame, Width / 2, Height / 2, {0, 255, 0});
    ExpectPixel(frame, Width / 2 + 40, Height / 2, {255, 0, 0});
}

// A text cut short ends with an ellipsis; one whose frame is too narrow even for the ellipsis
// (a tab's label squeezed with its tab) draws nothing rather than spilling out of its frame.
TEST_F(GlDrawingTest, ACutTextEndsWithAnEllipsisUnlessItsFrameCannotHoldOne) {
    GameObject* canvasObject = CreateUIObject("Canvas");
    canvasObject->AddComponent<Canvas>();
    const auto label = [&](float width) {
        GameObject* object = CreateUIObject("Label", canvasObject);
        GetRectTransform(object)->SetSizeDelta({width, 30});
        Text* text = object->AddComponent<Text>();
        text->text = "Weapons";
        text->fontSize = 24;
        text->color = Color::white();
        text->alignment = TextAnchor::MiddleCenter;
        return object;
    };
    const auto litPixels = [](const FrameImage& frame) {
        int lit = 0;
        for (int y = 0; y < Height; ++y) {
            for (int x = 0; x < Width; ++x) {
                lit += frame.At(x, y)[0] > 128 ? 1 : 0;
            }
        }
        return lit;
    };
    GameObject* cut = label(40);
    EXPECT_GT(litPixels(DrawFrame()), 0) << "the ellipsis";
    cut->SetActive(false);
    label(3);
    EXPECT_EQ(litPixels(DrawFrame()), 0);
}

} // namespace
} // namespace Engine

namespace Engine {
namespace {

// A second camera draws into a texture, far from what the main camera sees; a raw image over the
// whole screen shows it upright, and where that camera's view is empty its clear colour's alpha
// lets the scene below show through.
TEST_F(GlDrawingTest, ACameraDrawsIntoATextureThatARawImageShowsUprightAndSeeThrough) {
    Place(Primitives::Box({10, 10, 1}), {0, 0, 3}, Flat("wall", Color::blue()));
    Place(Primitives::Box({1, 1, 1}), {0, -100.5f, 0}, Flat("low", Color::red()));
    Place(Primitives::Box({1, 1, 1}), {0, -99.5f, 0}, Flat("high", Color::green()));
    GameObject* eye = GameObject::Create("Texture camera");
    eye->transform().SetPosition({0, -100, -5});
    auto* textureCamera = eye->AddComponent<Camera>();
    textureCamera->clearFlags = Camera::ClearFlags::SolidColor;
    textureCamera->backgroundColor = Color(0, 0, 0, 0);
    textureCamera->targetTexture = std::make_shared<RenderTexture>(Width, Height, 24);
    GameObject* canvasObject = CreateUIObject("Canvas");
    canvasObject->AddComponent<Canvas>();
    GameObject* shown = CreateUIObject("Shown", canvasObject);
    RectTransform* rect = GetRectTransform(shown);
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetSizeDelta({0, 0});
    shown->AddComponent<RawImage>()->texture = textureCamera->targetTexture;

    const FrameImage& frame = DrawFrame();
    ExpectPixel(frame, Width / 2, Height / 2 - 20, {0, 255, 0}); // the high box above
    ExpectPixel(frame, Width / 2, Height / 2 + 20, {255, 0, 0}); // the low box below
    ExpectPixel(frame, Width / 2 - 80, 30, {0, 0, 255});         // the wall through the empty texture
}

class GreenOverlay : public Component {
protected:
    void OnGUI() override { DevGui::OverlayBox(Rect(0, Height / 2.0f, Width, Height / 2.0f), "", Color::green()); }
};

// The developer interface draws over the scene, in its own pixels from the top-left corner.
TEST_F(GlDrawingTest, TheDeveloperInterfaceDrawsOverTheScene) {
    Place(Primitives::Box(), {0, 0, 0}, Flat("red", Color::red()));
    GameObject::Create("overlay")->AddComponent<GreenOverlay>();
    const FrameImage& frame = DrawFrame();
    ExpectPixel(frame, Width / 2, Height / 2 - 4, {255, 0, 0});
    ExpectPixel(frame, 4, 4, {0, 0, 0});
    ExpectPixel(frame, Width / 2, Height / 2 + 4, {0, 255, 0});
    ExpectPixel(frame, 4, Height - 4, {0, 255, 0});
}

} // namespace
} // namespace Engine
