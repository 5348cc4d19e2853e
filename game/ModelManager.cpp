/*
 * Builds the list of settings modules for the game's model and remembers typed pointers to most of
 * them. ConstructModelModules creates the modules one after another and returns the list that owns
 * them, while the fields of the class only point into it. Assigning those fields is a side effect
 * of the call, so they are null until it has run. The default modules are added separately, by a
 * function that receives the whole model.
 */
#include "game/ModelManager.h"

#include "ads/gating/AdsFreeModule.h"
#include "ads/gating/GlobalBannerModule.h"
#include "ads/gating/LevelBasedAdRequirementsModule.h"
#include "ads/gating/SeeOtherGamesModule.h"
#include "ads/gating/TimeBasedAdRequirementsModule.h"
#include "ads/networks/TapjoyPlacementsModule.h"
#include "ads/waterfall/AdWaterfallOrdersModule.h"
#include "core/model/EngineSettingsModule.h"
#include "economy/chests/ChestModule.h"
#include "economy/currencies/CurrencyModule.h"
#include "economy/dailyrewards/DailyRewardsModule.h"
#include "economy/items/ItemsDropModule.h"
#include "economy/items/ItemsUpgradeRequirementsModule.h"
#include "economy/items/ItemsUpgradeStatsModule.h"
#include "economy/rewards/LootModule.h"
#include "game/DefaultModelModules.h"
#include "multiplayer/bot/BotSettingsModule.h"
#include "services/notifications/RetentionNotificationsTextsModule.h"
#include "services/rankings/ScoringRequirementsModule.h"
#include "ui/links/FBFanpageModule.h"
#include "ui/links/IOSAppURLModule.h"
#include "ui/rateus/GamesPlayedBasedRateUsReminderModule.h"
#include "ui/rateus/TimeBasedRateUsReminderModule.h"

#include <string>
#include <utility>

namespace Gameplay {

using Common::Model::ModelModule;

namespace {

// The raw pointer is taken before the move, which leaves the unique_ptr empty. It stays valid when
// the vector grows, because only the owning pointers are moved and the module stays where it is.
// It becomes invalid once the owning list drops the module.
template <class T, class... Args> T* Add(std::vector<std::unique_ptr<ModelModule>>& modules, Args&&... args) {
    auto module = std::make_unique<T>(std::forward<Args>(args)...);
    T* added = module.get();
    modules.push_back(std::move(module));
    return added;
}

} // namespace

// The order of the calls is the order of the list. Insert or move a line only if the model's fixed
// module order is meant to change.
std::vector<std::unique_ptr<ModelModule>> ModelManager::ConstructModelModules() {
    using namespace Common::Managers;
    std::vector<std::unique_ptr<ModelModule>> modules;
    retentionNotificationsTexts = Add<RetentionNotificationsTextsModule>(modules);
    adsFree = Add<AdsFreeModule>(modules);
    iOSAppURL = Add<IOSAppURLModule>(modules);
    timeBasedRateUs = Add<TimeBasedRateUsReminderModule>(modules);
    engineSettings = Add<EngineSettingsModule>(modules);
    dailyRewardsSettings =
        Add<DailyRewardsModule>(modules, std::string("1,3,4,5,6,7"), DailyRewardsManager::WrappingMode::Loop);
    currencySettings = Add<CurrencyModule>(modules);
    itemsUpgradeStatsSettings = Add<ItemsUpgradeStatsModule>(modules);
    itemsDropSettings = Add<ItemsDropModule>(modules);
    itemsUpgradeRequirementsSettings = Add<ItemsUpgradeRequirementsModule>(modules);
    lootSettings = Add<LootModule>(modules);
    levelBasedAdRequirements = Add<LevelBasedAdRequirementsModule>(modules);
    timeBasedAdRequirements = Add<TimeBasedAdRequirementsModule>(modules);
    scoringRequirements = Add<ScoringRequirementsModule>(modules);
    chestSettings = Add<ChestModule>(modules);
    botSettingsModule = Add<BotSettingsModule>(modules);
    globalBanner = Add<GlobalBannerModule>(modules);
    // The returned pointer is ignored here and for the waterfall module below: both are owned by
    // the list like the rest, but no field leads to them.
    Add<TapjoyPlacementsModule>(modules, std::vector<std::string>{"Common", "Rewarded", "Title", "Pause",
                                                                  "Gameplay", "Getblocks", "Getworldslot"});
    Add<AdWaterfallOrdersModule>(modules);
    sog = Add<SeeOtherGamesModule>(modules);
    fb = Add<FBFanpageModule>(modules);
    gamesPlayedBasedRateUsReminderModule = Add<GamesPlayedBasedRateUsReminderModule>(modules);
    return modules;
}

// The leading :: picks the top-level Game namespace; Gameplay has a nested Game of its own, which
// a plain Game:: could find first.
void ModelManager::AppendDefaultModules() {
    ::Game::AppendDefaultModelModules(*this);
}

} // namespace Gameplay
