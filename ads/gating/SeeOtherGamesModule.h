#pragma once

#include "core/model/ModelModule.h"

#include <string>

namespace Common::Managers {

// Settings of the "see other games" links of the maker's store pages.
class SeeOtherGamesModule : public Common::Model::ModelModule {
public:
    void FillModelDescription(Common::Model::ModelDescription& descriptions) override;
    void OnModelDownloaded() override {}

    std::string GetAndroidSOGURL() const;
    std::string GetiOSSOGURL() const;
    std::string GetWebGLSOGURL() const;
    bool IsSOGEnabled() const;
};

} // namespace Common::Managers
