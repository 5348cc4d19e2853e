#pragma once

#include "core/model/ModelModule.h"
#include "economy/chests/Chest.h"
#include "economy/rewards/RewardType.h"

#include <memory>
#include <string>
#include <vector>

namespace Common::Managers {

// Chest settings: slot counts, opening and speed-up times, loot tables and random-chest tables.
// Declares no keys; every key is read when present, with the defaults given here. Integers come
// from integer settings or from parsed text (an unparsable text logs the parse error and gives
// the default).
class ChestModule : public Common::Model::ModelModule {
public:
    // One line of a loot slot: a reward kind drawn with `chance`, its amount from min to max.
    struct ItemInChestSlotConfig {
        std::shared_ptr<Rewards::RewardType> rewardType;
        float chance = 0;
        int min = 0;
        int max = 0;
    };
    // One loot slot of a chest: its lines in order.
    struct ChestSlotConfig {
        std::vector<ItemInChestSlotConfig> itemsInChestSlotConfigs;
    };
    struct ChestWithChance {
        std::shared_ptr<Chests::Chest> chest;
        float chance = 0;
    };

    void FillModelDescription(Common::Model::ModelDescription& descriptions) override;
    void OnModelDownloaded() override;

    int GetChestMaxSlots() const;     // 4 by default
    int GetFreeChestMaxSlots() const; // 2 by default
    // Hours a chest needs to open, 8 by default.
    int GetOpeningTimeForChest(const std::string& chestType) const;
    // Hours one speed-up removes, 1 by default.
    int GetChestSpeedUpTime() const;
    // The loot slots 0, 1, 2 ... of the chest for as long as the slot's key exists (in any kind).
    // A slot's text holds ";"-separated groups of four fields: reward-kind name (white space
    // removed, looked up in the data-asset registry), chance, minimum and maximum amount; an
    // incomplete last group is ignored. A kind the game does not know is warned about and leaves
    // its line without a kind: the line keeps its chance and pays nothing. Empty when slot 0 does
    // not exist.
    std::vector<ChestSlotConfig> GetLootConfigsForChest(const std::string& chestType) const;
    // The random-chest table of a context: ";"-separated pairs of chest name and chance; empty
    // when the key is missing. A chest the game does not know is warned about and leaves its entry
    // without a chest, keeping its chance.
    std::vector<ChestWithChance> GetChestsWithChances(const std::string& context) const;

    static std::string keyChestLoot(const std::string& chestType, int slot);
    static std::string keyChestOpeningTime(const std::string& chestType);
    static std::string keyChestSpeedUpTime();
    static std::string keyChestMaxSlots();
    static std::string keyFreeChestMaxSlots();
    static std::string keyChestWithChances(const std::string& context);

    // The text without any white-space character.
    static std::string RemoveWhitespace(const std::string& input);
    // Parses a field (invariant culture, every number style) into `toAssign`; 0 when it does not
    // parse.
    static void AssignRewardConfigValue(const std::string& stringValue, float& toAssign);
    static void AssignRewardConfigValue(const std::string& stringValue, int& toAssign);
};

} // namespace Common::Managers
