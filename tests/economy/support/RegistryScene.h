#pragma once

#include "core/events/registry/DataAssetsManager.h"
#include "core/managers/ManagersContainer.h"
#include "economy/rewards/RewardType.h"
#include "engine/object/GameObject.h"
#include "tests/core/support/BuildScene.h"

#include <string>
#include <utility>
#include <vector>

namespace EconomyTesting {

// A reward kind that grants nothing, for tables that only name kinds.
class NamedRewardType : public Rewards::RewardType {
public:
    explicit NamedRewardType(std::string name) : Rewards::RewardType(std::move(name)) {}
    std::shared_ptr<Engine::Sprite> GetSprite() const override { return nullptr; }
};

// Loads a main scene whose managers container holds a data-asset registry with these items.
inline void LoadRegistry(std::vector<DataAssetsManager::SOItem> items) {
    CoreTesting::BuildScene([&] {
        Engine::GameObject* container = Engine::GameObject::Create("Managers");
        container->AddComponent<Common::Managers::ManagersContainer>();
        Engine::GameObject::Create("DataAssetsManager", container)
            ->AddComponent<DataAssetsManager>()
            ->AssetCategories = {{"Economy", std::move(items)}};
    });
}

} // namespace EconomyTesting
