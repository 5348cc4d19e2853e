#pragma once

#include "engine/resources/Asset.h"

#include <memory>
#include <string>
#include <vector>

namespace Rewards {
class RewardData;
}

namespace Chests {

// A chest data asset: its registry name names it in the settings ("chest.loot." + name ...) and
// in analytics, and its loot is rolled from the settings' loot slots.
class Chest : public Engine::Asset {
public:
    using Engine::Asset::Asset;

    // Scene data: the 3-D view template shown while the chest bursts open on the claim screen (it
    // carries a ChestTemplate), and the one shown in chest slots, shop tiles and reward lists.
    std::shared_ptr<Engine::Prefab> chestTemplate;
    std::shared_ptr<Engine::Prefab> chestTemplateUi;
    // Scene data: the chest's picture in reward lists.
    std::shared_ptr<Engine::Sprite> sprite;

    const std::shared_ptr<Engine::Prefab>& ChestTemplate() const { return chestTemplate; }
    const std::shared_ptr<Engine::Prefab>& ChestTemplateUi() const { return chestTemplateUi; }
    const std::string& AssetName() const { return Engine::EngineObject::GetName(); }

    // The translation of "chest." + the asset name, the name itself as fallback.
    std::string GetName() const;
    // Rolls the loot: for each loot slot one draw r in [0, 1]; the first line whose running sum
    // of chances reaches r wins, with an amount drawn from its minimum to its maximum. A slot whose
    // chances sum below r, and a line of a kind the game does not know, give nothing.
    std::vector<std::shared_ptr<Rewards::RewardData>> Open() const;
};

} // namespace Chests
