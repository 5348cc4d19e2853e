/*
 * Connects to an offerwall service after consent and shows named placements through it. Placements
 * can be defined and shown only once the connection is reported; code that needs them earlier
 * registers a callback, which runs at that moment. A placement's content is requested when it is
 * defined and again after each show, so that it is ready in advance. The events arrive through
 * Update, which therefore has to run for the connection to be noticed.
 */
#include "ads/networks/TapjoyManager.h"

#include "ads/networks/LocalOfferwallService.h"
#include "ads/networks/PerGameKey.h"
#include "engine/log/Log.h"
#include "services/stats/StatsManager.h"

namespace Common::Managers {

using Engine::Log;

void TapjoyManager::SetOfferwallService(std::unique_ptr<OfferwallService> service) {
    offerwall = std::move(service);
}

OfferwallService& TapjoyManager::Offerwall() {
    if (!offerwall) {
        offerwall = std::make_unique<LocalOfferwallService>();
    }
    return *offerwall;
}

void TapjoyManager::OnConsentSpecified(bool isConsentAquired) {
    OfferwallService& service = Offerwall();
    // A key set on the manager is used for the connection alone; otherwise both platform keys are
    // read from the per-game data and the Android one is used to connect.
    if (adKey.empty()) {
        const std::string androidKey = PerGameKey("tapjoy.android.sdkkey");
        service.SetKeys(androidKey, PerGameKey("tapjoy.ios.sdkkey"));
        connectKey = androidKey;
    } else {
        connectKey = adKey;
    }
    service.SetAutoConnect(false);
    // Listener and consent are in place before Connect, so that the connection starts with both
    // known. connectKey is kept for the retry in OnConnectFailure.
    service.SetListener(this);
    service.SetSubjectToGDPR(isConsentAquired);
    service.SetUserConsent(isConsentAquired ? "1" : "0");
    service.Connect(connectKey);
    Log::Info("TapJoy: connect called");
}

void TapjoyManager::Update() {
    if (offerwall) {
        offerwall->Update();
    }
}

// Once connected, the callback runs at once, inside this call; before that it waits for
// OnConnectSuccess.
void TapjoyManager::AddOnConnectedCallback(OnConnected onConnected) {
    if (connected_) {
        onConnected();
    } else {
        onConnectedCallbacks.push_back(std::move(onConnected));
    }
}

void TapjoyManager::DefinePlacement(const std::string& placementId) {
    if (!connected_) {
        Log::Warning("Not connected to Tapjoy!");
        return;
    }
    // A second definition would create another placement and lose the handle of the first, so it
    // is refused.
    if (idToPlacement.contains(placementId)) {
        Log::Warning("Placement already defined: " + placementId);
        return;
    }
    const OfferwallService::PlacementHandle placement = Offerwall().CreatePlacement(placementId);
    idToPlacement.emplace(placementId, placement);
    Offerwall().RequestContent(placement);
}

bool TapjoyManager::ShowPlacement(const std::string& placementId) {
    if (!connected_) {
        Log::Warning("Not connected to Tapjoy!");
        return false;
    }
    auto found = idToPlacement.find(placementId);
    if (found == idToPlacement.end()) {
        Log::Warning("Placement " + placementId + " isn't defined! Trying to define placement!");
        // Defining only requests the content, which takes time to arrive, so this call still
        // reports that nothing was shown. A later call can succeed.
        DefinePlacement(placementId);
        return false;
    }
    const OfferwallService::PlacementHandle placement = found->second;
    if (!Offerwall().IsContentReady(placement)) {
        if (verbose) {
            Log::Info("Tapjoy placement not ready for placement id: " + placementId);
        }
        return false;
    }
    TrackAdShown();
    Offerwall().ShowContent(placement);
    // The order matters: with the local service a request moves the ready time one second ahead,
    // so requesting first would make ShowContent find nothing to show.
    Offerwall().RequestContent(placement);
    TrackAdShownSuccess();
    return true;
}

void TapjoyManager::TrackAdShown() {
    if (auto* stats = Manager::Get<StatsManager>()) {
        stats->AdShown();
    }
}

void TapjoyManager::TrackAdShownSuccess() {
    if (auto* stats = Manager::Get<StatsManager>()) {
        stats->AdShownSuccessBasedOnCallbacks("tapjoy");
    }
}

void TapjoyManager::OnConnectSuccess() {
    // Set before the callbacks run, because they may call DefinePlacement, which refuses to work
    // while this is false.
    connected_ = true;
    // The list is taken over and emptied first, so each callback runs once even if success is
    // reported again.
    std::vector<OnConnected> waiting = std::move(onConnectedCallbacks);
    onConnectedCallbacks.clear();
    for (OnConnected& callback : waiting) {
        callback();
    }
}

void TapjoyManager::OnConnectFailure() {
    // Tries again with the same key and no delay, unless the service has connected in the
    // meantime.
    if (!Offerwall().IsConnected()) {
        Offerwall().Connect(connectKey);
    }
}

void TapjoyManager::OnPlacementRequestFailure(const std::string& placementName, const std::string& error) {
    if (verbose) {
        Log::Warning("Placement " + placementName + " request failure with error: " + error);
    }
}

} // namespace Common::Managers
