/*
 * Covers what a material stores and who shares it. A clone must take over the parameters and then
 * live apart from its source. A renderer starts with materials shared with other renderers and
 * swaps in private copies when material() or materials() is read, while sharedMaterials() shows
 * what the slots hold at that moment. The order of the reads in the renderer test therefore
 * matters, since reading can itself change the slots.
 */
#include "engine/object/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(MaterialTest, CloneCarriesEveryParameterAndIsIndependent) {
    Material original("crystal");
    original.blend = Material::Blend::Additive;
    original.SetRenderQueue(3100);
    original.SetColor(Color::red());
    original.SetFloat("_Looper", 0.5f);
    original.SetVector("_lDir", {1, 2, 3, 0});
    original.SetColor("_EmissionColor", Color::blue());
    // One RGBA pixel, four bytes. The clone is expected to hold this same texture object, because
    // the comparison below is between pointers.
    auto texture = std::make_shared<Texture2D>("t", 1, 1, std::vector<uint8_t>(4));
    original.SetMainTexture(texture);
    original.SetMainTextureOffset({0.25f, 0});

    std::shared_ptr<Material> copy = original.Clone("copy");
    EXPECT_EQ(copy->GetName(), "copy");
    EXPECT_EQ(copy->blend, Material::Blend::Additive);
    EXPECT_EQ(copy->renderQueue(), 3100);
    EXPECT_EQ(copy->color(), Color::red());
    EXPECT_EQ(copy->GetFloat("_Looper"), 0.5f);
    EXPECT_EQ(copy->GetVector("_lDir"), Vector4(1, 2, 3, 0));
    EXPECT_EQ(copy->GetColor("_EmissionColor"), Color::blue());
    EXPECT_EQ(copy->mainTexture(), texture);
    EXPECT_EQ(copy->mainTextureOffset(), Vector2(0.25f, 0));

    // The writes go to the copy and the reads to the original, so parameter storage shared between
    // the two would show here.
    copy->SetFloat("_Looper", 0.75f);
    copy->SetMainTextureOffset({0.5f, 0});
    EXPECT_EQ(original.GetFloat("_Looper"), 0.5f);
    EXPECT_EQ(original.mainTextureOffset(), Vector2(0.25f, 0));

    // Unset parameters read as zero, scales as one; the queue follows the blend mode unless set.
    Material fresh;
    EXPECT_FALSE(fresh.HasProperty("_Looper"));
    EXPECT_EQ(fresh.GetFloat("_Looper"), 0);
    EXPECT_EQ(fresh.color(), Color::white());
    EXPECT_EQ(fresh.GetTextureScale("_Other"), Vector2::one());
    EXPECT_FALSE(fresh.isTransparent());
    // No queue has been set on this material, so changing the blend mode alone is enough to make
    // it transparent.
    fresh.blend = Material::Blend::Transparent;
    EXPECT_TRUE(fresh.isTransparent());
}

TEST(MaterialTest, ARendererChangesItsOwnCopiesAndLeavesTheSharedMaterialsAlone) {
    Testing::TestRuntime test;
    auto body = std::make_shared<Material>("body");
    auto glow = std::make_shared<Material>("glow");
    auto* renderer = GameObject::Create("a")->AddComponent<MeshRenderer>();
    auto* neighbour = GameObject::Create("b")->AddComponent<MeshRenderer>();
    // Both renderers hold the same "body" object, so a colour written to it directly would appear
    // on the neighbour as well.
    renderer->SetSharedMaterials({body, glow});
    neighbour->SetSharedMaterials({body});

    // material() copies slot 0 only.
    std::shared_ptr<Material> own = renderer->material();
    EXPECT_NE(own, body);
    EXPECT_EQ(own->GetName(), "body (Instance)");
    // Has to be read before materials() is called, as that call replaces slot 1 with a copy too.
    EXPECT_EQ(renderer->sharedMaterials()[1], glow);
    own->SetColor(Color::green());
    EXPECT_EQ(body->color(), Color::white());
    EXPECT_EQ(neighbour->sharedMaterial(), body);

    // materials() copies the rest and keeps copies it made: a second read gives the same ones.
    std::vector<std::shared_ptr<Material>> list = renderer->materials();
    // Stops the test here if the size is wrong, since the lines below index both entries.
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0], own);
    EXPECT_NE(list[1], glow);
    EXPECT_EQ(renderer->materials(), list);
    // The copies now sit in the slots themselves, so the shared view returns them as well and no
    // longer body and glow.
    EXPECT_EQ(renderer->sharedMaterials(), list);

    // A material put in by hand is shared until a copy is asked for again.
    list[1] = glow;
    // Slot 0 goes back in as the copy the renderer made earlier and is still recognised as its
    // own, so the last check gets it back uncopied. Slot 1 now holds glow, which the next
    // materials() call copies afresh.
    renderer->SetMaterials(list);
    EXPECT_EQ(renderer->sharedMaterials()[1], glow);
    EXPECT_NE(renderer->materials()[1], glow);
    EXPECT_EQ(renderer->materials()[0], own);
}

} // namespace
} // namespace Engine
