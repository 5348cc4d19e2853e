#pragma once

#include "core/events/EventContext.h"
#include "core/states/UIConnector.h"
#include "engine/object/EngineObject.h"
#include "ui/menu/MainMenuSubstate.h"

#include <memory>
#include <vector>

class CollectionManager;
class CollectionRecipesManager;
namespace Engine {
class Text;
}
namespace UI {
class GemSpritesManager;
}

namespace MainMenu {

class CollectionSubstateConnector : public Common::Managers::States::UI::UIConnector {
public:
    Engine::Ref<Engine::GameObject> collectionRowsParent;
    Engine::Ref<Engine::GameObject> recipesParent;
    // Its translation holds "{0}", where the time left goes.
    Engine::Ref<Engine::Text> recipesTimer;
};

// The collection tab: the gem collection as a grid (one row per row asset, one cell per column
// asset, rows of crystal types and columns of gem types or the other way round), each cell the
// pair's picture with the number collected, and the active recipes with the time left until they
// are drawn again, counted down twice a second. Its mark is the recipes service's: set by every
// refresh, cleared when the tab is shown.
class CollectionSubstate : public MainMenuSubstate<CollectionSubstateConnector> {
public:
    static constexpr const char* viewTemplate = "Connectors/CollectionSubstateConnector";
    static constexpr const char* timerKey = "collection.recipes.timer";
    static constexpr const char* timerFallback = "New recipes in {0}";

    // Scene data: the grid's axes (CrystalType or GemType assets) and the templates of a grid row,
    // a cell (an ImageWithTextDisplay) and a recipe row (a CollectionRecipeRepresentation); the
    // templates load from their paths when empty.
    std::vector<std::shared_ptr<Engine::Asset>> rows;
    std::vector<std::shared_ptr<Engine::Asset>> columns;
    std::shared_ptr<Engine::Prefab> collectionItemRowTemplate;
    std::shared_ptr<Engine::Prefab> collectionItemTemplate;
    std::shared_ptr<Engine::Prefab> collectionRecipeTemplate;
    // Seconds since the countdown last changed; the first frame shows it at once.
    float timer = 1;

    CollectionSubstate() { uiTemplateResource = viewTemplate; }

    void StartState(std::shared_ptr<Common::Managers::States::StartParameter> startParameter) override;
    void UpdateState() override;
    void UnfreezeState() override;
    void FinishState() override;
    bool ShowExclamationMark() const override;

    // A recipe was claimed: the grid again.
    void OnCollectionChanged(const UEM::EventContext& context);
    // The recipes refreshed or one was claimed: the recipes again.
    void OnRecipesChanged(const UEM::EventContext& context);

private:
    void BuildGrid();
    void BuildRecipes();
    void ShowTimeLeft();
    void ClearMark();
    CollectionManager* Collection();
    CollectionRecipesManager* Recipes() const;
    UI::GemSpritesManager* Sprites();

    CollectionManager* _CollectionManager = nullptr;
    mutable CollectionRecipesManager* _CollectionRecipesManager = nullptr;
    UI::GemSpritesManager* _GemSpritesManager = nullptr;
};

// The tab's view templates (the tab, a grid row, a cell, a recipe row and its parts) and its
// button's picture.
inline constexpr const char* CollectionRowTemplatePath = "Collection/Row";
inline constexpr const char* CollectionCellTemplatePath = "Collection/Cell";
inline constexpr const char* CollectionRecipeTemplatePath = "Collection/Recipe";
inline constexpr const char* CollectionIngredientTemplatePath = "Collection/Ingredient";
inline constexpr const char* CollectionPlusTemplatePath = "Collection/Plus";
inline constexpr const char* CollectionEqualsTemplatePath = "Collection/Equals";
inline constexpr const char* CollectionTabIconPath = "UI/Icons/Collection";
Engine::GameObject* BuildCollectionSubstateView(Engine::GameObject* parent);
Engine::GameObject* BuildCollectionRowView(Engine::GameObject* parent);
Engine::GameObject* BuildCollectionCellView(Engine::GameObject* parent);
Engine::GameObject* BuildCollectionRecipeView(Engine::GameObject* parent);
Engine::GameObject* BuildCollectionIngredientView(Engine::GameObject* parent);
Engine::GameObject* BuildCollectionPlusView(Engine::GameObject* parent);
Engine::GameObject* BuildCollectionEqualsView(Engine::GameObject* parent);

} // namespace MainMenu
