/*
 * Draws the active recipes by chance, keeps their names and the next refresh date in the
 * preferences, and turns gems into a reward on a claim. Init loads what is stored, redraws when
 * the date has passed and starts a routine that waits for the next date. A refresh and a claim
 * both raise RecipesChangedEvent, which comes back to OnRecipesChanged and saves. The active
 * recipes are pointers shared with the pools, so the pools have to be filled before Init, and a
 * claim finds its recipe by pointer.
 */
#include "economy/collection/CollectionRecipesManager.h"

#include "core/connection/TimeUtils.h"
#include "core/events/UniversalEventsMagistral.h"
#include "core/events/payloads/EconomyEvents.h"
#include "core/states/StateMachineManager.h"
#include "economy/StoredText.h"
#include "economy/chests/ChanceTable.h"
#include "economy/currencies/CurrencyBalances.h"
#include "economy/rewards/ClaimRewardsState.h"
#include "economy/rewards/RewardData.h"
#include "economy/rewards/RewardType.h"
#include "engine/log/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/random/Random.h"
#include "utilities/extensions/InvariantNumberParser.h"
#include "utilities/extensions/NumberFormat.h"
#include "utilities/json/JSONHelper.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace {

using Bus = UEM::UniversalEventsMagistral;
using Common::Managers::Manager;
using Common::Utils::Field;
using Common::Utils::JSONHelper;

// The stored form of the active recipes, an object with one list such as
// {"recipesNames":["a","b"]}. The string in FieldDescription is the key in the stored text, so
// changing it changes the format.
struct SerializableCollectionRecipes {
    std::vector<std::string> recipesNames;
    static auto FieldDescription() {
        return std::tuple{Field("recipesNames", &SerializableCollectionRecipes::recipesNames)};
    }
};

// Registering and unregistering both build their callback here, so that both name the same object
// and method.
UEM::EventCallback ChangedCallback(CollectionRecipesManager* manager) {
    return UEM::EventCallback::Bind(manager, &CollectionRecipesManager::OnRecipesChanged);
}

template <class T> void Raise(std::shared_ptr<const T> payload = nullptr) {
    Bus::Instance().RaiseEvent<T>(std::move(payload), nullptr, Bus::EventLifeTime::OneTime);
}

} // namespace

CollectionManager* CollectionRecipesManager::Collection() const {
    return Manager::Get<CollectionManager>();
}

void CollectionRecipesManager::Init() {
    // Registered before loading, because LoadRecipes may already refresh, and that refresh is
    // saved only through this event.
    Bus::Instance().RegisterForEvent<Events::RecipesChangedEvent>(ChangedCallback(this), Bus::EventLifeTime::All,
                                                                  Bus::ListenerLifeTime::Game);
    LoadRecipes();
    CheckForRecipesRefresh();
}

void CollectionRecipesManager::OnDestroy() {
    if (Bus::Exist()) {
        Bus::Instance().UnregisterForEvent<Events::RecipesChangedEvent>(ChangedCallback(this));
    }
    Manager::OnDestroy();
}

double CollectionRecipesManager::GetTimeToRecipesRefresh() const {
    return refreshDate - TimeUtils::Now();
}

bool CollectionRecipesManager::CheckIfRequirementMet(const CollectionManager::CollectionItem& item) const {
    const CollectionManager* collection = Collection();
    // Holding exactly Sum is enough: 3 gems meet a requirement of 3. Without a collection nothing
    // is met.
    return collection && collection->Count(item) >= item.Sum;
}

bool CollectionRecipesManager::CheckIfRequirementsMet(const CollectionRecipe& recipe) const {
    return std::all_of(recipe.requirements.begin(), recipe.requirements.end(),
                       [this](const auto& item) { return CheckIfRequirementMet(item); });
}

bool CollectionRecipesManager::TryClaimReward(const std::shared_ptr<CollectionRecipe>& recipe, bool force) {
    if (!recipe) {
        return false;
    }
    const bool met = CheckIfRequirementsMet(*recipe);
    if (met || force) {
        // The claim is free only when force covers for missing gems; a forced claim whose
        // requirements are met still spends them. The value returned below tells whether the
        // requirements were met before the claim, not whether ClaimReward went through.
        ClaimReward(recipe, !met && force);
    }
    return met;
}

void CollectionRecipesManager::ForceRefreshRecipes() {
    RefreshRecipes();
}

void CollectionRecipesManager::RefreshRecipes() {
    activeRecipes.collectionRecipes.clear();
    for (const CollectionRecipesPool& pool : collectionRecipesPools) {
        std::vector<float> chances;
        for (const auto& recipe : pool.collectionRecipes) {
            // One entry for each recipe in the pool's order, so that the picked index fits the
            // pool again below.
            chances.push_back(recipe->chance);
        }
        const int picked = Chests::PickByChance(chances, Engine::Random::value());
        if (picked >= 0) {
            activeRecipes.collectionRecipes.push_back(pool.collectionRecipes[static_cast<size_t>(picked)]);
        }
    }
    const double now = TimeUtils::Now();
    const double period = static_cast<double>(newRecipesEveryHour) * 3600;
    // How far now lies past the last grid point; subtracting it keeps the refreshes on the grid
    // however late they run. With a period of 28800, a date of 100000 and now at 130000, late is
    // 30000 mod 28800 = 1200 and the next date is 130000 + 28800 - 1200 = 157600, two periods
    // after the old one. A first refresh has no grid yet and starts one at now, and a period of 0
    // must not reach fmod as the divisor.
    const double late = refreshDate <= 0 || period <= 0 ? 0 : std::fmod(now - refreshDate, period);
    refreshDate = now + period - late;
    Raise<Events::RecipesChangedEvent>();
    showExclamanationMark = true;
}

void CollectionRecipesManager::CheckForRecipesRefresh() {
    // A date of 0, left by a first run or by a stored date that could not be read, counts as
    // passed, so the first recipes are drawn here.
    if (refreshDate <= TimeUtils::Now()) {
        RefreshRecipes();
    }
    // The earlier wait is stopped first, so that calling this again does not leave two routines
    // refreshing side by side.
    StopRoutine(waitRoutine);
    waitRoutine = StartRoutine(WaitForRefresh());
}

Engine::Routine CollectionRecipesManager::WaitForRefresh() {
    while (true) {
        // Rounded up so that the wait does not end just before the date: 12.3 seconds left means
        // waiting 13. A date already passed gives a negative time, which is raised to 0.
        co_await Engine::WaitForSecondsRealtime(std::max(0.0, std::ceil(GetTimeToRecipesRefresh())));
        // The date is checked again after the wait, since a forced refresh may have moved it
        // meanwhile; the loop then waits for the new date.
        if (refreshDate <= TimeUtils::Now()) {
            RefreshRecipes();
        }
    }
}

std::shared_ptr<CollectionRecipesManager::CollectionRecipe>
CollectionRecipesManager::FindByName(const std::string& name) const {
    for (const CollectionRecipesPool& pool : collectionRecipesPools) {
        for (const auto& recipe : pool.collectionRecipes) {
            if (recipe->Name == name) {
                return recipe;
            }
        }
    }
    return nullptr;
}

void CollectionRecipesManager::LoadRecipes() {
    // Both values are needed together. Returning here leaves the date at 0, and
    // CheckForRecipesRefresh then draws the recipes.
    if (!Engine::PlayerPrefs::HasKey(activeRecipesKey) || !Engine::PlayerPrefs::HasKey(refreshDateKey)) {
        return;
    }
    const std::string dateText = Engine::PlayerPrefs::GetString(refreshDateKey);
    const auto date =
        Common::Utils::InvariantNumberParser::ParseDouble(dateText, Common::Utils::NumberStyles::Float);
    if (date.status != Common::Utils::InvariantNumberParser::Status::Ok || !std::isfinite(date.value)) {
        Gameplay::KeepUnreadable(refreshDateKey, dateText, "not a number", "the recipes are drawn anew");
        return;
    }
    // Set before the names are read, so that a refresh caused by bad names below still continues
    // the stored grid.
    refreshDate = date.value;
    const std::string namesText = Engine::PlayerPrefs::GetString(activeRecipesKey);
    SerializableCollectionRecipes stored;
    const auto json = Common::Utils::ParseJson(namesText);
    std::string problem;
    if (!json.is_object()) {
        problem = "not an object";
    } else {
        try {
            stored = JSONHelper::Deserialize<SerializableCollectionRecipes>(json);
        } catch (const std::exception& error) {
            problem = error.what();
        }
    }
    if (!problem.empty()) {
        Gameplay::KeepUnreadable(activeRecipesKey, namesText, problem, "the recipes are drawn anew");
        RefreshRecipes();
        return;
    }
    if (stored.recipesNames.empty()) {
        RefreshRecipes();
        return;
    }
    for (const std::string& name : stored.recipesNames) {
        auto recipe = FindByName(name);
        // A name that is in no pool any more discards the whole stored set. RefreshRecipes clears
        // the list first, so recipes already matched by this loop do not stay beside the new draw.
        if (!recipe) {
            RefreshRecipes();
            return;
        }
        activeRecipes.collectionRecipes.push_back(std::move(recipe));
    }
}

void CollectionRecipesManager::WriteRecipes() const {
    SerializableCollectionRecipes stored;
    for (const auto& recipe : ActiveRecipes()) {
        stored.recipesNames.push_back(recipe->Name);
    }
    // Written independently of the locale, as LoadRecipes parses it with the invariant parser.
    Engine::PlayerPrefs::SetString(refreshDateKey, Common::Utils::InvariantText(refreshDate));
    Engine::PlayerPrefs::SetString(activeRecipesKey, JSONHelper::ToJSON(stored, 0, true));
}

void CollectionRecipesManager::SaveRecipes() const {
    WriteRecipes();
    Engine::PlayerPrefs::Save();
}

void CollectionRecipesManager::OnRecipesChanged(const UEM::EventContext&) {
    SaveRecipes();
}

void CollectionRecipesManager::ClaimReward(const std::shared_ptr<CollectionRecipe>& recipe, bool forFree) {
    auto& active = activeRecipes.collectionRecipes;
    // Looked up by pointer, so an equal copy of a recipe does not count as active. This also stops
    // a second click on a row whose recipe was claimed or replaced after the row was built.
    const auto found = std::find(active.begin(), active.end(), recipe);
    if (found == active.end()) {
        Engine::Log::Warning("The recipe " + recipe->Name +
                             " is not active (claimed already, or drawn away); it is not claimed again");
        return;
    }
    // Checked before any gem is removed, so a recipe that can grant nothing costs nothing.
    if (!recipe->reward || !recipe->reward->RewardType()) {
        Engine::Log::Error("The recipe " + recipe->Name + " has no reward to grant; it is not claimed");
        return;
    }
    CollectionManager* collection = Collection();
    // The gems given up, the recipe taken away and the reward granted are all written before the
    // one save below, so a stop at any point keeps either all of it or none.
    if (!forFree && collection) {
        for (const auto& requirement : recipe->requirements) {
            collection->Remove(requirement);
        }
    }
    if (collection) {
        collection->Save();
    }
    // The iterator comes from the search at the top, so no step in between may add to or clear the
    // active recipes.
    active.erase(found);
    WriteRecipes();
    // Read before the grant, so the event below carries the balances without this reward.
    const Gameplay::CurrencyBalances balances = Gameplay::CurrencyBalances::Current();
    recipe->reward->Claim();
    Engine::PlayerPrefs::Save();

    Raise<Events::CollectorTaskDoneEvent>(std::make_shared<const Events::CollectorTaskDoneEvent>(
        Events::CollectorTaskDoneFields{.RewardType = recipe->reward->RewardType()->AssetName(),
                                        .RewardCount = static_cast<int32_t>(std::lround(recipe->reward->Amount()))},
        Events::CurrencyFigures{.Silver = balances.soft, .SilverDelta = 0, .Gold = balances.hard, .GoldDelta = 0}));
    if (auto* machine = Manager::Get<Common::Managers::StateMachineManager>()) {
        auto parameter = std::make_shared<States::ClaimRewardsStateStartParameter>();
        parameter->rewardDatas = {recipe->reward};
        // The reward has been granted and saved by now; the flag tells the claim screen so.
        parameter->claimed = true;
        machine->PushState<States::ClaimRewardsState>(parameter);
    }
    // Raised last, so that listeners find the recipe already gone and the reward granted.
    Raise<Events::RecipesChangedEvent>();
}
