/*
 * Crosses the registry's crystal types with its gem types, and adds gems of one such pair to the
 * collection. Callers walk the list from the first function and pass its pairs to the second.
 */
#include "devtools/cheats/GemPairs.h"

#include "core/events/registry/DataAssetsManager.h"
#include "core/managers/Manager.h"
#include "economy/collection/CollectionManager.h"
#include "gameplay/content/CrystalType.h"
#include "gameplay/content/GemType.h"

namespace MainMenu::Cheat {

std::vector<GemPair> AllGemPairs() {
    std::vector<GemPair> pairs;
    const auto* registry = Common::Managers::Manager::Get<DataAssetsManager>();
    if (!registry) {
        return pairs;
    }
    const auto crystals = registry->GetAssetsFromCategory<Crystals::CrystalType>("CrystalTypes");
    const auto gems = registry->GetAssetsFromCategory<Crystals::GemType>("GemTypes");
    if (!crystals || !gems) {
        return pairs;
    }
    for (const auto& crystal : *crystals) {
        for (const auto& gem : *gems) {
            // Null assets are dropped here, so callers may use both halves of a pair without a
            // check, as the gem button labels do.
            if (crystal && gem) {
                pairs.emplace_back(crystal, gem);
            }
        }
    }
    return pairs;
}

void AddToCollection(const GemPair& pair, int count) {
    auto* collection = Common::Managers::Manager::Get<CollectionManager>();
    if (!collection) {
        return;
    }
    for (int i = 0; i < count; ++i) {
        collection->GetCollection().Add(pair.first, pair.second);
    }
    // One save after the loop, so 50 gems cost a single save. A count of zero adds nothing but
    // still saves.
    collection->Save();
}

} // namespace MainMenu::Cheat
