#pragma once

#include "core/model/ModelModule.h"

#include <array>
#include <string>
#include <vector>

namespace Common::Managers {

// Defines the game's offerwall placements as soon as the offerwall service has connected: each
// id, then the id followed by each suffix. Declares no keys. The managers container must hold
// the offerwall manager when the module is made.
class TapjoyPlacementsModule : public Common::Model::ModelModule {
public:
    static constexpr std::array<const char*, 7> allSuffixes = {"",        "_nofloor", "_floor1", "_floor2",
                                                               "_floor3", "_floor4",  "_floor5"};

    // The ids "Common" and "Rewarded".
    TapjoyPlacementsModule();
    explicit TapjoyPlacementsModule(const std::vector<std::string>& placementsIds);

    void FillModelDescription(Common::Model::ModelDescription&) override {}
    void OnModelDownloaded() override {}
};

} // namespace Common::Managers
