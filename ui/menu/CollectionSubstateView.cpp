/*
 * Builds the object trees of the collection tab and of the pieces repeated inside it: grid rows,
 * cells, recipe rows, ingredients and the signs between them. The tab's builder makes the fixed
 * frame and hands the grid's parent, the recipe list's parent and the countdown label to the
 * connector, through which the tab reaches them. The repeated pieces are built without game data,
 * but their display components are already wired to their pictures, numbers, templates and button.
 * Parents are sized as multiples of the pieces, so the two have to change together.
 */
#include "core/states/ViewLayout.h"
#include "economy/collection/CollectionRecipeRepresentation.h"
#include "engine/object/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "services/translations/TranslateText.h"
#include "ui/colors/ColorController.h"
#include "ui/colors/ColorRepeater.h"
#include "ui/menu/CollectionSubstate.h"
#include "ui/widgets/ImageWithTextDisplay.h"

namespace MainMenu {

namespace {

using Common::Managers::TranslateText;
using Common::Managers::States::UI::ViewLayout;
using Engine::Color;
using Engine::GameObject;
using Engine::TextAnchor;
using Engine::Vector2;

// The grid is laid out for three cells across and five rows down, 360 by 480. The factors 3 and 5
// are written out where the parents are built, so another grid shape needs those changed as well.
constexpr Vector2 CellSize{120, 96};
constexpr Vector2 RecipeSize{680, 104};
constexpr Color Panel(0.10f, 0.13f, 0.23f, 1);

Engine::Text* Title(GameObject* parent, const char* name, const char* key, const char* fallback, const Vector2& size,
                    const Vector2& offset) {
    // The label starts with the fallback text, and the translation component gets the same
    // fallback along with the key.
    Engine::Text* label = ViewLayout::AddLabel(ViewLayout::Centered(name, parent, size, offset), fallback, 34,
                                               Color(1, 1, 1, 0.8f), TextAnchor::MiddleLeft);
    label->fontStyle = Engine::FontStyle::Bold;
    TranslateText::Add(label->gameObject(), key, fallback);
    return label;
}

// A picture with a number below it.
GameObject* PictureWithNumber(GameObject* parent, const char* name, const Vector2& size, float pictureSize, int fontSize) {
    GameObject* root = ViewLayout::Centered(name, parent, size);
    auto* display = root->AddComponent<Common::GameUI::ImageWithTextDisplay>();
    // The picture sits two units below the top edge. In a cell 96 high with a picture of 60, its
    // centre is at 48 - 30 - 2 = 16, so it spans 46 down to -14.
    auto* picture = ViewLayout::AddImage(
        ViewLayout::Centered("Picture", root, {pictureSize, pictureSize}, {0, size.y / 2 - pictureSize / 2 - 2}),
        Color::white());
    picture->preserveAspect = true;
    picture->raycastTarget = false;
    display->image = picture;
    // The number gets the height the picture leaves. In the same cell that is 96 - 60 = 36,
    // centred at -30, so it spans -12 down to the cell's bottom edge at -48 and overlaps the
    // picture's box by two units.
    Engine::Text* number = ViewLayout::AddLabel(ViewLayout::Centered("Number", root, {size.x, size.y - pictureSize}, {0, -pictureSize / 2}),
                                                "0", fontSize, Color::white(), TextAnchor::MiddleCenter);
    number->fontStyle = Engine::FontStyle::Bold;
    // Best fit shrinks a long number to its box, and the maximum keeps a short one from growing
    // past fontSize.
    number->resizeTextForBestFit = true;
    number->resizeTextMaxSize = fontSize;
    display->text = number;
    return root;
}

GameObject* Sign(GameObject* parent, const char* name, const char* sign) {
    GameObject* root = ViewLayout::Centered(name, parent, {30, 80});
    ViewLayout::AddLabel(root, sign, 40, Color(1, 1, 1, 0.85f), TextAnchor::MiddleCenter)->fontStyle =
        Engine::FontStyle::Bold;
    return root;
}

} // namespace

GameObject* BuildCollectionSubstateView(GameObject* parent) {
    GameObject* root = ViewLayout::Stretched("CollectionSubstateView", parent);
    auto* connector = root->AddComponent<CollectionSubstateConnector>();

    // The collection on the left, the recipes on the right.
    GameObject* gems = ViewLayout::Centered("Gems", root, {400, 640}, {-400, 0});
    ViewLayout::AddImage(gems, Panel)->raycastTarget = false;
    Title(gems, "Title", "collection.title", "Your gems", {360, 50}, {0, 285});
    connector->collectionRowsParent = ViewLayout::Centered("Rows", gems, {CellSize.x * 3, CellSize.y * 5}, {0, -20});

    // This panel spans -180 to 540 and the gems panel -600 to -200, which leaves a gap of 20
    // between them.
    GameObject* recipes = ViewLayout::Centered("Recipes", root, {720, 640}, {180, 0});
    ViewLayout::AddImage(recipes, Panel)->raycastTarget = false;
    Title(recipes, "Title", "collection.recipes", "Recipes", {300, 50}, {-190, 285});
    // Unlike the titles, this label gets no translation component: its text changes with the time
    // left, so the tab has to write it.
    Engine::Text* timer = ViewLayout::AddLabel(ViewLayout::Centered("RecipesTimer", recipes, {360, 50}, {160, 285}), "",
                                               26, Color(1, 0.85f, 0.35f, 1), TextAnchor::MiddleRight);
    connector->recipesTimer = timer;
    // Five rows of 104 make 520, so the list spans 240 down to -280: below the title, which ends
    // at 260, and inside the panel, which ends at -320.
    connector->recipesParent = ViewLayout::Centered("List", recipes, {RecipeSize.x, RecipeSize.y * 5}, {0, -20});
    return root;
}

GameObject* BuildCollectionRowView(GameObject* parent) {
    return ViewLayout::Centered("Row", parent, {CellSize.x * 3, CellSize.y});
}

GameObject* BuildCollectionCellView(GameObject* parent) {
    return PictureWithNumber(parent, "Cell", CellSize, 60, 28);
}

GameObject* BuildCollectionIngredientView(GameObject* parent) {
    return PictureWithNumber(parent, "Ingredient", {76, 90}, 56, 24);
}

GameObject* BuildCollectionPlusView(GameObject* parent) {
    return Sign(parent, "Plus", "+");
}

GameObject* BuildCollectionEqualsView(GameObject* parent) {
    return Sign(parent, "Equals", "=");
}

GameObject* BuildCollectionRecipeView(GameObject* parent) {
    GameObject* root = ViewLayout::Centered("Recipe", parent, RecipeSize);
    GameObject* back = ViewLayout::Anchored("Back", root, {0, 0}, {1, 1}, {6, 4}, {-6, -4});
    ViewLayout::AddImage(back, Color(0.16f, 0.20f, 0.34f, 1))->raycastTarget = false;
    auto* row = root->AddComponent<CollectionRecipeRepresentation>();
    // The ingredients span -326 to 154 and the claim button 166 to 326, so widening either one
    // uses up the gap of 12 between them.
    row->ingredientsParent = ViewLayout::Centered("Ingredients", root, {480, 90}, {-86, 0});
    // The row component needs these three templates to lay out a recipe, so they are loaded here
    // with the row and not by the tab.
    row->IngredientTemplate = Engine::Resources::Load<Engine::Prefab>(CollectionIngredientTemplatePath);
    row->plusTemplate = Engine::Resources::Load<Engine::Prefab>(CollectionPlusTemplatePath);
    row->equalsTemplate = Engine::Resources::Load<Engine::Prefab>(CollectionEqualsTemplatePath);

    GameObject* claim = ViewLayout::Centered("ClaimButton", root, {160, 70}, {246, 0});
    auto* button = claim->AddComponent<Engine::Button>();
    button->targetGraphic = ViewLayout::AddImage(claim, Color::white());
    Engine::Text* label = ViewLayout::AddLabel(ViewLayout::Stretched("Label", claim), "Claim", 30, Color::white(),
                                               TextAnchor::MiddleCenter);
    label->fontStyle = Engine::FontStyle::Bold;
    TranslateText::Add(label->gameObject(), "collection.claim", "Claim", TranslateText::TransformationMode::TO_UPPER);
    row->button = button;
    // The controller is given the same named colour as activeButtonColor, so the button begins
    // with its active look until the row picks another.
    row->buttonColorControler = GameUI::ColorController::Add(claim, "collection.claim.active");
    row->activeButtonColor = std::make_shared<GameUI::ColorRepeater>("collection.claim.active");
    row->disabledButtonColor = std::make_shared<GameUI::ColorRepeater>("collection.claim.disabled");
    row->reqNotMetColor = std::make_shared<GameUI::ColorRepeater>("collection.missing");
    return root;
}

} // namespace MainMenu
