/*
 * Checks how colours and pattern materials are looked up and how a ColorController applies them to
 * the UI components beside it. SetUp fills a ColorManager with two lists of repeater assets and
 * two of plain names, and the tests then query the manager directly or build an object, point its
 * controller at an asset or a name, and call an update. The repeaters are shared with the manager,
 * so the tests can also see what it wrote into them.
 */
#include "ui/colors/ColorManager.h"

#include "engine/object/GameObject.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/core/support/ManagersScene.h"
#include "tests/support/TestRuntime.h"
#include "ui/colors/ColorController.h"

#include <gtest/gtest.h>

namespace {

using Engine::Color;
using GameUI::ColorController;
using GameUI::ColorManager;
using GameUI::ColorRepeater;

const Color red(1, 0, 0, 1), green(0, 1, 0, 1), blue(0, 0, 1, 1), grey(0.5f, 0.5f, 0.5f, 1);

class ColorManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Given a colour of its own but left out of the manager's lists, so a test can tell the
        // asset's grey from the white of a failed lookup.
        unlisted->SetColor(grey);
        CoreTesting::LoadManagers([&](Engine::GameObject* root) {
            colors = CoreTesting::AddManager<ColorManager>(root);
            // "accent" is listed twice on purpose, red as an asset and blue as a plain name, so
            // the result shows which list answered.
            colors->colorsRepeaters = {{ready, green}, {accent, red}};
            colors->namedColors = {{"accent", blue}, {"text.dim", grey}};
            colors->patternRepeaters = {{stripesRepeater, stripes}};
            colors->namedPatterns = {{"dots", dots}};
        });
    }

    Testing::TestRuntime test;
    std::shared_ptr<ColorRepeater> ready = std::make_shared<ColorRepeater>("ready");
    std::shared_ptr<ColorRepeater> accent = std::make_shared<ColorRepeater>("accent");
    std::shared_ptr<ColorRepeater> unlisted = std::make_shared<ColorRepeater>("unlisted");
    std::shared_ptr<Engine::Material> stripes = std::make_shared<Engine::Material>("stripes");
    std::shared_ptr<Engine::Material> dots = std::make_shared<Engine::Material>("dots");
    std::shared_ptr<GameUI::PatternRepeater> stripesRepeater =
        std::make_shared<GameUI::PatternRepeater>("stripes");
    ColorManager* colors = nullptr;
};

// The name "accent" gives blue although its asset is red, while "ready", which has no plain name,
// falls back to the asset list and gives green. An unknown name gives white.
TEST_F(ColorManagerTest, ThePlainNamesWinOverTheAssetsAndTheAssetsTakeTheirListedColours) {
    EXPECT_EQ(colors->GetColorForName("ready"), green);
    EXPECT_EQ(colors->GetColorForName("accent"), blue);
    EXPECT_EQ(colors->GetColorForName("text.dim"), grey);
    EXPECT_EQ(colors->GetColorForName("no.such.colour"), Color::white());
    EXPECT_EQ(ready->color(), green);
    EXPECT_EQ(accent->color(), red);
    // The asset's own colour, listed or not.
    EXPECT_EQ(colors->GetColorForCategory(*accent), red);
    EXPECT_EQ(colors->GetColorForCategory(*unlisted), grey);
}

TEST_F(ColorManagerTest, AControllerRecoloursTheImageOrElseTheTextKeepingItsAlpha) {
    Engine::GameObject* both = Engine::CreateUIObject("Both");
    auto* image = both->AddComponent<Engine::Image>();
    image->color = Color(1, 1, 1, 0.5f);
    auto* caption = both->AddComponent<Engine::Text>();
    caption->color = Color(0.2f, 0.2f, 0.2f, 1);
    auto* controller = both->AddComponent<ColorController>();
    controller->repeater = ready;
    controller->UpdateColor();
    // Red, green and blue come from the repeater and the alpha of 0.5 from the image. The text on
    // the same object is left alone because an image is present.
    EXPECT_EQ(image->color, Color(0, 1, 0, 0.5f));
    EXPECT_EQ(caption->color, Color(0.2f, 0.2f, 0.2f, 1));

    // A repeater the service does not list gives white, whatever the asset holds.
    controller->repeater = unlisted;
    controller->UpdateColor();
    EXPECT_EQ(image->color, Color(1, 1, 1, 0.5f));

    // No image here, so the text is the target. The name resolves to the plain blue, and the
    // text's alpha of 0.25 stays.
    Engine::GameObject* label = Engine::CreateUIObject("Label");
    auto* text = label->AddComponent<Engine::Text>();
    text->color = Color(0, 0, 0, 0.25f);
    auto* byName = label->AddComponent<ColorController>();
    byName->colorName = "accent";
    byName->UpdateColor();
    EXPECT_EQ(text->color, Color(0, 0, 1, 0.25f));
}

TEST_F(ColorManagerTest, AnImageTakesItsPatternByNameAndKeepsItsOwnForAnUnknownName) {
    EXPECT_EQ(stripesRepeater->pattern(), stripes);
    EXPECT_EQ(colors->GetMaterialForName("dots"), dots);
    EXPECT_EQ(colors->GetMaterialForName("no.such.pattern"), nullptr);

    Engine::GameObject* object = Engine::CreateUIObject("Tile");
    auto* image = object->AddComponent<Engine::Image>();
    auto* controller = object->AddComponent<ColorController>();
    controller->patternRepeater = stripesRepeater;
    // UpdateColor applies the pattern as well as the colour; UpdatePattern is not needed for this.
    controller->UpdateColor();
    EXPECT_EQ(image->material(), stripes);

    // The repeater is cleared so that the name decides. The lookup gives null for this name, and
    // the controller must then leave the stripes in place instead of clearing the material.
    controller->patternRepeater = nullptr;
    controller->patternName = "no.such.pattern";
    controller->UpdatePattern();
    EXPECT_EQ(image->material(), stripes);
    controller->patternName = "dots";
    controller->UpdatePattern();
    EXPECT_EQ(image->material(), dots);
}

} // namespace
