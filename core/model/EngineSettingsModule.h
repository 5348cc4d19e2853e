#pragma once

#include "core/model/ModelModule.h"

#include <cstdint>

namespace Common::Managers {

// Engine tuning of the game's model: four integer keys, read with their own fallbacks. Nothing
// happens on download.
class EngineSettingsModule : public Common::Model::ModelModule {
public:
    static constexpr const char* keyEnableEngineSettings = "engine.enable";
    static constexpr const char* keyEngineMinTargetFPS = "engine.mintargetfps";
    static constexpr const char* keyEngineDefaultViewDistance = "engine.defaultviewdistance";
    static constexpr const char* keyEngineDefaultFov = "engine.default.fov";

    // "engine.enable" 1, "engine.mintargetfps" 23, "engine.defaultviewdistance" 90,
    // "engine.default.fov" 70 (all integers).
    void FillModelDescription(Common::Model::ModelDescription& descriptions) override;
    void OnModelDownloaded() override {}

    // True when "engine.enable" equals 1.
    bool GetEnableEngineSettings() const;
    int32_t GetEngineMinTargetFPS() const;
    int32_t GetEngineDefaultViewDistance() const;
    int32_t GetEngineDefaultFov() const;
};

} // namespace Common::Managers
