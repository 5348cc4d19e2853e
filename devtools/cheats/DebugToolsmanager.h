#pragma once

#include "core/events/values/ReferenceValue.h"
#include "core/managers/Manager.h"

#include <memory>
#include <string>

namespace ItemVInventory {
class Backpack;
}

// The developer grants: a large stock of everything (currencies, shards, collection gems, new
// collection recipes), given each time developer mode turns on (in
// a developer build; a player's build never turns it on). Registered with developer mode when the
// managers start.
class DebugToolsmanager : public Common::Managers::Manager {
public:
    static constexpr int32_t GrantedHardCurrency = 100000000;
    static constexpr int32_t GrantedSoftCurrency = 1000;
    static constexpr int GrantedShards = 1000;
    // The shard of the first weapon, the one every player starts with.
    static constexpr const char* GrantedShardId = "sword_shard";
    static constexpr int GrantedGemsPerPair = 50;

    std::shared_ptr<ReferenceValue> BackpackReference;
    ItemVInventory::Backpack* Backpack() const;

    void Init() override;

    void AddGems();
    void AddSC();
    void AddShards();
    void RefreshRecipes();
    void AddCollectionGems();
};
