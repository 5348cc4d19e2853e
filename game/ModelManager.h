/*
 * Declares the game's concrete settings model on top of the abstract model manager. The base
 * defines the hooks, and this class supplies the version number, the module list and the default
 * modules. The public fields give typed access to single modules, so that callers need not search
 * the list. They own nothing and stay valid only as long as the list keeps the modules.
 */
#pragma once

#include "core/model/AbstractModelManager.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Common::Managers {
// Forward declarations are enough for pointer fields and keep the module headers out of this one.
// Code that calls into a module must include that module's header itself.
class AdsFreeModule;
class BotSettingsModule;
class ChestModule;
class CurrencyModule;
class DailyRewardsModule;
class EngineSettingsModule;
class FBFanpageModule;
class GamesPlayedBasedRateUsReminderModule;
class GlobalBannerModule;
class IOSAppURLModule;
class ItemsDropModule;
class ItemsUpgradeRequirementsModule;
class ItemsUpgradeStatsModule;
class LevelBasedAdRequirementsModule;
class LootModule;
class RetentionNotificationsTextsModule;
class ScoringRequirementsModule;
class SeeOtherGamesModule;
class TimeBasedAdRequirementsModule;
class TimeBasedRateUsReminderModule;
} // namespace Common::Managers

namespace Gameplay {

// The game's settings model: model version 8 and its modules in their fixed order (then the
// default ones). The offerwall placements module registers with the offerwall manager when it is
// made, so the managers container must hold that manager.
class ModelManager : public Common::Managers::AbstractModelManager {
public:
    static constexpr int32_t MODEL_VERSION = 8;

    // The game's modules (nullptr before initialisation).
    Common::Managers::RetentionNotificationsTextsModule* retentionNotificationsTexts = nullptr;
    Common::Managers::AdsFreeModule* adsFree = nullptr;
    Common::Managers::IOSAppURLModule* iOSAppURL = nullptr;
    Common::Managers::TimeBasedRateUsReminderModule* timeBasedRateUs = nullptr;
    Common::Managers::EngineSettingsModule* engineSettings = nullptr;
    Common::Managers::DailyRewardsModule* dailyRewardsSettings = nullptr;
    Common::Managers::CurrencyModule* currencySettings = nullptr;
    Common::Managers::ItemsUpgradeStatsModule* itemsUpgradeStatsSettings = nullptr;
    Common::Managers::ItemsDropModule* itemsDropSettings = nullptr;
    Common::Managers::ItemsUpgradeRequirementsModule* itemsUpgradeRequirementsSettings = nullptr;
    Common::Managers::LootModule* lootSettings = nullptr;
    Common::Managers::LevelBasedAdRequirementsModule* levelBasedAdRequirements = nullptr;
    Common::Managers::TimeBasedAdRequirementsModule* timeBasedAdRequirements = nullptr;
    Common::Managers::ScoringRequirementsModule* scoringRequirements = nullptr;
    Common::Managers::ChestModule* chestSettings = nullptr;
    Common::Managers::BotSettingsModule* botSettingsModule = nullptr;
    // Read by the screen services for their banner answers; they test it for null, since it is
    // empty until the modules are built.
    Common::Managers::GlobalBannerModule* globalBanner = nullptr;
    Common::Managers::SeeOtherGamesModule* sog = nullptr;
    Common::Managers::FBFanpageModule* fb = nullptr;
    Common::Managers::GamesPlayedBasedRateUsReminderModule* gamesPlayedBasedRateUsReminderModule = nullptr;

    // Lets code that holds only the abstract model read the version without knowing this class.
    int32_t modelVersion() const override { return MODEL_VERSION; }

protected:
    // Also sets the fields above while it builds the list, so running it again would point them at
    // the new modules.
    std::vector<std::unique_ptr<Common::Model::ModelModule>> ConstructModelModules() override;
    void AppendDefaultModules() override;
};

} // namespace Gameplay
