#pragma once

#include "core/model/ModelModule.h"

#include <cstdint>
#include <map>
#include <string>

namespace Common::Managers {

// The gate asked before every interstitial and banner. Up to 25 server-configured entries, each
// naming an ad context, allow ads after a minimum number of sessions, by a random draw or by
// play-time pacing; an ads-free player gets none.
class AllInOneAdRequirementsModule : public Common::Model::ModelModule {
public:
    static constexpr int MAX_CONFIGS = 25;

    struct RequirementsConfig {
        std::string name;
        std::string mode;
        int32_t minSessions = 0;
        float probability = 0;
        int32_t firstTime = 0;
        int32_t nextTimeDelayAddition = 0;
    };
    struct HasToShowAdOutput {
        bool enabled = false;
        std::string disabledReason;
    };

    void AssignSettings(Common::Model::Settings& settings) override;
    void FillModelDescription(Common::Model::ModelDescription& descriptions) override;
    void OnModelDownloaded() override { SetConfig(); }

    HasToShowAdOutput HasToShowAd(const std::string& contextName);

private:
    // Rebuilds the table from the enabled entries; the lower index wins a duplicated name.
    void SetConfig();
    static HasToShowAdOutput ProbabilityRule(const RequirementsConfig& config);
    static HasToShowAdOutput PlayTimeRule(const RequirementsConfig& config);

    std::map<std::string, RequirementsConfig> configs;
};

} // namespace Common::Managers
