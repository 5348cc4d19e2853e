#pragma once

#include "core/managers/Manager.h"

#include <memory>
#include <string>

namespace Engine {
class Prefab;
}

namespace Common::Managers {

// The web-analytics tracker's service: its settings are kept, and it tracks nothing.
class GoogleAnalyticsV4Manager : public Manager {
public:
    std::shared_ptr<Engine::Prefab> googleAnalyticsV4Template;
    std::string androidTrackingCode;
    std::string IOSTrackingCode;
    std::string otherTrackingCode;
    bool anonymizeIP = true;
    bool sendLaunchEvent = true;
    bool enableAdId = true;

    void OnConsentSpecified(bool /*consentAquired*/) override {}

protected:
    void Init() override {}
};

} // namespace Common::Managers
