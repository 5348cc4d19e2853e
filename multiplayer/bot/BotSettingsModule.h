#pragma once

#include "core/model/ModelModule.h"

namespace Common::Managers {

// The bot opponent's tuning: its gem interval per arena. Declares no keys: the interval keys are
// read when present and fall back to 5 s.
class BotSettingsModule : public Common::Model::ModelModule {
public:
    void FillModelDescription(Common::Model::ModelDescription& descriptions) override;
    void OnModelDownloaded() override;

    // Seconds between two bot gems in the arena of that index: the integer setting
    // "bot.gem.collect.interal." + index (a text value is parsed), 5 when absent or unparsable.
    int GetBotGemCollectInterval(int arenaIndex) const;
};

} // namespace Common::Managers
