#pragma once

#include "core/model/ModelModule.h"

#include <string>

namespace Common::Managers {

// The fan-page link of the game and whether the menu and the title screen show it.
class FBFanpageModule : public Common::Model::ModelModule {
public:
    // The declared default of both addresses. The game's real address is deployment data carried
    // by the built-in settings file.
    static constexpr const char* defaultFanpageURL = "";

    void FillModelDescription(Common::Model::ModelDescription& descriptions) override;
    void OnModelDownloaded() override;

    std::string GetFBURL() const;
    bool IsFBLinkEnabled() const;
    std::string GetFBTitleURL() const;
    bool IsFBLinkTitleEnabled() const;

    static std::string keyFBURL();
    static std::string keyFBEnabled();
    static std::string keyFBTitleURL();
    static std::string keyFBTitleEnabled();
};

} // namespace Common::Managers
