/*
 * Checks the geometry, colours, texture coordinates and text runs that UI graphics hand to a draw
 * list. The first test calls the fill geometry function directly and measures the polygons it
 * returns. The others build elements under the fixture's canvas, draw them into a recording list
 * and inspect the recorded shapes and texts. Drawing is requested without running a frame, so
 * property changes must show in the very next draw. In the recorded quads, point 0 is the lower
 * left corner and point 2 the upper right.
 */
#include "engine/render/Material.h"
#include "engine/resources/Asset.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FillGeometry.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextEffects.h"
#include "engine/ui/UISystem.h"
#include "tests/engine/ui/UITest.h"
#include "tests/support/UIBoxes.h"

#include <cmath>

using namespace Engine;
using Testing::Box;
using Testing::ImageBox;

namespace {

// Shoelace formula: the cross products of neighbouring points add up to twice the signed area. A
// 100 x 100 square gives 20000, hence 10000. An empty fan gives 0.
float Area(const std::vector<FillPoint>& fan) {
    float twice = 0;
    for (size_t i = 0; i < fan.size(); ++i) {
        const Vector2& a = fan[i].position;
        // The modulo joins the last point back to the first, which closes the outline.
        const Vector2& b = fan[(i + 1) % fan.size()].position;
        twice += a.x * b.y - b.x * a.y;
    }
    // The sign depends on the winding, and clockwise and anticlockwise fills may differ in it, so
    // only the magnitude counts.
    return std::abs(twice) / 2;
}

TEST(FillGeometryTest, TheFilledAreaFollowsTheAmountForEveryMethod) {
    const Rect rect(10, 20, 200, 100);
    const float whole = 200 * 100;
    struct Case {
        FillMethod method;
        int origin;
        bool clockwise;
    };
    const Case cases[] = {
        {FillMethod::Horizontal, 0, true}, {FillMethod::Horizontal, 1, true},
        {FillMethod::Vertical, 0, true},   {FillMethod::Vertical, 1, true},
        {FillMethod::Radial360, 0, true},  {FillMethod::Radial360, 3, false},
    };
    for (const Case& k : cases) {
        for (float amount : {0.0f, 0.25f, 0.5f, 0.8f, 1.0f}) {
            SCOPED_TRACE(std::to_string(static_cast<int>(k.method)) + "/" + std::to_string(k.origin) +
                         " at " + std::to_string(amount));
            auto fan = FilledShape(rect, {k.method, k.origin, k.clockwise, amount});
            // A radial fill of a non-square rectangle sweeps angles, not area, except at the
            // quarters, halves and ends checked here for it.
            if (k.method == FillMethod::Radial360 && amount == 0.8f) {
                continue;
            }
            // The whole area is 20000, so an amount of 0.25 must give 5000. The tolerance of one
            // square unit absorbs rounding, and an empty fan counts as no area.
            EXPECT_NEAR(fan.empty() ? 0 : Area(fan), whole * amount, 1);
            for (const FillPoint& p : fan) {
                // Area alone would not notice a shape of the right size in the wrong place, so
                // each point must also lie in the rectangle, with a little slack for rounding.
                EXPECT_TRUE(p.position.x >= rect.xMin() - 1e-3f && p.position.x <= rect.xMax() + 1e-3f);
                EXPECT_TRUE(p.position.y >= rect.yMin() - 1e-3f && p.position.y <= rect.yMax() + 1e-3f);
            }
        }
    }
    // Which side fills first.
    auto left = FilledShape(rect, {FillMethod::Horizontal, 0, true, 0.5f});
    // Origin 0 fills from the left: 10 + 200 * 0.5 = 110 is where the right edge of the fill ends
    // up.
    EXPECT_FLOAT_EQ(left[2].position.x, 110);
    auto quarter = FilledShape(Rect(0, 0, 100, 100), {FillMethod::Radial360, 0, true, 0.25f});
    // From the bottom, clockwise: the bottom-left quarter.
    for (const FillPoint& p : quarter) {
        EXPECT_LE(p.position.x, 50 + 1e-3f);
        EXPECT_LE(p.position.y, 50 + 1e-3f);
    }
    // A quarter turn around a corner covers the whole square; an eighth half of it.
    EXPECT_NEAR(Area(FilledShape(Rect(0, 0, 100, 100), {FillMethod::Radial90, 0, true, 1})), 10000, 1);
    // Half of a quarter turn is 45 degrees, which cuts a square along its diagonal and leaves 5000
    // of 10000. This would not hold for a rectangle with unequal sides.
    EXPECT_NEAR(Area(FilledShape(Rect(0, 0, 100, 100), {FillMethod::Radial90, 2, false, 0.5f})), 5000, 1);
    EXPECT_NEAR(Area(FilledShape(Rect(0, 0, 100, 100), {FillMethod::Radial180, 1, true, 0.5f})), 5000, 1);
}

class GraphicDrawingTest : public UITesting::UITest {
protected:
    // Each call records into a new list and returns it by value, so results taken before and after
    // a change can be compared without mixing.
    UITesting::RecordingDrawList Draw() {
        UITesting::RecordingDrawList list;
        UISystem::Get().Draw(list);
        return list;
    }
};

TEST_F(GraphicDrawingTest, FillAmountIsKeptBetweenZeroAndOne) {
    auto* image = ImageBox("bar", canvas->gameObject(), 0, 0, 100, 10)->GetComponent<Image>();
    image->type = Image::Type::Filled;
    image->fillMethod = FillMethod::Horizontal;
    image->SetFillAmount(1.5f);
    EXPECT_EQ(image->fillAmount(), 1);
    image->SetFillAmount(-0.5f);
    EXPECT_EQ(image->fillAmount(), 0);
    // A fill of zero must leave out the shape altogether, not record one without area.
    EXPECT_TRUE(Draw().shapes.empty());
    image->SetFillAmount(0.3f);
    auto list = Draw();
    ASSERT_EQ(list.shapes.size(), 1u);
    // 0.3 of the 100 wide bar puts the right edge at 30. The texture is cut at the same fraction,
    // not squeezed into the shorter bar.
    EXPECT_NEAR(list.shapes[0].fan[2].position.x, 30, 1e-3);
    // Texture coordinates follow the cut (rows of textures run from the top).
    EXPECT_NEAR(list.shapes[0].fan[2].uv.x, 0.3f, 1e-5);
    EXPECT_NEAR(list.shapes[0].fan[2].uv.y, 0, 1e-5);
}

TEST_F(GraphicDrawingTest, PreserveAspectFitsTheSpriteInsideTheRectangleByThePivot) {
    // 4 x 2 pixels at four bytes each need 32 bytes. The picture is therefore twice as wide as it
    // is high.
    auto texture = std::make_shared<Texture2D>("wide", 4, 2, std::vector<uint8_t>(32, 255));
    auto* object = ImageBox("logo", canvas->gameObject(), 0, 0, 100, 100);
    GetRectTransform(object)->SetPivot({0.5f, 1}); // the picture hangs from the top edge
    auto* image = object->GetComponent<Image>();
    image->sprite = std::make_shared<Sprite>("wide", texture);
    image->preserveAspect = true;
    auto list = Draw();
    ASSERT_EQ(list.shapes.size(), 1u);
    const auto& fan = list.shapes[0].fan;
    // The 2:1 picture is limited by the width of the 100 x 100 box, which gives 100 x 50. The 50
    // units left over go below it because the pivot is at the top.
    EXPECT_FLOAT_EQ(fan[2].position.x - fan[0].position.x, 100);
    EXPECT_FLOAT_EQ(fan[2].position.y - fan[0].position.y, 50);
    // Compared with the element's own corner and not with a fixed number, so the check holds
    // wherever the changed pivot puts the rectangle.
    EXPECT_FLOAT_EQ(fan[2].position.y, GetRectTransform(object)->GetWorldCorners()[2].y);
    // The whole rectangle still catches the pointer.
    EXPECT_EQ(TopAt(Vector2(fan[0].position.x + 50, fan[0].position.y - 25)), "logo");
}

TEST_F(GraphicDrawingTest, GroupAlphaMultipliesDownTheTreeIntoTheColour) {
    auto* panel = Box("panel", canvas->gameObject(), 0, 0, 400, 400);
    panel->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    auto* inner = Box("inner", panel, 0, 0, 400, 400);
    inner->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    auto* image = ImageBox("image", inner, 0, 0, 10, 10)->GetComponent<Image>();
    image->color = Color(1, 0.5f, 0, 0.8f);
    auto* free = ImageBox("free", inner, 0, 0, 10, 10);
    auto* freeGroup = free->AddComponent<CanvasGroup>();
    // Cuts this element off from the groups of both "inner" and "panel", so only its own alpha
    // applies.
    freeGroup->ignoreParentGroups = true;
    freeGroup->SetAlpha(0.9f);

    auto list = Draw();
    ASSERT_EQ(list.shapes.size(), 2u);
    // The two groups give 0.5 * 0.5 = 0.25, and the image's own 0.8 makes that 0.2. Red, green and
    // blue stay as they were set.
    EXPECT_EQ(list.shapes[0].color, Color(1, 0.5f, 0, 0.8f * 0.25f));
    EXPECT_FLOAT_EQ(list.shapes[1].color.a, 0.9f);

    // Fully transparent or inactive subtrees draw nothing.
    freeGroup->SetAlpha(0);
    inner->SetActive(false);
    EXPECT_TRUE(Draw().shapes.empty());
}

TEST_F(GraphicDrawingTest, TextsCarryTheirLayoutAndDrawTheirShadowFirst) {
    auto* label = Box("label", canvas->gameObject(), 100, 200, 300, 50);
    auto* text = label->AddComponent<Text>();
    text->text = "Play";
    text->fontSize = 32;
    text->alignment = TextAnchor::MiddleCenter;
    text->color = Color::white();
    auto* shadow = label->AddComponent<Shadow>();
    shadow->effectDistance = {2, -3};
    // A canvas scaled by 2 doubles sizes and offsets in pixels.
    canvas->SetScaleFactor(2);

    auto list = Draw();
    ASSERT_EQ(list.texts.size(), 2u);
    // Runs are painted in list order, so the shadow has to come first for the text to cover it.
    const UITextRun& shade = list.texts[0];
    const UITextRun& main = list.texts[1];
    EXPECT_EQ(main.text, "Play");
    EXPECT_FLOAT_EQ(main.fontPixels, 64);
    EXPECT_EQ(main.alignment, TextAnchor::MiddleCenter);
    EXPECT_FLOAT_EQ(main.rect.width, 600);
    EXPECT_FLOAT_EQ(shade.rect.x - main.rect.x, 4);
    EXPECT_FLOAT_EQ(shade.rect.y - main.rect.y, -6);
    // The test sets no shadow colour, so this is the component's default: black at half opacity,
    // not the white of the text.
    EXPECT_EQ(shade.color, Color(0, 0, 0, 0.5f));

    shadow->SetEnabled(false);
    EXPECT_EQ(Draw().texts.size(), 1u);
}

TEST_F(GraphicDrawingTest, LetterSpacingAndCurveReachTheTextWhileEnabled) {
    auto* label = Box("label", canvas->gameObject(), 0, 0, 300, 50);
    label->AddComponent<Text>()->text = "SEE OTHER GAMES";
    auto* spacing = label->AddComponent<LetterSpacing>();
    spacing->spacing = 15;
    auto* curve = label->AddComponent<CurvedText>();
    curve->radius = 14.92f;
    // The run is copied because the list it comes from is a temporary. at() throws when nothing
    // was drawn, where [] would read past the end.
    UITextRun run = Draw().texts.at(0);
    // Spacing is given in hundredths, so 15 arrives as 0.15, while the radius is passed on
    // unchanged.
    EXPECT_FLOAT_EQ(run.letterSpacing, 0.15f);
    EXPECT_FLOAT_EQ(run.curveRadius, 14.92f);
    curve->SetEnabled(false);
    spacing->SetEnabled(false);
    run = Draw().texts.at(0);
    // Zero is the neutral value for both, so disabling the effects must bring back plain text
    // without removing the components.
    EXPECT_EQ(run.letterSpacing, 0);
    EXPECT_EQ(run.curveRadius, 0);
}

TEST_F(GraphicDrawingTest, RawImagesMapTheirUvRect) {
    auto texture = std::make_shared<Texture2D>("t", 2, 2, std::vector<uint8_t>(16, 255));
    auto* raw = Box("raw", canvas->gameObject(), 0, 0, 10, 10)->AddComponent<RawImage>();
    raw->texture = texture;
    raw->uvRect = Rect(0.5f, 0, 0.5f, 0.5f);
    auto list = Draw();
    ASSERT_EQ(list.shapes.size(), 1u);
    EXPECT_EQ(list.shapes[0].texture, texture.get());
    // Bottom-left corner of the element: the texture's (0.5, 0) from the bottom, i.e. row 1 from the top.
    EXPECT_EQ(list.shapes[0].fan[0].uv, Vector2(0.5f, 1));
    // The rectangle ends at 0.5 + 0.5 = 1 across and 0.5 up from the bottom, and flipping the
    // vertical axis turns that into 1 - 0.5 = 0.5.
    EXPECT_EQ(list.shapes[0].fan[2].uv, Vector2(1, 0.5f));
}

TEST_F(GraphicDrawingTest, AnImagesMaterialWithATextureOfItsOwnTilesItInPlaceOfTheSprite) {
    auto sprite =
        std::make_shared<Sprite>("s", std::make_shared<Texture2D>("s", 2, 2, std::vector<uint8_t>(16, 255)));
    auto pattern = std::make_shared<Texture2D>("p", 2, 2, std::vector<uint8_t>(16, 255));
    auto* image = ImageBox("tile", canvas->gameObject(), 0, 0, 10, 10)->GetComponent<Image>();
    image->sprite = sprite;
    image->SetMaterial(std::make_shared<Material>("stripes"));
    auto plain = Draw();
    ASSERT_EQ(plain.shapes.size(), 1u);
    // Merely having a material must not displace the sprite; the switch depends on the material
    // holding a main texture.
    EXPECT_EQ(plain.shapes[0].texture, sprite->texture().get()); // no texture of its own

    image->material()->SetMainTexture(pattern);
    image->material()->SetMainTextureScale({3, 2});
    image->material()->SetMainTextureOffset({0.5f, 0});
    auto tiled = Draw();
    ASSERT_EQ(tiled.shapes.size(), 1u);
    EXPECT_EQ(tiled.shapes[0].texture, pattern.get());
    EXPECT_EQ(tiled.shapes[0].fan[0].uv, Vector2(0.5f, 1));
    // Scaling the unit square by (3, 2) and adding (0.5, 0) puts the upper right at (3.5, 2), and
    // the vertical flip gives 1 - 2 = -1. Coordinates outside 0 to 1 are intended, as they make
    // the pattern repeat.
    EXPECT_EQ(tiled.shapes[0].fan[2].uv, Vector2(3.5f, -1));
}

} // namespace
