/*
 * Reads the collection recipes from a JSON list of pools and turns them into the objects the
 * recipe manager works with. Load fetches the file and passes it to Read, which checks each entry,
 * resolves its crystal, gem and reward names to the game's own types, and adds it to its pool. An
 * entry that breaks a rule is refused through Content::Refuse, and the steps after such a call
 * rely on it not returning.
 */
#include "economy/collection/CollectionRecipeCatalogue.h"

#include "economy/rewards/RewardData.h"
#include "economy/rewards/RewardType.h"
#include "engine/log/Log.h"
#include "gameplay/content/ContentReading.h"
#include "gameplay/content/ContentTypes.h"
#include "gameplay/content/CrystalType.h"
#include "gameplay/content/GemType.h"
#include "utilities/json/JSONHelper.h"

#include <cmath>
#include <tuple>

namespace {

using Common::Utils::Field;
using Common::Utils::Json;
using Common::Utils::Required;

// One requirement as written in the file. The types are still plain names here; Read looks them
// up.
struct RequirementData {
    std::string crystal;
    std::string gem;
    int32_t count = 0;
    static auto FieldDescription() {
        return std::tuple{Field("crystal", &RequirementData::crystal, Required), Field("gem", &RequirementData::gem, Required),
                          Field("count", &RequirementData::count, Required)};
    }
};

// One recipe as written in the file. All of its fields are required, so the default values do not
// stand in for a missing one.
struct RecipeData {
    std::string name;
    std::vector<RequirementData> requirements;
    std::string reward;
    float amount = 0;
    float chance = 0;
    static auto FieldDescription() {
        return std::tuple{Field("name", &RecipeData::name, Required),
                          Field("requirements", &RecipeData::requirements, Required),
                          Field("reward", &RecipeData::reward, Required), Field("amount", &RecipeData::amount, Required),
                          Field("chance", &RecipeData::chance, Required)};
    }
};

} // namespace

CollectionRecipeCatalogue CollectionRecipeCatalogue::Load(const ContentTypes& types, const RewardKinds& kinds) {
    std::optional<Json> file = Content::LoadFile(Path);
    // When no file can be had, the result is a catalogue without pools, not an error for the
    // caller.
    return file ? Read(*file, types, kinds) : CollectionRecipeCatalogue{};
}

CollectionRecipeCatalogue CollectionRecipeCatalogue::Read(const Json& file, const ContentTypes& types,
                                                          const RewardKinds& kinds) {
    CollectionRecipeCatalogue catalogue;
    if (!file.is_array()) {
        Engine::Log::Error(std::string("The collection recipes (") + Path + ") are not a list of pools; there are none");
        return catalogue;
    }
    // The list spans all pools, so a recipe name has to be unique in the whole file, not just
    // within its pool.
    std::vector<std::string> names;
    for (const Json& pool : file) {
        CollectionRecipesManager::CollectionRecipesPool read;
        // A pool that is no object or has no recipes hands on a null value in place of a list.
        const Json recipes = pool.is_object() && pool.contains("recipes") ? pool["recipes"] : Json();
        Content::ForEachEntry("Collection recipe", Path, recipes, [&](const Json& entry, const std::string&) {
            auto data = Common::Utils::JSONHelper::Deserialize<RecipeData>(entry);
            if (std::find(names.begin(), names.end(), data.name) != names.end()) {
                Content::Refuse("a recipe of that name comes earlier");
            }
            // The finite test is needed besides the comparison, because NaN < 0 is false and would
            // pass. No upper limit is set here: 1.5 is accepted.
            if (!std::isfinite(data.chance) || data.chance < 0) {
                Content::Refuse("its chance is not a chance");
            }
            if (!std::isfinite(data.amount) || data.amount < 0) {
                Content::Refuse("its reward's amount is not an amount");
            }
            auto recipe = std::make_shared<CollectionRecipesManager::CollectionRecipe>();
            recipe->Name = data.name;
            recipe->chance = data.chance;
            for (const RequirementData& requirement : data.requirements) {
                auto crystal = types.FindCrystalType(requirement.crystal);
                auto gem = types.FindGemType(requirement.gem);
                // Both lookups are done before the test, and the message names the crystal first:
                // if both are unknown, only the crystal is reported.
                if (!crystal || !gem) {
                    Content::Refuse("it asks for the unknown " +
                                    (crystal ? "gem type " + Content::Quoted(requirement.gem)
                                             : "crystal type " + Content::Quoted(requirement.crystal)));
                }
                // A count of 0 or less is refused, so each requirement asks for at least one gem.
                if (requirement.count < 1) {
                    Content::Refuse("it asks for " + std::to_string(requirement.count) + " " + requirement.gem + " of " +
                                    requirement.crystal);
                }
                recipe->requirements.emplace_back(std::move(crystal), std::move(gem), requirement.count);
            }
            // The lookup itself may be empty, and calling it then would fail; without it each
            // reward counts as unknown.
            auto kind = kinds ? kinds(data.reward) : nullptr;
            if (!kind) {
                Content::Refuse("its reward " + Content::Quoted(data.reward) + " is no reward kind the game knows");
            }
            recipe->reward = std::make_shared<Rewards::RewardData>();
            recipe->reward->Init(std::move(kind), data.amount);
            // The name is noted only once the recipe has passed all checks, so a refused recipe
            // does not block a later one of the same name.
            names.push_back(data.name);
            read.collectionRecipes.push_back(std::move(recipe));
        });
        // The pool is added even when it holds no recipe, so that a pool's position here matches
        // its position in the file.
        catalogue.pools.push_back(std::move(read));
    }
    return catalogue;
}
