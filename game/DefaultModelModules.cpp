/*
 * Appends the shared settings modules to a model manager and keeps six of them in its fields for
 * direct access. The manager's own modules must be in the list beforehand, because the last two
 * steps depend on what it already holds.
 */
#include "game/DefaultModelModules.h"

#include "ads/crosspromo/CrosspromoSetupModule.h"
#include "ads/gating/AllInOneAdRequirementsModule.h"
#include "ads/gating/CommonAdSettingsModule.h"
#include "ads/waterfall/AdWaterfallOrdersModule.h"
#include "core/model/AbstractModelManager.h"
#include "economy/achievements/AchievementsModule.h"
#include "services/notifications/RetentionNotificationsTextsModule.h"
#include "services/policy/PolicyPopupModule.h"
#include "services/rankings/RankingsModule.h"

namespace Game {

void AppendDefaultModelModules(Common::Managers::AbstractModelManager& model) {
    using namespace Common::Managers;
    model.commonAdSettings = model.AppendModule<CommonAdSettingsModule>();
    model.policyPopupSettings = model.AppendModule<PolicyPopupModule>();
    model.crosspromoSettings = model.AppendModule<CrosspromoSetupModule>();
    model.allInOneAdRequirements = model.AppendModule<AllInOneAdRequirementsModule>();
    model.rankingsSettings = model.AppendModule<RankingsModule>();
    model.achievementsSettings = model.AppendModule<AchievementsModule>();
    // These two have no field here, and a module the manager brought itself takes precedence over
    // the default.
    model.AppendModuleIfMissing<AdWaterfallOrdersModule>();
    model.AppendModuleIfMissing<RetentionNotificationsTextsModule>();
}

} // namespace Game
