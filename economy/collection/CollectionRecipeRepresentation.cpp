/*
 * Lays one recipe out as a row from left to right, ingredients first and the reward last, and
 * wires its claim button. SetUp starts the row at zero width and Place moves each new part past
 * the ones before it, so the order of the Place calls is the order on screen. The recipes manager
 * decides what is met, both for the tints and for the button, and a click goes back to that
 * manager, which checks the gems again before it grants.
 */
#include "economy/collection/CollectionRecipeRepresentation.h"

#include "core/managers/Manager.h"
#include "core/states/UIConnector.h"
#include "economy/rewards/RewardData.h"
#include "engine/object/GameObject.h"
#include "engine/resources/Asset.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/crystals/gems/GemSpritesManager.h"
#include "ui/colors/ColorController.h"
#include "ui/widgets/ImageWithTextDisplay.h"
#include "utilities/extensions/NumberFormat.h"

#include <stdexcept>

namespace {

using Common::Managers::Manager;

// Compares names, hashes and count, because SetUp uses it to recognise the last requirement by its
// values and not by its position.
bool SameInEveryField(const CollectionManager::CollectionItem& a, const CollectionManager::CollectionItem& b) {
    return a.CrystalType() == b.CrystalType() && a.GemType() == b.GemType() && a.CrystalTypeHash == b.CrystalTypeHash &&
           a.GemTypeHash == b.GemTypeHash && a.Sum == b.Sum;
}

std::shared_ptr<Engine::Sprite> GemSprite(const CollectionManager::CollectionItem& item) {
    const auto* sprites = Manager::Get<UI::GemSpritesManager>();
    if (!sprites) {
        return nullptr;
    }
    try {
        return sprites->GetSprite(item.GemType(), item.CrystalType());
    } catch (const std::out_of_range&) {
        return nullptr; // a pair without a picture shows its count alone
    }
}

} // namespace

Engine::Button* CollectionRecipeRepresentation::Button() const {
    return button.Get();
}

Engine::GameObject* CollectionRecipeRepresentation::Place(const Engine::Prefab& partTemplate) {
    Engine::GameObject* parent = ingredientsParent.Get();
    Engine::GameObject* part = Engine::Instantiate(partTemplate, parent);
    if (Engine::RectTransform* rect = Engine::GetRectTransform(part)) {
        const Engine::RectTransform* row = Engine::GetRectTransform(parent);
        // Counted from the middle of the row, so the left edge is minus half its width. In a row
        // 400 wide with parts 100 wide and spacing 8, the first part goes to -200 + 0 + 50 = -150
        // and the second to -200 + 108 + 50 = -42.
        const float left = row ? -row->rect().width / 2 : 0;
        const float width = rect->rect().width;
        rect->SetAnchoredPosition({left + placedWidth + width / 2, rect->anchoredPosition().y});
        placedWidth += width + spacing;
    }
    return part;
}

void CollectionRecipeRepresentation::SetUp(const std::shared_ptr<CollectionRecipesManager::CollectionRecipe>& recipe) {
    auto* recipes = Manager::Get<CollectionRecipesManager>();
    if (!recipe || !ingredientsParent || !IngredientTemplate) {
        return;
    }
    placedWidth = 0;
    const auto& requirements = recipe->requirements;
    for (const auto& requirement : requirements) {
        Engine::GameObject* icon = Place(*IngredientTemplate);
        if (auto* display = icon->GetComponent<Common::GameUI::ImageWithTextDisplay>()) {
            display->SetUp(GemSprite(requirement), std::to_string(requirement.Sum));
            // Without a recipes manager a requirement counts as unmet, which agrees with the
            // disabled button below.
            if (!recipes || !recipes->CheckIfRequirementMet(requirement)) {
                display->SetUpImageColor(reqNotMetColor);
                display->SetUpTextColor(reqNotMetColor);
            }
        }
        const bool last = SameInEveryField(requirement, requirements.back());
        if (const auto& separator = last ? equalsTemplate : plusTemplate) {
            Place(*separator);
        }
    }
    Engine::GameObject* prize = Place(*IngredientTemplate);
    if (auto* display = prize->GetComponent<Common::GameUI::ImageWithTextDisplay>()) {
        display->SetUp(recipe->reward ? recipe->reward->GetSprite() : nullptr,
                       recipe->reward ? Common::Utils::InvariantText(recipe->reward->Amount()) : "");
    }

    Engine::Button* claim = button.Get();
    const bool met = recipes && recipes->CheckIfRequirementsMet(*recipe);
    if (GameUI::ColorController* color = buttonColorControler.Get()) {
        color->repeater = met ? activeButtonColor : disabledButtonColor;
        color->UpdateColor();
    }
    if (claim) {
        claim->SetInteractable(met);
        if (met) {
            // The handler holds its own share of the recipe and looks the manager up at the click,
            // so the recipe stays alive even if it is drawn away meanwhile. Passing false makes
            // the claim depend on the gems held at that moment, not on the state shown here.
            Common::Managers::States::UI::UIConnector::ResetListenersAndSetNew(*claim, [recipe] {
                if (auto* manager = Manager::Get<CollectionRecipesManager>()) {
                    manager->TryClaimReward(recipe, false);
                }
            });
        }
    }
}
