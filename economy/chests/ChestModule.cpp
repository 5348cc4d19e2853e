/*
 * Reads chest tuning from string-keyed model settings and turns it into integers, loot slots and
 * chances. The getters build their keys with the static key methods and read on demand, keeping no
 * copy between calls. Table texts are split at semicolons and cut into fixed-size groups, whose
 * names become assets through LookUpNamedAsset and whose numbers pass through
 * AssignRewardConfigValue, which turns a bad field into 0 instead of dropping the line.
 */
#include "economy/chests/ChestModule.h"

#include "core/model/ModelSettingsHelper.h"
#include "economy/rewards/NamedAssetLookup.h"
#include "utilities/extensions/ConversionExtensions.h"
#include "utilities/extensions/InvariantNumberParser.h"
#include "utilities/extensions/TextFields.h"

#include <cmath>
#include <limits>

namespace Common::Managers {

using Common::Model::ModelSettingsHelper;
using Common::Utils::SplitFields;

namespace {
constexpr int defaultChestMaxSlots = 4;
constexpr int defaultFreeChestMaxSlots = 2;
constexpr int defaultOpeningHours = 8;
// The speed-up popup falls back to the same number by itself when it finds no module, so change
// both together.
constexpr int defaultSpeedUpHours = 1;

} // namespace

void ChestModule::FillModelDescription(Common::Model::ModelDescription&) {}

void ChestModule::OnModelDownloaded() {}

int ChestModule::GetChestMaxSlots() const {
    return ModelSettingsHelper::GetIntFromStringSettings(*settings(), keyChestMaxSlots(),
                                                         defaultChestMaxSlots);
}

int ChestModule::GetFreeChestMaxSlots() const {
    return ModelSettingsHelper::GetIntFromStringSettings(*settings(), keyFreeChestMaxSlots(),
                                                         defaultFreeChestMaxSlots);
}

int ChestModule::GetOpeningTimeForChest(const std::string& chestType) const {
    return ModelSettingsHelper::GetIntFromStringSettings(*settings(), keyChestOpeningTime(chestType),
                                                         defaultOpeningHours);
}

int ChestModule::GetChestSpeedUpTime() const {
    return ModelSettingsHelper::GetIntFromStringSettings(*settings(), keyChestSpeedUpTime(),
                                                         defaultSpeedUpHours);
}

std::vector<ChestModule::ChestSlotConfig>
ChestModule::GetLootConfigsForChest(const std::string& chestType) const {
    std::vector<ChestSlotConfig> slots;
    // Counts up from 0 and stops at the first missing key, so the numbering must have no gap: with
    // slots 0, 1 and 3 defined, two slots are returned and slot 3 is not read.
    for (int slot = 0; ModelSettingsHelper::HasField(*settings(), keyChestLoot(chestType, slot)); ++slot) {
        const std::vector<std::string> fields =
            SplitFields(settings()->GetString(keyChestLoot(chestType, slot), ""), ';');
        ChestSlotConfig config;
        // Adding to i, not subtracting from the unsigned size, keeps a text with fewer than four
        // fields from wrapping round. Nine fields give groups at 0 and 4; at 8 the test is 11 < 9,
        // so the ninth is left out.
        for (size_t i = 0; i + 3 < fields.size(); i += 4) {
            ItemInChestSlotConfig item;
            item.rewardType = Rewards::LookUpNamedAsset<Rewards::RewardType>(fields[i], "reward kind",
                                                                             keyChestLoot(chestType, slot));
            AssignRewardConfigValue(fields[i + 1], item.chance);
            AssignRewardConfigValue(fields[i + 2], item.min);
            AssignRewardConfigValue(fields[i + 3], item.max);
            config.itemsInChestSlotConfigs.push_back(std::move(item));
        }
        // Added even when it holds no complete group, so an index in the result stays equal to the
        // slot number in the key.
        slots.push_back(std::move(config));
    }
    return slots;
}

std::vector<ChestModule::ChestWithChance>
ChestModule::GetChestsWithChances(const std::string& context) const {
    const std::vector<std::string> fields =
        SplitFields(settings()->GetString(keyChestWithChances(context), ""), ';');
    std::vector<ChestWithChance> chests;
    // Five fields give pairs at 0 and 2; the fifth has no chance beside it and is skipped.
    for (size_t i = 0; i + 1 < fields.size(); i += 2) {
        ChestWithChance entry;
        entry.chest =
            Rewards::LookUpNamedAsset<Chests::Chest>(fields[i], "chest", keyChestWithChances(context));
        AssignRewardConfigValue(fields[i + 1], entry.chance);
        chests.push_back(std::move(entry));
    }
    return chests;
}

std::string ChestModule::keyChestLoot(const std::string& chestType, int slot) {
    return "chest.loot." + chestType + ".slot." + std::to_string(slot);
}

std::string ChestModule::keyChestOpeningTime(const std::string& chestType) {
    return "chest.opening.time." + chestType;
}

std::string ChestModule::keyChestSpeedUpTime() {
    return "chest.speed.up.time";
}

std::string ChestModule::keyChestMaxSlots() {
    return "chest.max.slots";
}

std::string ChestModule::keyFreeChestMaxSlots() {
    return "free.chest.max.slots";
}

std::string ChestModule::keyChestWithChances(const std::string& context) {
    return "chest.random." + context;
}

std::string ChestModule::RemoveWhitespace(const std::string& input) {
    return Common::Utils::WithoutWhitespace(input);
}

void ChestModule::AssignRewardConfigValue(const std::string& stringValue, float& toAssign) {
    const auto parsed =
        Common::Utils::InvariantNumberParser::ParseDouble(stringValue, Common::Utils::NumberStyles::Any);
    // The range test comes before the narrowing because converting a double beyond float's range
    // is undefined. 1e39 therefore gives 0, and so does NaN, for which the comparison is false.
    const bool fits = parsed.status == Common::Utils::InvariantNumberParser::Status::Ok &&
                      std::abs(parsed.value) <= std::numeric_limits<float>::max();
    toAssign = fits ? static_cast<float>(parsed.value) : 0.0f;
}

void ChestModule::AssignRewardConfigValue(const std::string& stringValue, int& toAssign) {
    toAssign = ConversionExtensions::ToInt(stringValue, 0);
}

} // namespace Common::Managers
