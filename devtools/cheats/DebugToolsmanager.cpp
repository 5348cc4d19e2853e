/*
 * Registers five grants with developer mode, which from then on runs them in the order added at
 * each activation, so repeated activations add up. Each grant looks up its target when it runs,
 * not at registration. One whose target is absent gives nothing, and the shard grant alone logs an
 * error then.
 */
#include "devtools/cheats/DebugToolsmanager.h"

#include "devtools/cheats/GemPairs.h"
#include "devtools/developermode/DeveloperModeBehaviour.h"
#include "economy/collection/CollectionRecipesManager.h"
#include "economy/currencies/HardCurrencyManager.h"
#include "economy/currencies/TalloSoftCurrencyManager.h"
#include "economy/items/Backpack.h"
#include "engine/log/Log.h"

using Common::Behaviours::DeveloperModeBehaviour;
using Common::Managers::Manager;

ItemVInventory::Backpack* DebugToolsmanager::Backpack() const {
    return BackpackReference ? BackpackReference->As<ItemVInventory::Backpack>() : nullptr;
}

void DebugToolsmanager::Init() {
    DeveloperModeBehaviour* developerMode = DeveloperModeBehaviour::get();
    if (!developerMode) {
        return;
    }
    using Grant = DeveloperModeBehaviour::OnDeveloperModeActivated;
    // Adding a callback while the mode is already on runs the whole list so far. In that case
    // AddGems, added first, would run five times during Init and AddCollectionGems, added last,
    // once.
    developerMode->AddOnActivatedCallback(Grant::Bind(this, &DebugToolsmanager::AddGems));
    developerMode->AddOnActivatedCallback(Grant::Bind(this, &DebugToolsmanager::AddSC));
    developerMode->AddOnActivatedCallback(Grant::Bind(this, &DebugToolsmanager::AddShards));
    developerMode->AddOnActivatedCallback(Grant::Bind(this, &DebugToolsmanager::RefreshRecipes));
    developerMode->AddOnActivatedCallback(Grant::Bind(this, &DebugToolsmanager::AddCollectionGems));
}

void DebugToolsmanager::AddGems() {
    if (auto* hard = Manager::Get<Gameplay::HardCurrencyManager>()) {
        hard->OnCurrencyAmountChange(GrantedHardCurrency);
    }
}

void DebugToolsmanager::AddSC() {
    if (auto* soft = Manager::Get<Gameplay::TalloSoftCurrencyManager>()) {
        soft->OnCurrencyAmountChange(GrantedSoftCurrency);
    }
}

void DebugToolsmanager::AddShards() {
    ItemVInventory::Backpack* backpack = Backpack();
    if (!backpack) {
        Engine::Log::Error("DebugToolsmanager: no backpack to add shards to");
        return;
    }
    // One call per shard, 1000 in all; the loop goes on whatever a single call comes to.
    for (int i = 0; i < GrantedShards; ++i) {
        backpack->TryPlace(GrantedShardId, 0);
    }
}

void DebugToolsmanager::RefreshRecipes() {
    if (auto* recipes = Manager::Get<CollectionRecipesManager>()) {
        recipes->ForceRefreshRecipes();
    }
}

void DebugToolsmanager::AddCollectionGems() {
    // With 3 crystal types and 4 gem types this makes 12 pairs, so 600 gems and 12 saves, since
    // AddToCollection saves once per pair.
    for (const MainMenu::Cheat::GemPair& pair : MainMenu::Cheat::AllGemPairs()) {
        MainMenu::Cheat::AddToCollection(pair, GrantedGemsPerPair);
    }
}
