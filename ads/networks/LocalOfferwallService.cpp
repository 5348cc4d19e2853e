/*
 * Imitates an offerwall with a connection flag and a table of placements. Connect only notes the
 * wish, and Update turns it into a connection and tells the listener. Each placement carries the
 * time from which its content counts as ready, so readiness is worked out when asked and needs no
 * event.
 */
#include "ads/networks/LocalOfferwallService.h"

#include "ads/networks/LocalAdFill.h"
#include "ads/networks/TestAdPanel.h"
#include "engine/time/Time.h"

namespace Common::Managers {

bool LocalOfferwallService::Fills() const {
    return fill ? fill() : LocalAdFill::Enabled();
}

OfferwallService::PlacementHandle LocalOfferwallService::CreatePlacement(const std::string& placementName) {
    const PlacementHandle handle = nextPlacement++;
    placements[handle] = {placementName, -1};
    return handle;
}

void LocalOfferwallService::RequestContent(PlacementHandle placement) {
    auto found = placements.find(placement);
    if (found != placements.end() && Fills()) {
        // A repeated request restarts the wait: asked at 5.0 and again at 5.5, the content is
        // ready from 6.5.
        found->second.readyAt = Engine::Time::realtimeSinceStartupAsDouble() + FILL_DELAY;
    }
}

bool LocalOfferwallService::IsContentReady(PlacementHandle placement) const {
    auto found = placements.find(placement);
    // Fill is asked again here, so content requested earlier stops being ready while fill is off.
    return found != placements.end() && found->second.readyAt >= 0 && Fills() &&
           Engine::Time::realtimeSinceStartupAsDouble() >= found->second.readyAt;
}

void LocalOfferwallService::ShowContent(PlacementHandle placement) {
    auto found = placements.find(placement);
    if (found == placements.end() || !IsContentReady(placement)) {
        return;
    }
    // Showing uses the content up; the placement needs a new request before it can be shown again.
    found->second.readyAt = -1;
    TestAdPanel::Show(TestAdPanel::Kind::Offer, "Placement " + found->second.name, {});
}

void LocalOfferwallService::Update() {
    if (!connecting) {
        return;
    }
    // Cleared before the listener is called, so that a Connect made from inside the event is kept
    // for the next Update.
    connecting = false;
    connected = true;
    if (listener) {
        listener->OnConnectSuccess();
    }
}

} // namespace Common::Managers
