#pragma once

#include "economy/collection/CollectionRecipesManager.h"
#include "utilities/json/Json.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class ContentTypes;
namespace Rewards {
class RewardType;
}

// The collection's recipe pools, read from the content file "Content/CollectionRecipes": a list of
// pools, each holding its recipes, each with a name (its identity in the store), the gem pairs it
// asks for (crystal type, gem type, count), its reward (a reward kind named as the settings name
// them, and an amount) and its chance within the pool. A recipe that does not fit (a type or kind
// the game does not know, a count below 1, a chance that is negative or no number, a name given
// before) is refused with an error naming it.
class CollectionRecipeCatalogue {
public:
    static constexpr const char* Path = "Content/CollectionRecipes";

    // The reward kind of a name; none for a name the game does not know.
    using RewardKinds = std::function<std::shared_ptr<Rewards::RewardType>(const std::string& name)>;

    std::vector<CollectionRecipesManager::CollectionRecipesPool> pools;

    static CollectionRecipeCatalogue Load(const ContentTypes& types, const RewardKinds& kinds);
    static CollectionRecipeCatalogue Read(const Common::Utils::Json& file, const ContentTypes& types,
                                          const RewardKinds& kinds);
};
