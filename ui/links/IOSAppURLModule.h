#pragma once

#include "core/model/ModelModule.h"

#include <string>

namespace Common::Managers {

// The address of the game's page in the iOS store.
class IOSAppURLModule : public Common::Model::ModelModule {
public:
    void FillModelDescription(Common::Model::ModelDescription& descriptions) override;
    void OnModelDownloaded() override;

    std::string GetiOSAppURL() const;

    static std::string keyiOSAppURL();
};

} // namespace Common::Managers
