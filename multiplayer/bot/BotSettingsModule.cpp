/*
 * Looks up the bot's gem interval in the model settings under a key that ends in the arena index,
 * with one default shared by the arenas.
 */
#include "multiplayer/bot/BotSettingsModule.h"

#include "core/model/ModelSettingsHelper.h"

#include <string>

namespace Common::Managers {

namespace {
constexpr int defaultGemCollectInterval = 5;
}

void BotSettingsModule::FillModelDescription(Common::Model::ModelDescription&) {}

void BotSettingsModule::OnModelDownloaded() {}

int BotSettingsModule::GetBotGemCollectInterval(int arenaIndex) const {
    return Common::Model::ModelSettingsHelper::GetIntFromStringSettings(
        *settings(), "bot.gem.collect.interal." + std::to_string(arenaIndex), defaultGemCollectInterval);
}

} // namespace Common::Managers
