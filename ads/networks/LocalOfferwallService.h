#pragma once

#include "ads/networks/OfferwallService.h"

namespace Common::Managers {

// The offerwall service of builds without the offerwall network, such as this desktop build. The
// service is local, so a connection always succeeds, reported at the next Update; placements
// are created, but there is no content to serve: a content request never makes a placement
// ready and reports nothing. Keys and consent are accepted and have no effect.
class LocalOfferwallService : public OfferwallService {
public:
    void SetKeys(const std::string&, const std::string&) override {}
    void SetAutoConnect(bool) override {}
    void SetSubjectToGDPR(bool) override {}
    void SetUserConsent(const std::string&) override {}
    void SetListener(OfferwallListener* newListener) override { listener = newListener; }
    void Connect(const std::string&) override { connecting = true; }
    bool IsConnected() const override { return connected; }

    PlacementHandle CreatePlacement(const std::string&) override { return nextPlacement++; }
    void RequestContent(PlacementHandle) override {}
    bool IsContentReady(PlacementHandle) const override { return false; }
    // Never asked: no content is ever ready.
    void ShowContent(PlacementHandle) override {}

    void Update() override;

private:
    OfferwallListener* listener = nullptr;
    bool connecting = false;
    bool connected = false;
    PlacementHandle nextPlacement = 0;
};

} // namespace Common::Managers
