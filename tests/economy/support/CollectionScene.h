/*
 * Extends the economy scene with gem collecting and the recipes that pay out for it. Build passes
 * a callback to the economy scene, which runs once the registry and the currency and chest
 * services are in place; the callback registers the gem and crystal types, adds the two managers
 * and reads the recipe pools. Tests then raise collected gems on the bus through Collect and read
 * the totals through Count. The same type objects serve the registry, the recipes and the helpers,
 * so a pair looked up by name is the very pair that is counted.
 */
#pragma once

#include "core/events/UniversalEventsMagistral.h"
#include "core/events/payloads/MatchEvents.h"
#include "core/events/registry/DataAssetsManager.h"
#include "core/events/values/EventPropagator.h"
#include "economy/collection/CollectionManager.h"
#include "economy/collection/CollectionRecipeCatalogue.h"
#include "economy/collection/CollectionRecipesManager.h"
#include "economy/rewards/RewardType.h"
#include "gameplay/content/ContentTypes.h"
#include "gameplay/content/CrystalType.h"
#include "gameplay/content/Gem.h"
#include "gameplay/content/GemType.h"
#include "tests/economy/support/EconomyScene.h"

#include <memory>
#include <string>

namespace EconomyTesting {

// The economy scene with the gem collection and its recipes: the crystal types Red and Green and
// the gem types Chip and Cut in the registry, the collection counting at `gameEnd`, and the recipe
// pools of `pools` (the content file's form), whose rewards name the economy scene's kinds.
struct CollectionScene {
    EconomyScene economy;
    // Read together with the other members, so the type lookups work before Build.
    ContentTypes types = ContentTypes::Read(Common::Utils::Json::parse(R"([{"name": "Red"}, {"name": "Green"}])"),
                                            Common::Utils::Json::parse(R"([{"name": "Chip"}, {"name": "Cut"}])"));
    std::shared_ptr<EventPropagator> gameEnd = std::make_shared<EventPropagator>("GameEnded");
    // Both managers are null until Build has run; Count needs the first.
    CollectionManager* collection = nullptr;
    CollectionRecipesManager* recipes = nullptr;

    void Build(const Common::Utils::Json& pools = Common::Utils::Json::array()) {
        economy.Build(true, [&](Engine::GameObject* root) {
            // The economy scene adds the registry before it calls back, so it can be found here
            // with the reward kinds already in it.
            auto* registry = root->GetComponentInChildren<DataAssetsManager>();
            DataAssetsManager::SOCategory crystals{"CrystalTypes", {}};
            for (const auto& type : types.crystalTypes) {
                crystals.Items.push_back({type->GetName(), type});
            }
            DataAssetsManager::SOCategory gems{"GemTypes", {}};
            for (const auto& type : types.gemTypes) {
                gems.Items.push_back({type->GetName(), type});
            }
            // Added only once filled, since the registry takes its own copy of each category.
            registry->AssetCategories.push_back(crystals);
            registry->AssetCategories.push_back(gems);
            collection = CoreTesting::AddManager<CollectionManager>(root);
            collection->GameEnd = gameEnd;
            recipes = CoreTesting::AddManager<CollectionRecipesManager>(root);
            // Read after the registry is complete, because the rewards in the pools are resolved
            // by name through the lookup below.
            recipes->collectionRecipesPools =
                CollectionRecipeCatalogue::Read(pools, types, [registry](const std::string& name) {
                    for (const auto& category : registry->AssetCategories) {
                        for (const auto& item : category.Items) {
                            // The first asset with the name decides. If it is not a reward kind,
                            // the cast gives null and the search does not go on to later
                            // categories.
                            if (item.ItemName == name) {
                                return std::dynamic_pointer_cast<Rewards::RewardType>(item.SO);
                            }
                        }
                    }
                    // An unknown name gives an empty pointer and leaves it to the catalogue to
                    // deal with it.
                    return std::shared_ptr<Rewards::RewardType>();
                }).pools;
        });
    }

    std::shared_ptr<Crystals::CrystalType> Crystal(const std::string& name) const { return types.FindCrystalType(name); }
    std::shared_ptr<Crystals::GemType> GemOf(const std::string& name) const { return types.FindGemType(name); }
    int32_t Count(const std::string& crystal, const std::string& gem) const {
        return collection->Count(Crystal(crystal), GemOf(gem));
    }
    // `count` gems of the pair collected in the match, as the player's collector reports them.
    void Collect(const std::string& crystal, const std::string& gem, int count) const {
        // Raises one event with a gem of its own for each unit: a count of 3 gives three events,
        // and zero or less gives none.
        for (int i = 0; i < count; ++i) {
            auto picked = std::make_shared<Gem>();
            picked->CrystalType = Crystal(crystal);
            picked->GemType = GemOf(gem);
            UEM::UniversalEventsMagistral::Instance().RaiseEvent<Events::GemCollectedEvent>(
                std::make_shared<const Events::GemCollectedEvent>(picked), nullptr,
                UEM::UniversalEventsMagistral::EventLifeTime::Scene);
        }
    }
};

} // namespace EconomyTesting
