#pragma once

#include "core/events/EventContext.h"
#include "core/managers/Manager.h"
#include "economy/collection/CollectionManager.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Rewards {
class RewardData;
}

// The collection's recipes: gems of given pairs turned into a reward. Pools of recipes are data;
// every refresh draws one recipe of each pool by chance (a pool whose chances fall short of the
// draw gives none) and offers those until the next refresh, by default every 8 hours on the server
// clock, on a fixed grid from the first refresh. Claiming a recipe spends its gems and grants its
// reward together in one save, shows the reward on the claim screen and takes the recipe away
// until the next refresh. The next refresh time and the active recipes' names are stored under
// "collection.refresh.date" and "collection.recipes.active"; a stored value that cannot be read is
// kept aside with a warning and the recipes are drawn anew.
class CollectionRecipesManager : public Common::Managers::Manager {
public:
    static constexpr const char* activeRecipesKey = "collection.recipes.active";
    static constexpr const char* refreshDateKey = "collection.refresh.date";

    struct CollectionRecipe {
        // The recipe's identity in the store.
        std::string Name;
        // Gem pairs with the count each asks for (in Sum).
        std::vector<CollectionManager::CollectionItem> requirements;
        std::shared_ptr<Rewards::RewardData> reward;
        float chance = 0;
    };
    struct CollectionRecipesPool {
        std::vector<std::shared_ptr<CollectionRecipe>> collectionRecipes;
    };

    // Scene data.
    std::vector<CollectionRecipesPool> collectionRecipesPools;
    int32_t newRecipesEveryHour = 8;
    // The active recipes in draw order.
    CollectionRecipesPool activeRecipes;
    // Server-clock seconds since 1970 of the next refresh; 0 until the first.
    double refreshDate = 0;
    // Set by every refresh; the collection tab shows its mark while it is set and clears it.
    bool showExclamanationMark = false;

    const std::vector<std::shared_ptr<CollectionRecipe>>& ActiveRecipes() const { return activeRecipes.collectionRecipes; }
    // Seconds from the server clock's now to the next refresh.
    double GetTimeToRecipesRefresh() const;
    // The collection holds at least the item's Sum of its pair.
    bool CheckIfRequirementMet(const CollectionManager::CollectionItem& item) const;
    // Every requirement is met (true for a recipe without any).
    bool CheckIfRequirementsMet(const CollectionRecipe& recipe) const;
    // Answers whether the requirements are met; claims the recipe when they are, or when `force`
    // (then without spending gems). A recipe that is not active is refused with a warning.
    bool TryClaimReward(const std::shared_ptr<CollectionRecipe>& recipe, bool force);
    // Draws new recipes at once.
    void ForceRefreshRecipes();

    // Saves the recipes (on RecipesChangedEvent).
    void OnRecipesChanged(const UEM::EventContext& context);

protected:
    void Init() override;
    void OnDestroy() override;

private:
    void RefreshRecipes();
    void CheckForRecipesRefresh();
    void LoadRecipes();
    // Both keys written (committed with the frame, or with the next save); then saved at once.
    void WriteRecipes() const;
    void SaveRecipes() const;
    void ClaimReward(const std::shared_ptr<CollectionRecipe>& recipe, bool forFree);
    std::shared_ptr<CollectionRecipe> FindByName(const std::string& name) const;
    // Waits in real time for the next refresh time and refreshes when it is due, again and again.
    Engine::Routine WaitForRefresh();
    CollectionManager* Collection() const;

    Engine::RoutineHandle waitRoutine;
};
