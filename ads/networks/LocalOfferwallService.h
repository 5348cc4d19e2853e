#pragma once

#include "ads/networks/OfferwallService.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace Common::Managers {

// The offerwall service of builds without the offerwall network, such as this desktop build. The
// service is local, so a connection always succeeds, reported at the next Update; placements
// are created. Without fill (the default) there is no content to serve: a content request never
// makes a placement ready and reports nothing. In fill mode (LocalAdFill) a requested placement
// is ready FILL_DELAY seconds of real time later, and showing it draws a test offer
// (TestAdPanel) until its close button is clicked. Keys and consent are accepted and have no
// effect.
class LocalOfferwallService : public OfferwallService {
public:
    static constexpr double FILL_DELAY = 1.0;

    // `fill` is asked at every request; none: LocalAdFill::Enabled.
    explicit LocalOfferwallService(std::function<bool()> fill = {}) : fill(std::move(fill)) {}

    void SetKeys(const std::string&, const std::string&) override {}
    void SetAutoConnect(bool) override {}
    void SetSubjectToGDPR(bool) override {}
    void SetUserConsent(const std::string&) override {}
    void SetListener(OfferwallListener* newListener) override { listener = newListener; }
    void Connect(const std::string&) override { connecting = true; }
    bool IsConnected() const override { return connected; }

    PlacementHandle CreatePlacement(const std::string& placementName) override;
    void RequestContent(PlacementHandle placement) override;
    bool IsContentReady(PlacementHandle placement) const override;
    void ShowContent(PlacementHandle placement) override;

    void Update() override;

private:
    struct Placement {
        std::string name;
        // Real time at which requested content is ready; negative: none requested.
        double readyAt = -1;
    };
    bool Fills() const;

    std::function<bool()> fill;
    OfferwallListener* listener = nullptr;
    bool connecting = false;
    bool connected = false;
    std::map<PlacementHandle, Placement> placements;
    PlacementHandle nextPlacement = 0;
};

} // namespace Common::Managers
