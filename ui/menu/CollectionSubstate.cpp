/*
 * Shows how many of each crystal and gem pair the player has collected, together with the active
 * recipes and the time until they change. StartState registers for two events and builds both
 * parts; afterwards each event empties and rebuilds only its own part, and UpdateState rewrites
 * just the countdown text. The exclamation mark is a flag held by the recipes manager, which this
 * tab reads for its button and clears when it is opened or comes back on top. Managers are looked
 * up on first use and then kept.
 */
#include "ui/menu/CollectionSubstate.h"

#include "core/connection/TimeUtils.h"
#include "core/events/UniversalEventsMagistral.h"
#include "core/events/payloads/EconomyEvents.h"
#include "economy/collection/CollectionManager.h"
#include "economy/collection/CollectionRecipeRepresentation.h"
#include "economy/collection/CollectionRecipesManager.h"
#include "engine/object/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "gameplay/content/CrystalType.h"
#include "gameplay/content/GemType.h"
#include "gameplay/crystals/gems/GemSpritesManager.h"
#include "services/translations/TranslationsManager.h"
#include "ui/widgets/ImageWithTextDisplay.h"

#include <stdexcept>

namespace MainMenu {

namespace {

using Bus = UEM::UniversalEventsMagistral;
using Common::Managers::Manager;

UEM::EventCallback CollectionCallback(CollectionSubstate* tab) {
    return UEM::EventCallback::Bind(tab, &CollectionSubstate::OnCollectionChanged);
}
UEM::EventCallback RecipesCallback(CollectionSubstate* tab) {
    return UEM::EventCallback::Bind(tab, &CollectionSubstate::OnRecipesChanged);
}

void DestroyChildren(Engine::GameObject* parent) {
    // Runs from the last child to the first, so removing one does not shift those still to come. A
    // null parent starts the loop at -1, and nothing happens.
    for (int i = parent ? parent->childCount() - 1 : -1; i >= 0; --i) {
        Engine::Destroy(parent->GetChild(i));
    }
}

// Places `object` as the index-th of equal parts along one axis of its parent, from its left or top.
void PlaceInLine(Engine::GameObject* object, size_t index, bool horizontal) {
    Engine::RectTransform* rect = Engine::GetRectTransform(object);
    const Engine::RectTransform* parent = object->parent() ? Engine::GetRectTransform(object->parent()) : nullptr;
    if (!rect || !parent) {
        return;
    }
    // The step is the object's own size, so the parts fill the parent only if the template's size
    // fits. The result is measured from the parent's middle to the object's centre: a cell 100
    // wide at index 1 in a row 500 wide gets -250 + 150 = -100.
    const float step = horizontal ? rect->rect().width : rect->rect().height;
    const float start = horizontal ? -parent->rect().width / 2 : parent->rect().height / 2;
    const float at = static_cast<float>(index) * step + step / 2;
    // Vertical positions are subtracted because y grows upwards: index 0 with height 100 in a
    // parent 400 high lands at 200 - 50 = 150.
    rect->SetAnchoredPosition(horizontal ? Engine::Vector2{start + at, 0} : Engine::Vector2{0, start - at});
}

// A template that is already set wins, so a restart reuses the one loaded before.
std::shared_ptr<Engine::Prefab> LoadedOr(std::shared_ptr<Engine::Prefab> given, const char* path) {
    return given ? given : Engine::Resources::Load<Engine::Prefab>(path);
}

} // namespace

CollectionManager* CollectionSubstate::Collection() {
    // Only a manager that was found is kept; while there is none, each call looks again.
    if (!_CollectionManager) {
        _CollectionManager = Manager::Get<CollectionManager>();
    }
    return _CollectionManager;
}

// Const because ShowExclamationMark needs it, though the first successful call still stores the
// pointer.
CollectionRecipesManager* CollectionSubstate::Recipes() const {
    if (!_CollectionRecipesManager) {
        _CollectionRecipesManager = Manager::Get<CollectionRecipesManager>();
    }
    return _CollectionRecipesManager;
}

UI::GemSpritesManager* CollectionSubstate::Sprites() {
    if (!_GemSpritesManager) {
        _GemSpritesManager = Manager::Get<UI::GemSpritesManager>();
    }
    return _GemSpritesManager;
}

void CollectionSubstate::StartState(std::shared_ptr<Common::Managers::States::StartParameter> startParameter) {
    MainMenuSubstate::StartState(std::move(startParameter));
    Bus::Instance().RegisterForEvent<Events::CollectorTaskDoneEvent>(CollectionCallback(this), Bus::EventLifeTime::All,
                                                                     Bus::ListenerLifeTime::Game);
    Bus::Instance().RegisterForEvent<Events::RecipesChangedEvent>(RecipesCallback(this), Bus::EventLifeTime::All,
                                                                  Bus::ListenerLifeTime::Game);
    // The templates must be in place before the two builders run, as each builder returns without
    // building when one it needs is missing.
    collectionItemRowTemplate = LoadedOr(collectionItemRowTemplate, CollectionRowTemplatePath);
    collectionItemTemplate = LoadedOr(collectionItemTemplate, CollectionCellTemplatePath);
    collectionRecipeTemplate = LoadedOr(collectionRecipeTemplate, CollectionRecipeTemplatePath);
    BuildGrid();
    BuildRecipes();
    ClearMark();
    // Above the 0.5 limit, so the first UpdateState writes the countdown at once instead of
    // leaving the label as built for half a second.
    timer = 1;
}

void CollectionSubstate::UpdateState() {
    MainMenuSubstate::UpdateState();
    if (timer > 0.5f) {
        timer = 0;
        ShowTimeLeft();
    } else {
        timer += Engine::Time::deltaTime();
    }
}

void CollectionSubstate::UnfreezeState() {
    MainMenuSubstate::UnfreezeState();
    // Coming back to the tab counts as having seen the recipes, just as opening it does.
    ClearMark();
}

void CollectionSubstate::FinishState() {
    MainMenuSubstate::FinishState();
    if (Bus::Exist()) {
        Bus::Instance().UnregisterForEvent<Events::CollectorTaskDoneEvent>(CollectionCallback(this));
        Bus::Instance().UnregisterForEvent<Events::RecipesChangedEvent>(RecipesCallback(this));
    }
}

// Only reads the flag, so asking does not clear it. Without a recipes manager there is no mark.
bool CollectionSubstate::ShowExclamationMark() const {
    const CollectionRecipesManager* recipes = Recipes();
    return recipes && recipes->showExclamanationMark;
}

void CollectionSubstate::ClearMark() {
    if (CollectionRecipesManager* recipes = Recipes()) {
        recipes->showExclamanationMark = false;
    }
}

void CollectionSubstate::OnCollectionChanged(const UEM::EventContext&) {
    if (CollectionSubstateConnector* view = connector()) {
        // BuildGrid only adds rows, so the old ones have to go first or the table would appear
        // twice. The counts are read again from the manager during the rebuild.
        DestroyChildren(view->collectionRowsParent.Get());
    }
    BuildGrid();
}

void CollectionSubstate::OnRecipesChanged(const UEM::EventContext&) {
    if (CollectionSubstateConnector* view = connector()) {
        // The same rule holds for the recipes: empty the parent, then build. The grid is left
        // alone.
        DestroyChildren(view->recipesParent.Get());
    }
    BuildRecipes();
}

void CollectionSubstate::BuildGrid() {
    CollectionSubstateConnector* view = connector();
    Engine::GameObject* parent = view ? view->collectionRowsParent.Get() : nullptr;
    if (!parent || !collectionItemRowTemplate || !collectionItemTemplate) {
        return;
    }
    for (size_t r = 0; r < rows.size(); ++r) {
        Engine::GameObject* row = Engine::Instantiate(*collectionItemRowTemplate, parent);
        PlaceInLine(row, r, false);
        for (size_t c = 0; c < columns.size(); ++c) {
            Engine::GameObject* cell = Engine::Instantiate(*collectionItemTemplate, row);
            PlaceInLine(cell, c, true);
            // Either axis may hold the crystals and the other the gems. Each kind is tried on the
            // row first and then on the column: with gems as rows, the crystal cast fails on the
            // row and succeeds on the column, so rows and columns can be swapped without a change
            // here.
            auto crystal = std::dynamic_pointer_cast<Crystals::CrystalType>(rows[r]);
            if (!crystal) {
                crystal = std::dynamic_pointer_cast<Crystals::CrystalType>(columns[c]);
            }
            auto gem = std::dynamic_pointer_cast<Crystals::GemType>(rows[r]);
            if (!gem) {
                gem = std::dynamic_pointer_cast<Crystals::GemType>(columns[c]);
            }
            std::shared_ptr<Engine::Sprite> sprite;
            if (UI::GemSpritesManager* sprites = Sprites()) {
                // The sprite stays null when there is no sprite manager or no picture for the
                // pair. Other exceptions are not caught and leave BuildGrid.
                try {
                    sprite = sprites->GetSprite(gem, crystal);
                } catch (const std::out_of_range&) {
                    // A pair without a picture shows its count alone.
                }
            }
            const CollectionManager* collection = Collection();
            if (auto* display = cell->GetComponent<Common::GameUI::ImageWithTextDisplay>()) {
                // Without a collection manager the cell shows 0.
                display->SetUp(sprite, std::to_string(collection ? collection->Count(crystal, gem) : 0));
            }
        }
    }
}

void CollectionSubstate::BuildRecipes() {
    CollectionSubstateConnector* view = connector();
    Engine::GameObject* parent = view ? view->recipesParent.Get() : nullptr;
    const CollectionRecipesManager* recipes = Recipes();
    if (!parent || !recipes || !collectionRecipeTemplate) {
        return;
    }
    size_t index = 0;
    for (const auto& recipe : recipes->ActiveRecipes()) {
        Engine::GameObject* row = Engine::Instantiate(*collectionRecipeTemplate, parent);
        // The index moves on for every recipe, also when the row has no representation component,
        // so the rows follow the order of ActiveRecipes with no overlap.
        PlaceInLine(row, index++, false);
        if (auto* representation = row->GetComponent<CollectionRecipeRepresentation>()) {
            representation->SetUp(recipe);
        }
    }
}

void CollectionSubstate::ShowTimeLeft() {
    CollectionSubstateConnector* view = connector();
    Engine::Text* label = view ? view->recipesTimer.Get() : nullptr;
    const CollectionRecipesManager* recipes = Recipes();
    if (!label || !recipes) {
        return;
    }
    // The text is translated again at every refresh, so the placeholder is there each time and a
    // changed language shows up with the next one.
    std::string text = Common::Managers::TranslationsManager::Translate(timerKey, timerFallback);
    const auto at = text.find("{0}");
    if (at != std::string::npos) {
        // The 3 is the length of "{0}". In "New recipes in {0}" it is found at 15, and those three
        // characters give way to the time. Only the first placeholder is filled, and a text
        // without one is shown as it is.
        text.replace(at, 3, TimeUtils::GetTimeString(recipes->GetTimeToRecipesRefresh()));
    }
    label->text = text;
}

} // namespace MainMenu
