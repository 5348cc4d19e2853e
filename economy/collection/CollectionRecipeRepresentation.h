#pragma once

#include "economy/collection/CollectionRecipesManager.h"
#include "engine/object/Component.h"
#include "engine/object/EngineObject.h"

#include <memory>

namespace Engine {
class Button;
class GameObject;
class Prefab;
} // namespace Engine
namespace GameUI {
class ColorController;
class ColorRepeater;
} // namespace GameUI

// The collection tab's row of one active recipe: an icon per required gem pair with its count
// (tinted while the collection lacks it), "+" between them and "=" before the reward's icon with
// its amount, and the claim button, active exactly when every requirement is met.
class CollectionRecipeRepresentation : public Engine::Component {
public:
    // Scene data.
    Engine::Ref<Engine::GameObject> ingredientsParent;
    Engine::Ref<Engine::Button> button;
    std::shared_ptr<Engine::Prefab> plusTemplate;
    std::shared_ptr<Engine::Prefab> equalsTemplate;
    // One icon with a number (an ImageWithTextDisplay at its root).
    std::shared_ptr<Engine::Prefab> IngredientTemplate;
    Engine::Ref<GameUI::ColorController> buttonColorControler;
    std::shared_ptr<GameUI::ColorRepeater> activeButtonColor;
    std::shared_ptr<GameUI::ColorRepeater> disabledButtonColor;
    std::shared_ptr<GameUI::ColorRepeater> reqNotMetColor;
    // Space between the row's parts, in canvas units.
    float spacing = 8;

    // Builds the row of the recipe.
    void SetUp(const std::shared_ptr<CollectionRecipesManager::CollectionRecipe>& recipe);
    Engine::Button* Button() const;

private:
    // The part made from the template, placed after the ones before it.
    Engine::GameObject* Place(const Engine::Prefab& partTemplate);

    float placedWidth = 0;
};
