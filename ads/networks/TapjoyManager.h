#pragma once

#include "ads/networks/OfferwallService.h"
#include "core/managers/Manager.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Common::Managers {

// The offerwall manager: connects the offerwall service once consent is declared and keeps the
// named placements whose content is requested in advance. Before a binding is set it uses the
// local service of builds without the offerwall network.
class TapjoyManager : public Manager, private OfferwallListener {
public:
    using OnConnected = std::function<void()>;

    // Enables the request-failure warnings.
    bool verbose = true;
    // The SDK key to connect with instead of the per-game keys; empty by default.
    std::string adKey;

    // The binding to the offerwall SDK; set before consent is declared.
    void SetOfferwallService(std::unique_ptr<OfferwallService> service);

    // Connects with the per-game key (or `adKey`), passing the consent on.
    void OnConsentSpecified(bool isConsentAquired) override;
    // Runs the callback at once when connected, else once the connection succeeds (in order).
    void AddOnConnectedCallback(OnConnected onConnected);
    // Creates the placement and requests its content; warns when not connected or already defined.
    void DefinePlacement(const std::string& placementId);
    // Shows the placement's content when it is ready and requests the next content at once; true
    // only when content was shown. An unknown placement is defined (its content requested) and
    // the answer is false.
    bool ShowPlacement(const std::string& placementId);
    // The analytics records of a shown placement: "shownAd", then its success by callback.
    static void TrackAdShown();
    static void TrackAdShownSuccess();

protected:
    void Init() override {}
    void Update() override;

private:
    OfferwallService& Offerwall();

    void OnConnectSuccess() override;
    void OnConnectFailure() override;
    void OnPlacementRequestFailure(const std::string& placementName, const std::string& error) override;

    std::unique_ptr<OfferwallService> offerwall;
    std::string connectKey;
    bool connected_ = false;
    std::vector<OnConnected> onConnectedCallbacks;
    std::map<std::string, OfferwallService::PlacementHandle> idToPlacement;
};

} // namespace Common::Managers
