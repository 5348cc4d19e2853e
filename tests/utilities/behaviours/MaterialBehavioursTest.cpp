/*
 * Tests three behaviours that act on materials: scrolling a mesh renderer's texture, scrolling a
 * UI graphic's texture, and assigning a list of materials. Each test steps time in known frames
 * and compares the offset with speed times seconds. The scrolling tests also check that a shared
 * material or a neighbouring graphic stays as it was, and the UI one follows the offset through to
 * the drawn coordinates.
 */
#include "engine/object/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Asset.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/UISystem.h"
#include "tests/engine/ui/UITest.h"
#include "tests/support/TestRuntime.h"
#include "tests/utilities/behaviours/BuildWithSettings.h"
#include "utilities/behaviours/AnimateGraphicTextureOffset.h"
#include "utilities/behaviours/AnimateRendererTextureOffset.h"
#include "utilities/behaviours/ApplyMaterialsToRenderer.h"

#include <gtest/gtest.h>

namespace {

using namespace Common::Behaviours;
using Engine::GameObject;
using Engine::Material;
using Engine::Vector2;

// Holds the parts a scrolling test compares: the renderer, the material it was given and the
// behaviour that moves the texture.
struct Scrolling {
    Engine::MeshRenderer* renderer;
    std::shared_ptr<Material> shared;
    AnimateRendererTextureOffset* animation;
};

// Mode and speed are set inside the build, before the behaviour wakes up. The lambda fills the
// pointers of `made`, and it has run by the time the struct is returned.
Scrolling MakeScrolling(bool realtime) {
    Scrolling made;
    made.shared = std::make_shared<Material>("water");
    Testing::BuildWithSettings([&](GameObject* parent) {
        GameObject* object = GameObject::Create("Water", parent);
        made.renderer = object->AddComponent<Engine::MeshRenderer>();
        made.renderer->SetSharedMaterial(made.shared);
        made.animation = object->AddComponent<AnimateRendererTextureOffset>();
        made.animation->realtime = realtime;
        made.animation->textureOffsetPerSecond = {0.1f, 0};
        return object;
    });
    return made;
}

TEST(AnimateRendererTextureOffsetTest, ScrollsTheRenderersOwnCopyByGameOrRealTime) {
    Testing::TestRuntime test;
    Scrolling game = MakeScrolling(false);
    // 20 frames of 0.25 s are 5 s, and 5 * 0.1 = 0.5. The offset goes to the renderer's own copy,
    // so the shared material remains at zero.
    test.Frames(20, 0.25);
    EXPECT_NEAR(game.renderer->material()->mainTextureOffset().x, 0.5f, 1e-5f);
    EXPECT_EQ(game.shared->mainTextureOffset(), Vector2::zero());
    EXPECT_EQ(game.animation->rend(), game.renderer);

    // Made 10 s after start-up in real-time mode: its first frame covers all of those seconds.
    test.Run(5);
    Scrolling real = MakeScrolling(true);
    Engine::Time::SetTimeScale(0);
    test.Frame(0.5);
    // Real time stands at 10.5 s, and 10.5 * 0.1 = 1.05 although the object has lived for half a
    // second. After that each frame adds only its own length, 0.5 * 0.1 = 0.05.
    EXPECT_NEAR(real.renderer->material()->mainTextureOffset().x, 1.05f, 1e-4f);
    test.Frame(0.5);
    EXPECT_NEAR(real.renderer->material()->mainTextureOffset().x, 1.1f, 1e-4f);
    // The game-time one stands still with the game.
    EXPECT_NEAR(game.renderer->material()->mainTextureOffset().x, 1.0f, 1e-4f);
}

class AnimateGraphicTextureOffsetTest : public UITesting::UITest {};

TEST_F(AnimateGraphicTextureOffsetTest, ScrollsTheGraphicsMaterialAndTheDrawnTextureCoordinates) {
    GameObject* object = Engine::CreateUIObject("Stripes", canvas->gameObject());
    auto* image = object->AddComponent<Engine::Image>();
    // A 2 by 2 texture with four bytes per pixel needs 16 bytes.
    auto texture = std::make_shared<Engine::Texture2D>("stripes", 2, 2, std::vector<uint8_t>(16, 255));
    image->sprite = std::make_shared<Engine::Sprite>("stripes", texture);
    auto* animation = object->AddComponent<AnimateGraphicTextureOffset>();
    animation->textureOffsetPerSecond = {0, 0.5f};
    // Another image keeps its texture where it was: each graphic has a material of its own.
    GameObject* other = Engine::CreateUIObject("Plain", canvas->gameObject());
    auto* plain = other->AddComponent<Engine::Image>();
    test.Frames(4, 0.25);
    EXPECT_EQ(animation->graphic(), image);
    // Four frames of 0.25 s make one second, so the offset equals the speed per second.
    EXPECT_EQ(image->material()->mainTextureOffset(), Vector2(0, 0.5f));
    EXPECT_EQ(plain->material()->mainTextureOffset(), Vector2::zero());

    UITesting::RecordingDrawList drawn;
    Engine::UISystem::Get().Draw(drawn);
    // One shape per image, in sibling order, so shape 0 is the scrolled "Stripes".
    ASSERT_EQ(drawn.shapes.size(), 2u);
    float lowest = 1e9f;
    for (const auto& v : drawn.shapes[0].fan) {
        lowest = std::min(lowest, v.uv.y);
    }
    // Rows are stored from the top, so moving up the texture lowers v.
    EXPECT_NEAR(lowest, -0.5f, 1e-5f);
}

TEST(ApplyMaterialsToRendererTest, AssignsTheWholeListEveryFrame) {
    Testing::TestRuntime test;
    auto first = std::make_shared<Material>("first"), second = std::make_shared<Material>("second");
    GameObject* object = GameObject::Create("Prop");
    auto* renderer = object->AddComponent<Engine::MeshRenderer>();
    object->AddComponent<ApplyMaterialsToRenderer>()->materials = {first, second};
    test.Frame();
    EXPECT_EQ(renderer->sharedMaterials(), (std::vector<std::shared_ptr<Material>>{first, second}));
    // Overwriting the materials from outside lasts only until the next frame, when the behaviour
    // assigns its full list of two again.
    renderer->SetSharedMaterial(nullptr);
    test.Frame();
    EXPECT_EQ(renderer->sharedMaterials().size(), 2u);
}

} // namespace
